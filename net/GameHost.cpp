/*
 * Runs a series of games on one table and shares them with peers connected over TLS. Listen opens
 * the server and makes the invitation; Accept wraps each connection in a CPeerLink, and Received
 * passes its messages to Hello or MoveFrom, which change the table's network seats. Play advances
 * the table in slices posted to the event loop, and what the table produces goes out through
 * Announce. When no seat can move, no slice is posted, so whatever ends a wait must call
 * ScheduleStep. EndRun closes the links, and finished follows when the last is destroyed.
 */
#include "GameHost.h"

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
    // Draws from the system's generator, as the secret is what the TLS key is made from. bounded
    // excludes its limit, so the index stays inside the alphabet.
    for (std::size_t i = 0; i < CInvitationLink::kSecretLength; ++i)
        secret += alphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))];
    return secret;
}

} // namespace

// The table is built from m_settings because the parameter has been moved from; m_settings must
// therefore be declared before m_table.
CGameHost::CGameHost(Settings settings, SimTotals& totals, QObject* pParent)
    : QObject(pParent), m_settings(std::move(settings)), m_pServer(new QSslServer(this)),
      m_table(m_settings.seats, m_settings.runSeed, totals, [this](const StreamItem& item) { Announce(item); })
{}

CGameHost::~CGameHost() = default;

void CGameHost::Log(const std::string& line) const
{
    if (onLog)
        onLog(line);
}

bool CGameHost::Listen()
{
    const std::string secret = NewSecret();
    // Set before listening, since a handshake answers with m_key.
    m_key = NetworkTls::KeyOf(QByteArray::fromStdString(secret));
    m_pServer->setSslConfiguration(NetworkTls::Configuration());
    m_pServer->setHandshakeTimeout(kHandshakeMs);
    m_pServer->setMaxPendingConnections(kMostPeers);
    connect(m_pServer, &QSslServer::preSharedKeyAuthenticationRequired, this,
            [this](QSslSocket*, QSslPreSharedKeyAuthenticator* pAuthenticator) {
                NetworkTls::AnswerAsHost(pAuthenticator, m_key);
            });
    // Such a connection never reaches Accept, so this log line is its only trace.
    connect(m_pServer, &QSslServer::errorOccurred, this, [this](QSslSocket* pSocket, QAbstractSocket::SocketError) {
        Log("a connection from " + pSocket->peerAddress().toString().toStdString() +
            " failed before it was encrypted: " + pSocket->errorString().toStdString());
    });
    connect(m_pServer, &QSslServer::pendingConnectionAvailable, this, &CGameHost::Accept);
    if (!m_pServer->listen(m_settings.address, m_settings.nPort)) {
        m_strError = m_pServer->errorString();
        return false;
    }
    // Takes the port from the server, not from the settings: with nPort 0 the system picks a free
    // one, and the invitation must name that.
    m_link = CInvitationLink::Make(m_settings.address.toString().toStdString(), m_pServer->serverPort(), secret);
    if (!m_link) {
        m_strError = QStringLiteral("the address cannot stand in an invitation: ") + m_settings.address.toString();
        return false;
    }
    // A line-up without network seats has nobody to wait for and starts here.
    MaybeStart();
    return true;
}

std::string CGameHost::Invitation() const
{
    return m_link ? m_link->Format() : std::string();
}

void CGameHost::Accept()
{
    // One signal may stand for several connections, so all that are pending are taken.
    while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
        auto* pSsl = static_cast<QSslSocket*>(pSocket);
        if (m_peers.size() >= static_cast<std::size_t>(kMostPeers) || m_bEnded) {
            Log("a connection refused: the table holds no more peers");
            pSsl->abort();
            pSsl->deleteLater();
            continue;
        }
        auto* pLink = new CPeerLink(pSsl, CPeerLink::kMostPerSecond, this);
        // The entry is there before the signals are connected, because Received and Dropped look
        // the link up in m_peers.
        m_peers[pLink] = Peer{};
        connect(pLink, &CPeerLink::received, this,
                [this, pLink](const Wire::Message& message) { Received(pLink, message); });
        connect(pLink, &CPeerLink::closed, this, [this, pLink](const QString& reason) { Dropped(pLink, reason); });
    }
}

void CGameHost::Received(CPeerLink* pLink, const Wire::Message& message)
{
    Peer& peer = m_peers[pLink];
    // Checked before the type, so even a ping of another version is refused. The guest reads
    // Refuse before it compares versions, so the text gets through.
    if (message.version != Wire::kVersion) {
        pLink->Send(Wire::Type::Refuse, NetworkTexts::VersionRefusal(message.version, Wire::kVersion));
        pLink->Close(QStringLiteral("it speaks version %1 of the protocol").arg(message.version));
        return;
    }
    switch (message.type) {
    case Wire::Type::Ping:
        return;
    case Wire::Type::Hello:
        // One hello for each peer, and moves only after it; anything else falls through to the
        // close below.
        if (!peer.bWelcomed)
            return Hello(pLink, peer, message.payload);
        break;
    case Wire::Type::Move:
        if (peer.bWelcomed)
            return MoveFrom(pLink, peer, message.payload);
        break;
    default:
        break;
    }
    pLink->Close(QStringLiteral("a message a peer does not send"));
}

