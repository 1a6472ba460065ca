/*
 * Keeps up to one hosted game, one joined game, one search and one announcement for a window, and
 * tells the listener when to read them again. Hosting makes a CWindowHost, listens on a port the
 * system picks and announces the game unless its address is the loopback; a change of port
 * announces it anew. Searching gathers what is found in m_found, which GamesFound turns into
 * listings. Joining parses a link, drops the hosted game and starts a CWindowGuest.
 */
#include "LiveLobby.h"

#include "DiscoveryLoader.h"
#include "InvitationLink.h"
#include "WindowHost.h"
#include "WindowGuest.h"
#include "WireFormat.h"

#include <QCoreApplication>
#include <QNetworkInterface>

CLiveLobby::CLiveLobby(INetworkWindow& window) : m_window(window) {}

CLiveLobby::~CLiveLobby() = default;

// The first address of this computer's network that is not its loopback, so
// that friends at other computers reach the game; TUMBLER_HOST_ADDRESS names
// another (a test's loopback).
QHostAddress CLiveLobby::HostAddress()
{
    // An unset variable or text that is no address gives a null address, and the search below goes
    // on.
    const QHostAddress given(qEnvironmentVariable("TUMBLER_HOST_ADDRESS"));
    if (!given.isNull())
        return given;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    // With no other IPv4 address the game stays on this computer, and Announce then keeps silent.
    return QHostAddress(QHostAddress::LocalHost);
}

void CLiveLobby::OpenHosting()
{
    m_pAnnouncement.reset();
    const QHostAddress address = HostAddress();
    m_pHost = std::make_unique<CWindowHost>(m_window, address);
    connect(m_pHost.get(), &CWindowHost::seatsChanged, this, [this] {
        if (m_pAnnouncement)
            m_pAnnouncement->UpdateOpenSeats(OpenSeats());
        if (m_pListener)
            m_pListener->OnSeatsChanged();
    });
    connect(m_pHost.get(), &CWindowHost::ended, this, [this] { m_pAnnouncement.reset(); });
    if (m_pHost->Listen(0))
        Announce(address);
    // Told even when listening failed: the link then reads as empty, and StartHostedGame answers
    // with its reason.
    if (m_pListener)
        m_pListener->OnInvitationChanged();
}

std::unique_ptr<IGameDiscovery> CLiveLobby::MakeDiscovery()
{
    // Announcing and browsing each get an object of their own, so one can stop while the other
    // goes on.
    IGameDiscoveryFactory* pFactory = CDiscoveryLoader::Load(QCoreApplication::applicationDirPath());
    return pFactory ? pFactory->Create(*this, QString()) : nullptr;
}

// A game on the loopback is for this computer alone: it is not announced.
void CLiveLobby::Announce(const QHostAddress& address)
{
    m_pAnnouncement.reset();
    if (address.isLoopback() || !m_pHost)
        return;
    m_pAnnouncement = MakeDiscovery();
    if (m_pAnnouncement)
        m_pAnnouncement->Announce(m_pHost->Port(),
                                  {QString::fromStdString(m_window.PlayerName()), OpenSeats(), Wire::kVersion});
}

int CLiveLobby::OpenSeats() const
{
    int nOpen = 0;
    for (const NetworkSeatView& seat : NetworkSeats())
        nOpen += seat.strPlayer.isEmpty() ? 1 : 0;
    return nOpen;
}

QString CLiveLobby::InvitationLink() const
{
    return m_pHost ? m_pHost->Invitation() : QString();
}

quint16 CLiveLobby::Port() const
{
    return m_pHost ? m_pHost->Port() : 0;
}

bool CLiveLobby::SetPort(quint16 nPort)
{
    // The order matters: a started game is turned away before Listen could replace its server.
    if (!m_pHost || m_pHost->HasStarted() || !m_pHost->Listen(nPort))
        return false;
    Announce(HostAddress());
    if (m_pListener)
        m_pListener->OnInvitationChanged();
    return true;
}

std::vector<NetworkSeatView> CLiveLobby::NetworkSeats() const
{
    return m_pHost ? m_pHost->Seats() : std::vector<NetworkSeatView>{};
}

QString CLiveLobby::StartHostedGame(EmptySeatChoice choice)
{
    if (!m_pHost || m_pHost->Invitation().isEmpty())
        return tr("No port is open for the network game.");
    return m_pHost->Start(choice);
}

void CLiveLobby::CancelHosting()
{
    // A started game is not cancelled from here; it stays in m_pHost until OpenHosting or Join
    // lets it go.
    if (m_pHost && !m_pHost->HasStarted()) {
        m_pAnnouncement.reset();
        m_pHost.reset();
    }
}

void CLiveLobby::LookForGames()
{
    if (m_pDiscovery)
        return;
    m_pDiscovery = MakeDiscovery();
    // m_pDiscovery stays null, so a later call tries the module again.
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
    // A game found again under the same service name replaces its entry rather than adding a
    // second.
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
    // The last field is true for protocol version 0 as well as for this program's own version.
    for (const auto& [name, game] : m_found)
        games.push_back(
            {name, game.announcement.playerName, game.address, game.port, game.announcement.openSeats,
             game.announcement.protocolVersion == 0 || game.announcement.protocolVersion == Wire::kVersion});
    return games;
}

// A link the dialog judged well formed; the guest ends at once, saying so, if it is not.
void CLiveLobby::JoinByLink(const QString& strLink)
{
    Join(strLink, false);
}

void CLiveLobby::WatchByLink(const QString& strLink)
{
    Join(strLink, true);
}

void CLiveLobby::Join(const QString& strLink, bool bWatch)
{
    // Trimmed, so that blanks or a line end pasted along with the link do not spoil it.
    const std::optional<CInvitationLink> link = CInvitationLink::Parse(strLink.trimmed().toStdString());
    if (!link)
        return m_window.EndNetworkPlay(tr("The invitation link is not one of Tumbler's."));
    // Reached once the link has parsed, so a link that does not parse leaves m_pHost in place.
    m_pHost.reset();
    m_pGuest = std::make_unique<CWindowGuest>(m_window, *link, bWatch);
    m_pGuest->Join();
}

void CLiveLobby::JoinFound(const QString&)
{
    m_window.EndNetworkPlay(tr("A game found on the local network is joined with its host's invitation link: ask "
                               "the host for it and paste it below the list."));
}
