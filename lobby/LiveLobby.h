#pragma once

#include "GameDiscovery.h"
#include "NetworkLobby.h"

#include <QHostAddress>
#include <QObject>

#include <map>
#include <memory>

class CWindowGuest;
class CWindowHost;
class INetworkWindow;

// The game window's lobby over the network: a game hosted here is played on
// the window's game (CWindowHost), as is a game joined by its link
// (CWindowGuest); the games on the local network are listed as the discovery
// module finds them.
class CLiveLobby : public QObject, public INetworkLobby, private IDiscoveryListener
{
    Q_OBJECT
public:
    explicit CLiveLobby(INetworkWindow& window);
    ~CLiveLobby() override;

    void SetListener(INetworkLobbyListener* pListener) override { m_pListener = pListener; }

    void OpenHosting() override;
    QString InvitationLink() const override;
    quint16 Port() const override;
    bool SetPort(quint16 nPort) override;
    std::vector<NetworkSeatView> NetworkSeats() const override;
    QString StartHostedGame(EmptySeatChoice choice) override;
    void CancelHosting() override;

    void LookForGames() override;
    LocalNetworkState LocalNetwork() const override { return m_localNetwork; }
    std::vector<NetworkGameListing> GamesFound() const override;
    void JoinByLink(const QString& strLink) override;
    void WatchByLink(const QString& strLink) override;
    void JoinFound(const QString& strId) override;
    void StopLooking() override;

private:
    void Join(const QString& strLink, bool bWatch);
    void OnAnnounced(const QString&) override {}
    void OnGameFound(const FoundGame& game) override;
    void OnGameLost(const QString& serviceName) override;
    void OnProblem(DiscoveryProblem problem) override;
    void TellGamesFound() const;
    static QHostAddress HostAddress();
    std::unique_ptr<IGameDiscovery> MakeDiscovery();
    void Announce(const QHostAddress& address);
    int OpenSeats() const;

    INetworkWindow& m_window;
    INetworkLobbyListener* m_pListener = nullptr;
    std::unique_ptr<CWindowHost> m_pHost;
    std::unique_ptr<CWindowGuest> m_pGuest;
    std::unique_ptr<IGameDiscovery> m_pDiscovery;
    std::unique_ptr<IGameDiscovery> m_pAnnouncement; // the game hosted here, on the local network
    std::map<QString, FoundGame> m_found;
    LocalNetworkState m_localNetwork = LocalNetworkState::Looking;
};
