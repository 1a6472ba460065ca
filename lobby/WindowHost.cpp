/*
 * Hosts the window's game for peers at other computers. Listen opens an encrypted server and makes
 * the invitation link; Accept wraps each connection in a CPeerLink, whose hello takes a seat in
 * m_table. Start settles the empty seats, welcomes the seated peers and starts the game, after
 * which Watch steps it and the table's items go out through Announce. Moves from peers are offered
 * to the table before the game steps. A peer lost in play has its seat held for a while, then
 * played by a computer until somebody takes it again. Finish lets everyone go, once.
 */
#include "WindowHost.h"

#include "Game.h"
#include "NetworkTexts.h"
#include "NetworkTls.h"
#include "Payload.h"
#include "PeerLink.h"

#include <QRandomGenerator>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslServer>

#include <cstdio>

namespace {

std::string NewSecret()
{
    std::string secret;
    const std::string alphabet = CInvitationLink::kSecretAlphabet;
    // The system generator is the operating system's own, and bounded(n) gives an index from 0 to
    // n - 1, so the last letter can be drawn and none is read past it.
    for (std::size_t i = 0; i < CInvitationLink::kSecretLength; ++i)
        secret += alphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))];
    return secret;
}

constexpr std::uint8_t kRoleSeat = 1;
constexpr std::uint8_t kRoleWatch = 2;
constexpr std::uint8_t kWatching = 0xFF;

} // namespace

CWindowHost::CWindowHost(INetworkWindow& window, QHostAddress address, QObject* pParent)
    : QObject(pParent), m_window(window), m_address(std::move(address)),
      m_table(window.LocalSeats(), [this](const StreamItem& item) { Announce(item); })
{
    // When the table is told to leave, the host finishes with an empty reason.
    m_table.SetLeaveHandler([this] { Finish({}); });
    m_watch.setInterval(kWatchMs);
    connect(&m_watch, &QTimer::timeout, this, &CWindowHost::Watch);
}

// The window goes on without the host: nobody is told anything more.
CWindowHost::~CWindowHost()
{
    // The links are cut off from this object first, so that one closing during destruction does
    // not call Dropped on a host half gone.
    m_bEnded = true;
    for (const auto& entry : m_peers)
        entry.first->disconnect(this);
}

// Opens the server, or moves it to another port; 0 lets the system choose. On failure it returns
// false, with the former server put back to listening and m_link as it was.
bool CWindowHost::Listen(quint16 nPort)
{
    // The secret outlives a change of port, so just the port in the link changes.
    const std::string secret = m_link ? m_link->Secret() : NewSecret();
    auto* pServer = new QSslServer(this);
    m_key = NetworkTls::KeyOf(QByteArray::fromStdString(secret));
    pServer->setSslConfiguration(NetworkTls::Configuration());
    pServer->setHandshakeTimeout(kHandshakeMs);
    pServer->setMaxPendingConnections(kMostPeers);
    connect(pServer, &QSslServer::preSharedKeyAuthenticationRequired, this,
            [this](QSslSocket*, QSslPreSharedKeyAuthenticator* pAuthenticator) {
                NetworkTls::AnswerAsHost(pAuthenticator, m_key);
            });
    connect(pServer, &QSslServer::pendingConnectionAvailable, this, &CWindowHost::Accept);
    // The old server lets go of its port before the new one listens, since the same port may be
    // asked for again.
    if (m_pServer)
        m_pServer->close();
    if (!pServer->listen(m_address, nPort)) {
        delete pServer;
        if (m_pServer)
            m_pServer->listen(m_address, m_link ? m_link->Port() : 0);
        return false;
    }
    delete m_pServer;
    m_pServer = pServer;
    // Made from the port the server really got, which differs from nPort when that is 0.
    m_link = CInvitationLink::Make(m_address.toString().toStdString(), m_pServer->serverPort(), secret);
    return m_link.has_value();
}

QString CWindowHost::Invitation() const
{
    return m_link ? QString::fromStdString(m_link->Format()) : QString();
}

quint16 CWindowHost::Port() const
{
    return m_link ? m_link->Port() : 0;
}

