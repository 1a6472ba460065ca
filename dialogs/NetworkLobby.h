#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// What the network game dialogs show and ask, whoever runs the network: the
// host's invitation and its seats as they fill, the games found on the local
// network and the joins. None of its calls waits; what changes later is told
// to the listener the open dialog sets.

struct NetworkSeatView
{
    QString strSeat;   // the seat's name in Select Players
    QString strPlayer; // the joined player's name; empty while the seat is open
};

struct NetworkGameListing
{
    QString strId;   // the lobby's own key for JoinFound
    QString strHost; // the host's player name
    QString strAddress;
    quint16 nPort = 0;
    int nOpenSeats = 0;
    bool bSameVersion = true; // false: the host plays another version, and cannot be joined
};

enum class EmptySeatChoice { NormalComputer, LeftOut };

enum class LocalNetworkState {
    Looking,    // the games found so far are listed
    Unavailable // the system's service finder does not run: only a link joins
};

class INetworkLobbyListener
{
public:
    virtual ~INetworkLobbyListener() = default;
    virtual void OnInvitationChanged() = 0; // the link or the port
    virtual void OnSeatsChanged() = 0;
    virtual void OnGamesFoundChanged() = 0;
};

class INetworkLobby
{
public:
    virtual ~INetworkLobby() = default;
    // Null: nobody is told.
    virtual void SetListener(INetworkLobbyListener* pListener) = 0;

    // Hosting: opens the network seats for joining and the invitation with them.
    virtual void OpenHosting() = 0;
    virtual QString InvitationLink() const = 0; // empty while no port is open
    virtual quint16 Port() const = 0;
    // False when the port cannot be opened; the one before stays.
    virtual bool SetPort(quint16 nPort) = 0;
    virtual std::vector<NetworkSeatView> NetworkSeats() const = 0;
    // Empty when the game starts, else why not, in the player's language.
    virtual QString StartHostedGame(EmptySeatChoice choice) = 0;
    virtual void CancelHosting() = 0;

    // Joining.
    virtual void LookForGames() = 0;
    virtual LocalNetworkState LocalNetwork() const = 0;
    virtual std::vector<NetworkGameListing> GamesFound() const = 0;
    virtual void JoinByLink(const QString& strLink) = 0;
    // The game by its link without a seat: seen, never played.
    virtual void WatchByLink(const QString& strLink) = 0;
    // A game found without its link: the host is asked first.
    virtual void JoinFound(const QString& strId) = 0;
    virtual void StopLooking() = 0;
};
