/*
 * Requests from a dialog are logged as text in one shared list, so a test can check their order
 * across hosting and joining, while queries return what the public fields hold. Apart from a
 * successful port change, no request alters those fields. News travels the other way through
 * FillSeat and Find, which update the state first and then notify the listener.
 */
#pragma once

#include "NetworkLobby.h"

#include <QStringList>

// A network lobby that a test fills and changes by hand, and that records
// what the dialogs asked of it.
class FakeNetworkLobby : public INetworkLobby
{
public:
    void SetListener(INetworkLobbyListener* pListener) override { listener = pListener; }

    void OpenHosting() override { calls << "open hosting"; }
    QString InvitationLink() const override { return link; }
    quint16 Port() const override { return port; }
    bool SetPort(quint16 nPort) override
    {
        // Logged before the refusal check, so a failed attempt still shows in calls while port and
        // link keep their old values.
        calls << QStringLiteral("port %1").arg(nPort);
        if (!bPortsOpen)
            return false;
        port = nPort;
        // Rebuilt along with the port so the two agree: after SetPort(5000) the link carries 5000
        // too.
        link = QStringLiteral("tumbler://192.0.2.5:%1/s3cret").arg(nPort);
        return true;
    }
    std::vector<NetworkSeatView> NetworkSeats() const override { return seats; }
    QString StartHostedGame(EmptySeatChoice choice) override
    {
        calls << (choice == EmptySeatChoice::NormalComputer ? "start, computer" : "start, left out");
        return startRefusal;
    }
    void CancelHosting() override { calls << "cancel hosting"; }

    void LookForGames() override { calls << "look"; }
    LocalNetworkState LocalNetwork() const override { return localNetwork; }
    std::vector<NetworkGameListing> GamesFound() const override { return games; }
    void JoinByLink(const QString& strLink) override { calls << "join by link " + strLink; }
    void WatchByLink(const QString& strLink) override { calls << "watch by link " + strLink; }
    void JoinFound(const QString& strId) override { calls << "join found " + strId; }
    void StopLooking() override { calls << "stop looking"; }

    // Tells the open dialog, as the network would.
    void FillSeat(std::size_t seat, const QString& player)
    {
        // Index 0 is "Seat 2" by default; at() throws std::out_of_range past the end, before the
        // listener is told.
        seats.at(seat).strPlayer = player;
        if (listener)
            listener->OnSeatsChanged();
    }
    void Find(const NetworkGameListing& game)
    {
        games.push_back(game);
        if (listener)
            listener->OnGamesFoundChanged();
    }

    // Not owned; null until SetListener, and then FillSeat and Find notify nobody.
    INetworkLobbyListener* listener = nullptr;
    QStringList calls;
    QString link = QStringLiteral("tumbler://192.0.2.5:4711/s3cret");
    quint16 port = 4711;
    bool bPortsOpen = true;
    std::vector<NetworkSeatView> seats{{"Seat 2", ""}, {"Seat 3", ""}};
    QString startRefusal;
    LocalNetworkState localNetwork = LocalNetworkState::Looking;
    std::vector<NetworkGameListing> games;
};