void CGameHost::Hello(CPeerLink* pLink, Peer& peer, const std::string& bytes)
{
    CPayload payload(bytes);
    const auto role = payload.Get8();
    const auto name = payload.GetText(Wire::kLongestName);
    if (!payload.AtEnd() || (*role != Wire::kRoleSeat && *role != Wire::kRoleWatch))
        return pLink->Close(QStringLiteral("a malformed hello"));
    peer.strName = *name;
    if (*role == Wire::kRoleSeat) {
        peer.nSeat = SeatForNewPeer();
        if (peer.nSeat < 0) {
            pLink->Send(Wire::Type::Refuse, NetworkTexts::NoSeatLeft());
            return pLink->Close(QStringLiteral("no seat left"));
        }
        CNetworkSeat* pSeat = m_table.NetworkSeat(peer.nSeat);
        // Read before the state changes: a seat that was Waiting or StoodIn is being taken over,
        // while an Open one is taken for the first time.
        const bool bBack = pSeat->GetState() != CNetworkSeat::State::Open;
        pSeat->SetState(CNetworkSeat::State::Taken);
        if (const auto it = m_waits.find(peer.nSeat); it != m_waits.end()) {
            delete it->second;
            m_waits.erase(it);
        }
        Log("seat " + std::to_string(peer.nSeat + 1) + " taken by a peer from " + pLink->PeerName().toStdString());
        // The newcomer is not welcomed yet, so this notice goes to the other peers only.
        if (bBack)
            Notice(NetworkTexts::TakenOver(m_table.Game().Seats().GetAt(peer.nSeat)->GetName()));
    }
    Welcome(pLink, peer);
    MaybeStart();
    // Wakes a run that stopped to wait for this seat.
    ScheduleStep();
}

// The seat and the line-up, then the game so far, so that a peer that comes
// in during a game plays its copy up to where the host stands. A send may
// drop the peer (and its entry), so the entry is done with first.
void CGameHost::Welcome(CPeerLink* pLink, Peer& peer)
{
    CPayload payload;
    payload.Put8(peer.nSeat < 0 ? Wire::kWatching : static_cast<std::uint8_t>(m_table.RowOfSeat(peer.nSeat)));
    for (const std::string& seat : m_table.SeatWords())
        payload.PutText(seat);
    peer.bWelcomed = true;
    // The welcome and the game so far go out in one send, in this order, because the guest fails
    // on a stream item that comes before its welcome.
    std::string frames = Wire::Frame(Wire::Type::Welcome, payload.Bytes());
    if (m_bStarted)
        for (const StreamItem& item : m_table.GameSoFar())
            frames += item.Frame();
    pLink->Send(frames);
}

// A seat never taken first; then one whose peer has gone.
int CGameHost::SeatForNewPeer() const
{
    // The state is the outer loop, so it outweighs the seat's place: an Open seat 2 is given
    // before a Waiting seat 0.
    for (const CNetworkSeat::State wanted :
         {CNetworkSeat::State::Open, CNetworkSeat::State::Waiting, CNetworkSeat::State::StoodIn})
        for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat)
            if (const CNetworkSeat* pSeat = m_table.NetworkSeat(seat); pSeat && pSeat->GetState() == wanted)
                return seat;
    return -1;
}

void CGameHost::MoveFrom(CPeerLink* pLink, const Peer& peer, const std::string& payload)
{
    const std::optional<WireMove> wire = WireMove::Decode(payload);
    if (!wire)
        return pLink->Close(QStringLiteral("a malformed move"));
    // An empty string means the table took the move. A refused move is only logged and the peer
    // stays, while a malformed one closes the link.
    const std::string refusal =
        peer.nSeat < 0 ? std::string("a move from a watcher") : m_table.OfferMove(peer.nSeat, *wire);
    if (!refusal.empty()) {
        Log("refused " + refusal + " from " + pLink->PeerName().toStdString());
        return;
    }
    pLink->Uncount();
    ScheduleStep();
}

void CGameHost::Dropped(CPeerLink* pLink, const QString& reason)
{
    // A copy, because the entry is erased next; it is erased before the notice so that nothing is
    // sent to the link that has gone.
    const Peer peer = m_peers[pLink];
    m_peers.erase(pLink);
    Log("dropped the peer from " + pLink->PeerName().toStdString() + ": " + reason.toStdString());
    if (peer.nSeat < 0 || m_bEnded)
        return;
    // The seat is held for nWaitMs. Hello finds the timer in m_waits and cancels it if a peer
    // takes the seat in time; otherwise StandIn runs.
    m_table.NetworkSeat(peer.nSeat)->SetState(CNetworkSeat::State::Waiting);
    auto* pWait = new QTimer(this);
    pWait->setSingleShot(true);
    connect(pWait, &QTimer::timeout, this, [this, seat = peer.nSeat] { StandIn(seat); });
    pWait->start(m_settings.nWaitMs);
    m_waits[peer.nSeat] = pWait;
    // Whole seconds, rounded down: 1500 ms is announced as 1.
    Notice(NetworkTexts::WaitingFor(m_table.Game().Seats().GetAt(peer.nSeat)->GetName(), m_settings.nWaitMs / 1000));
}