// One entry for each Network seat, in line-up order. The name comes from the peer holding the seat
// and stays empty if there is none, which the lobby counts as an open seat.
std::vector<NetworkSeatView> CWindowHost::Seats() const
{
    std::vector<NetworkSeatView> seats;
    for (std::size_t seat = 0; seat < m_table.SeatWords().size(); ++seat) {
        PlayerSeats parsed;
        parsed.AddPlayer(m_table.SeatWords()[seat]);
        if (parsed.GetAt(0)->Type() != SeatType::Network)
            continue;
        NetworkSeatView view{QString::fromStdString(parsed.GetAt(0)->GetName()), {}};
        for (const auto& [pLink, peer] : m_peers)
            if (peer.nSeat == static_cast<int>(seat))
                view.strPlayer = QString::fromStdString(peer.strName);
        seats.push_back(view);
    }
    return seats;
}

void CWindowHost::Accept()
{
    // One signal may stand for several connections, so the queue is emptied. Those over the limit,
    // or after the end, are dropped without a link.
    while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
        auto* pSsl = static_cast<QSslSocket*>(pSocket);
        if (m_peers.size() >= static_cast<std::size_t>(kMostPeers) || m_bEnded) {
            pSsl->abort();
            pSsl->deleteLater();
            continue;
        }
        auto* pLink = new CPeerLink(pSsl, CPeerLink::kMostPerSecond, this);
        // Entered before the signals are connected, as Received and Dropped look the peer up by
        // its link.
        m_peers[pLink] = Peer{};
        connect(pLink, &CPeerLink::received, this,
                [this, pLink](const Wire::Message& message) { Received(pLink, message); });
        connect(pLink, &CPeerLink::closed, this, [this, pLink] { Dropped(pLink); });
    }
}

void CWindowHost::Received(CPeerLink* pLink, const Wire::Message& message)
{
    Peer& peer = m_peers[pLink];
    // Compared before the type or payload is looked at, since another version may mean something
    // else by them.
    if (message.version != Wire::kVersion) {
        pLink->Send(Wire::Type::Refuse, NetworkTexts::VersionRefusal(message.version, Wire::kVersion));
        return pLink->Close(QStringLiteral("it speaks another version of the protocol"));
    }
    if (message.type == Wire::Type::Ping)
        return;
    // A peer gets one hello: once it has a name or a seat, a second falls through to the close
    // below.
    if (message.type == Wire::Type::Hello && peer.strName.empty() && peer.nSeat < 0)
        return Hello(pLink, peer, message.payload);
    // Peers are welcomed once the game has started, so a move sent earlier closes the link.
    if (message.type == Wire::Type::Move && peer.bWelcomed)
        return MoveFrom(pLink, peer, message.payload);
    pLink->Close(QStringLiteral("a message a peer does not send"));
}

// A seat is taken at once, its player's name shown; the line-up is told at
// the start, when the host has settled the seats nobody took.
void CWindowHost::Hello(CPeerLink* pLink, Peer& peer, const std::string& bytes)
{
    CPayload payload(bytes);
    const auto role = payload.Get8();
    const auto name = payload.GetText(Wire::kLongestName);
    if (!payload.AtEnd() || !role || !name || *role != kRoleSeat) {
        pLink->Send(Wire::Type::Refuse, "This game takes players, not watchers.");
        return pLink->Close(QStringLiteral("a hello this host does not take"));
    }
    // The name must not stay empty: Received takes an empty name for a peer yet to say hello, and
    // an empty name in Seats reads as an open seat.
    peer.strName = name->empty() ? std::string("?") : *name;
    peer.nSeat = SeatForNewPeer();
    if (peer.nSeat < 0) {
        pLink->Send(Wire::Type::Refuse, NetworkTexts::NoSeatLeft());
        return pLink->Close(QStringLiteral("no seat left"));
    }
    CNetworkSeat* pSeat = m_table.NetworkSeat(peer.nSeat);
    pSeat->SetState(CNetworkSeat::State::Taken);
    // The wait for the lost player is called off. A timer left running would cut the next wait
    // short if this seat lost its peer again.
    if (const auto it = m_waits.find(peer.nSeat); it != m_waits.end()) {
        delete it->second;
        m_waits.erase(it);
    }
    // Before the start a peer just holds its seat, and Start welcomes it; one who comes later is
    // welcomed here and given the game so far.
    if (m_bStarted) {
        Welcome(pLink, peer);
        m_window.ShowNetworkNotice(
            tr("%1 is back and plays the seat again.").arg(QString::fromStdString(peer.strName)));
    }
    emit seatsChanged();
}

