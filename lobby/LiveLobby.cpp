#include "LiveLobby.h"

#include "DiscoveryLoader.h"
#include "InvitationLink.h"
#include "WindowGuest.h"
#include "WireFormat.h"

#include <QCoreApplication>

CLiveLobby::CLiveLobby(INetworkWindow& window) : m_window(window) {}

CLiveLobby::~CLiveLobby() = default;

void CLiveLobby::OpenHosting() {}

QString CLiveLobby::InvitationLink() const
{
    return {};
}

quint16 CLiveLobby::Port() const
{
    return 0;
}

bool CLiveLobby::SetPort(quint16)
{
    return false;
}

std::vector<NetworkSeatView> CLiveLobby::NetworkSeats() const
{
    return {};
}

QString CLiveLobby::StartHostedGame(EmptySeatChoice)
{
    return tr("Hosting a network game from this window is not ready yet.");
}

void CLiveLobby::CancelHosting() {}

void CLiveLobby::LookForGames()
{
    if (m_pDiscovery)
        return;
    IGameDiscoveryFactory* pFactory = CDiscoveryLoader::Load(QCoreApplication::applicationDirPath());
    m_pDiscovery = pFactory ? pFactory->Create(*this, QString()) : nullptr;
    if (!m_pDiscovery)
        return OnProblem(DiscoveryProblem::NoFinder);
    m_pDiscovery->Browse();
}

void CLiveLobby::StopLooking()
{
    m_pDiscovery.reset();
    m_found.clear();
}

void CLiveLobby::OnGameFound(const FoundGame& game)
{
    m_found[game.serviceName] = game;
    TellGamesFound();
}

void CLiveLobby::OnGameLost(const QString& serviceName)
{
    m_found.erase(serviceName);
    TellGamesFound();
}

void CLiveLobby::OnProblem(DiscoveryProblem problem)
{
    if (problem != DiscoveryProblem::NoFinder)
        return;
    m_localNetwork = LocalNetworkState::Unavailable;
    TellGamesFound();
}

void CLiveLobby::TellGamesFound() const
{
    if (m_pListener)
        m_pListener->OnGamesFoundChanged();
}

std::vector<NetworkGameListing> CLiveLobby::GamesFound() const
{
    std::vector<NetworkGameListing> games;
    for (const auto& [name, game] : m_found)
        games.push_back({name, game.announcement.playerName, game.address, game.port, game.announcement.openSeats,
                         game.announcement.protocolVersion == 0 || game.announcement.protocolVersion == Wire::kVersion});
    return games;
}

// A link the dialog judged well formed; the guest ends at once, saying so, if it is not.
void CLiveLobby::JoinByLink(const QString& strLink)
{
    const std::optional<CInvitationLink> link = CInvitationLink::Parse(strLink.trimmed().toStdString());
    if (!link)
        return m_window.EndNetworkPlay(tr("The invitation link is not one of Tumbler's."));
    m_pGuest = std::make_unique<CWindowGuest>(m_window, *link);
    m_pGuest->Join();
}

void CLiveLobby::JoinFound(const QString&)
{
    m_window.EndNetworkPlay(tr("A game found on the local network is joined with its host's invitation link: ask "
                               "the host for it and paste it below the list."));
}