void CGameHost::StandIn(int seat)
{
    if (const auto it = m_waits.find(seat); it != m_waits.end()) {
        // Deleted later, not now, because this runs from the timer's own timeout signal.
        it->second->deleteLater();
        m_waits.erase(it);
    }
    CNetworkSeat* pSeat = m_table.NetworkSeat(seat);
    if (pSeat->GetState() != CNetworkSeat::State::Waiting)
        return;
    pSeat->SetState(CNetworkSeat::State::StoodIn);
    Notice(NetworkTexts::StoodIn(m_table.Game().Seats().GetAt(seat)->GetName()));
    MaybeStart();
    ScheduleStep();
}

// A send may drop its peer, and a dropped peer leaves m_peers at once.
std::vector<CPeerLink*> CGameHost::WelcomedLinks() const
{
    std::vector<CPeerLink*> links;
    for (const auto& [pLink, peer] : m_peers)
        if (peer.bWelcomed)
            links.push_back(pLink);
    return links;
}

void CGameHost::Announce(const StreamItem& item)
{
    const std::string frame = item.Frame();
    // Peers not yet welcomed are left out; Welcome gives them the game so far instead.
    for (CPeerLink* pLink : WelcomedLinks())
        pLink->Send(frame);
}

void CGameHost::Notice(const std::string& line)
{
    Log(line);
    for (CPeerLink* pLink : WelcomedLinks())
        pLink->Send(Wire::Type::Notice, line);
}

// The run starts once no NETWORK seat is open.
void CGameHost::MaybeStart()
{
    if (m_bStarted)
        return;
    for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat)
        if (CNetworkSeat* pSeat = m_table.NetworkSeat(seat); pSeat && pSeat->GetState() != CNetworkSeat::State::Taken)
            return;
    m_bStarted = true;
    Log("every seat is taken: the games begin");
    ScheduleStep();
}

// Posted rather than timed: a zero timer started while the loop is asked to
// run only for a while is not always fired.
void CGameHost::ScheduleStep()
{
    // Several requests before the next slice become one posted call.
    if (m_bStepDue)
        return;
    m_bStepDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before Play, which could not post the next slice otherwise.
            m_bStepDue = false;
            Play();
        },
        Qt::QueuedConnection);
}

// A slice of the run, then back to the event loop: the peers are heard
// between slices, and the next slice is due at once unless a seat is awaited.
void CGameHost::Play()
{
    // A step posted earlier may still arrive after the run has ended.
    if (!m_bStarted || m_bEnded)
        return;
    if (!m_table.Game().IsGameInProgress()) {
        // With nGames 2 the run ends when m_nGame reaches 2.
        if (m_nGame >= m_settings.nGames)
            return EndRun();
        m_strTrace.clear();
        m_table.StartGame(m_nGame, m_settings.bTrace ? &m_strTrace : nullptr);
    }
    // True while the game goes on. If a seat is awaited nothing is posted here; MoveFrom, Hello or
    // StandIn posts the next step.
    if (m_table.Advance(kStepsAtATime)) {
        if (!m_table.IsWaitingForSeat())
            ScheduleStep();
        return;
    }
    m_table.FinishGame();
    ++m_nGame;
    if (onTrace && m_settings.bTrace)
        onTrace(m_strTrace);
    ScheduleStep();
}

void CGameHost::EndRun()
{
    // Set first: from here Accept refuses newcomers, and Dropped no longer holds seats for peers
    // that leave.
    m_bEnded = true;
    for (CPeerLink* pLink : WelcomedLinks())
        pLink->Send(Wire::Type::Finish, {});
    // Gathered after the sends, which may have dropped peers, and with those not yet welcomed,
    // since they must be closed too.
    std::vector<CPeerLink*> links;
    for (const auto& entry : m_peers)
        links.push_back(entry.first);
    // Finished once every peer has its last message, or has gone.
    m_nLeaving = static_cast<int>(links.size());
    for (CPeerLink* pLink : links) {
        // The count is set and the signal connected before Close, so no link can go uncounted.
        connect(pLink, &QObject::destroyed, this, &CGameHost::PeerLeft);
        pLink->Close(QStringLiteral("every game is played"));
    }
    // Without links PeerLeft is never called, so the end is reported here.
    if (links.empty())
        emit finished();
}

void CGameHost::PeerLeft()
{
    if (--m_nLeaving == 0)
        emit finished();
}