void CWindowHost::Welcome(CPeerLink* pLink, Peer& peer)
{
    // The row first, then the words of the seats in order, as the guest's Welcomed reads them.
    CPayload payload;
    payload.Put8(static_cast<std::uint8_t>(m_table.RowOfSeat(peer.nSeat)));
    for (const std::string& seat : m_table.SeatWords())
        payload.PutText(seat);
    peer.bWelcomed = true;
    // The welcome and the game so far go out as one string, so nothing announced later can land
    // between them and the newcomer can replay the game in order.
    std::string frames = Wire::Frame(Wire::Type::Welcome, payload.Bytes());
    for (const StreamItem& item : m_table.GameSoFar())
        frames += item.Frame();
    pLink->Send(frames);
}

// A seat never taken first; then one whose peer has gone.
int CWindowHost::SeatForNewPeer()
{
    // The states are tried in turn over all seats, and the lowest seat wins within a state. With
    // seat 1 stood in and seat 4 open, the newcomer gets seat 4. Taken seats are not on the list,
    // so nobody is pushed out.
    for (const CNetworkSeat::State wanted :
         {CNetworkSeat::State::Open, CNetworkSeat::State::Waiting, CNetworkSeat::State::StoodIn})
        for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat)
            if (CNetworkSeat* pSeat = m_table.NetworkSeat(seat); pSeat && pSeat->GetState() == wanted)
                return seat;
    return -1;
}

void CWindowHost::MoveFrom(CPeerLink* pLink, const Peer& peer, const std::string& bytes)
{
    const std::optional<WireMove> wire = WireMove::Decode(bytes);
    if (!wire)
        return pLink->Close(QStringLiteral("a malformed move"));
    // A refused move is logged and the link kept, unlike a malformed one, which closes it.
    if (const std::string refusal = m_table.OfferMove(m_window.Game(), peer.nSeat, *wire); !refusal.empty()) {
        // In a headless host's words: what was refused and from which address.
        std::fprintf(stderr, "tumbler: refused %s from %s\n", refusal.c_str(), pLink->PeerName().toStdString().c_str());
        return;
    }
    pLink->Uncount();
    // Steps the game now, so that an accepted move need not wait for the next tick of the watch.
    m_window.NetworkStepDue();
}

void CWindowHost::Dropped(CPeerLink* pLink)
{
    // A copy, since the erase below destroys the entry and its seat and name are still needed.
    const Peer peer = m_peers[pLink];
    m_peers.erase(pLink);
    // A peer without a seat leaves nothing behind, and after the end no seat is waited for.
    if (peer.nSeat < 0 || m_bEnded)
        return;
    CNetworkSeat* pSeat = m_table.NetworkSeat(peer.nSeat);
    if (!m_bStarted) {
        pSeat->SetState(CNetworkSeat::State::Open);
        emit seatsChanged();
        return;
    }
    pSeat->SetState(CNetworkSeat::State::Waiting);
    m_window.ShowNetworkNotice(tr("%1 has lost the connection and is waited for %2 seconds.")
                                   .arg(QString::fromStdString(peer.strName))
                                   .arg(kWaitMs / 1000));
    auto* pWait = new QTimer(this);
    pWait->setSingleShot(true);
    connect(pWait, &QTimer::timeout, this, [this, seat = peer.nSeat] { StandIn(seat); });
    pWait->start(kWaitMs);
    // Kept by seat, so that Hello can call the wait off when the seat is taken again.
    m_waits[peer.nSeat] = pWait;
}

void CWindowHost::StandIn(int seat)
{
    if (const auto it = m_waits.find(seat); it != m_waits.end()) {
        // This may run inside the timer's own timeout signal, where deleting it outright would
        // destroy the sender; Hello, called from elsewhere, deletes at once.
        it->second->deleteLater();
        m_waits.erase(it);
    }
    // Just a seat still waited for is handed to the computer; one taken again in the meantime
    // keeps its player.
    if (CNetworkSeat* pSeat = m_table.NetworkSeat(seat); pSeat && pSeat->GetState() == CNetworkSeat::State::Waiting) {
        pSeat->SetState(CNetworkSeat::State::StoodIn);
        m_window.ShowNetworkNotice(tr("A Normal computer plays the seat until its player comes back."));
        m_window.NetworkStepDue();
    }
}

void CWindowHost::Announce(const StreamItem& item)
{
    const std::string frame = item.Frame();
    // The links are gathered first, so that the sending loop does not walk m_peers, from which
    // Dropped erases.
    std::vector<CPeerLink*> links;
    for (const auto& [pLink, peer] : m_peers)
        if (peer.bWelcomed)
            links.push_back(pLink);
    for (CPeerLink* pLink : links)
        pLink->Send(frame);
}

// An empty answer means the game runs, also when it was started before; otherwise the text is the
// reason to show.
QString CWindowHost::Start(EmptySeatChoice choice)
{
    if (m_bStarted)
        return {};
    if (Seats().empty())
        return tr("No seat is marked Network in Select Players, so no friend can take one.");
    // The empty seats are settled before the line-up is built, since what they become decides
    // whether two active players are left.
    m_table.CloseOpenSeats(choice == EmptySeatChoice::NormalComputer);
    for (const auto& [pLink, peer] : m_peers)
        if (peer.nSeat >= 0)
            m_table.NameSeat(peer.nSeat, peer.strName);
    PlayerSeats lineUp;
    for (const std::string& word : m_table.SeatWords())
        lineUp.AddPlayer(word);
    if (lineUp.ActivePlayers(true).size() < 2)
        return tr("Please select at least 2 active players.");
    // Set before the window takes the game, so that from here on a lost peer is waited for and a
    // newcomer is welcomed at once.
    m_bStarted = true;
    m_window.PlayOnNetwork(m_table, m_table.SeatWords(), true);
    // Everyone seated is welcomed before the table starts the game, as Announce sends to welcomed
    // peers alone.
    for (auto& [pLink, peer] : m_peers)
        if (peer.nSeat >= 0 && !peer.bWelcomed)
            Welcome(pLink, peer);
    m_table.GameStarted(0);
    m_window.StartNetworkGame();
    m_watch.start();
    return {};
}

// The game's steps as they come due, rather than at the window's slower
// tick; at its end, once its winner's entry is made, the copies are told and let go.
void CWindowHost::Watch()
{
    const CGame& game = m_window.Game();
    for (int n = 0; n < kStepsAtATime && !m_bEnded && game.IsGameInProgress(); ++n) {
        const GamePhase phase = game.Phase();
        const Player* pInTurn = game.CurrentPlayer();
        m_window.NetworkStepDue();
        // The same phase with the same player in turn means the game waits for somebody, so the
        // next tick goes on from here.
        if (game.Phase() == phase && game.CurrentPlayer() == pInTurn)
            return;
    }
    // The end is held back while the winner's comment is awaited; later ticks come back to it.
    if (m_bEnded || game.IsGameInProgress() || game.Phase() == GamePhase::AwaitingWinnerComment)
        return;
    m_table.GameEnded();
    // Sent before Finish closes the links, so that the copies learn of the end rather than of a
    // lost host.
    Announce({Wire::Type::Finish, 0, {}});
    Finish(tr("The network game is over. The next game is played at this computer."));
}

// The peers let go: after the game's end they have been told so; a host who
// leaves mid-game is gone to them, as if the program had closed.
void CWindowHost::Finish(const QString& strWhy)
{
    if (m_bEnded)
        return;
    // Set before the links close, so that Dropped removes their entries without waiting for the
    // players.
    m_bEnded = true;
    m_watch.stop();
    // A list of its own, because closing a link can lead to Dropped, which erases from m_peers.
    std::vector<CPeerLink*> links;
    for (const auto& entry : m_peers)
        links.push_back(entry.first);
    for (CPeerLink* pLink : links)
        pLink->Close(QStringLiteral("the host's game is over"));
    if (m_pServer)
        m_pServer->close();
    m_window.EndNetworkPlay(strWhy);
    emit ended();
}
