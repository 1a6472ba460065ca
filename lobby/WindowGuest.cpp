/*
 * Follows a game hosted elsewhere by feeding the host's stream to the window's own game. Join
 * opens an encrypted link and says hello; the welcome gives the line-up and starts the pump.
 * Received queues stream items in m_items, and Pump steps the window's game, which takes moves and
 * seeds from the front through MoveFor and NextSeed, while PumpBetweenGames takes the starts and
 * ends. The person's own move goes to the host and is played once it comes back in the stream. End
 * and Leave close everything, once.
 */
#include "WindowGuest.h"

#include "Game.h"
#include "NetworkTls.h"
#include "Payload.h"
#include "PeerLink.h"
#include "WireMove.h"

#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>

namespace {
// The first byte of the hello is the role asked for; kWatching stands in the welcome where a
// player's row would be.
constexpr std::uint8_t kRoleSeat = 1;
constexpr std::uint8_t kRoleWatch = 2;
constexpr std::uint8_t kWatching = 0xFF;

// The host's seats as this window plays them: its own row the person's, every
// other seat of the line-up played elsewhere, whatever it is at the host.
INetworkWindow::SeatWords SeatsAtThisWindow(const INetworkWindow::SeatWords& host, int ownRow)
{
    // Rows count active seats, not places in the line-up. With the second place inactive and
    // ownRow 1, the third place becomes the person's; with ownRow -1, as for a watcher, none does.
    INetworkWindow::SeatWords seats;
    int row = 0;
    for (std::size_t i = 0; i < host.size(); ++i) {
        PlayerSeats parsed;
        parsed.AddPlayer(host[i]);
        Player* pSeat = parsed.GetAt(0);
        if (pSeat->Type() != SeatType::Inactive)
            pSeat->SetType(row++ == ownRow ? PlayerWords::kHuman : PlayerWords::kNetwork);
        seats[i] = PlayerSeats::MakePlayerString(pSeat);
    }
    return seats;
}
} // namespace

CWindowGuest::CWindowGuest(INetworkWindow& window, const CInvitationLink& link, bool bWatch, QObject* pParent)
    : QObject(pParent), m_window(window), m_link(link), m_bWatching(bWatch)
{
    m_pump.setInterval(kPumpMs);
    connect(&m_pump, &QTimer::timeout, this, &CWindowGuest::Pump);
}

// The window goes on without the guest: it is told nothing more.
CWindowGuest::~CWindowGuest()
{
    // Set before the abort, so that a signal the socket sends while closing finds the guest ended
    // and End does nothing.
    m_bEnded = true;
    if (m_pSocket)
        m_pSocket->abort();
}

void CWindowGuest::Join()
{
    const QByteArray key = NetworkTls::KeyOf(QByteArray::fromStdString(m_link.Secret()));
    m_pSocket = new QSslSocket(this);
    m_pSocket->setSslConfiguration(NetworkTls::Configuration());
    connect(m_pSocket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            [key](QSslPreSharedKeyAuthenticator* pAuthenticator) { NetworkTls::AnswerAsGuest(pAuthenticator, key); });
    // Speaks for failures up to the end of the handshake; once m_pPeer exists, its closed signal
    // tells of the loss.
    connect(m_pSocket, &QSslSocket::errorOccurred, this, [this] {
        if (!m_pPeer)
            End(tr("Tumbler cannot reach the network game's host (%1).").arg(m_pSocket->errorString()));
    });
    connect(m_pSocket, &QSslSocket::encrypted, this, [this] {
        m_pPeer = new CPeerLink(m_pSocket, 0, this);
        connect(m_pPeer, &CPeerLink::received, this, qOverload<const Wire::Message&>(&CWindowGuest::Received));
        connect(m_pPeer, &CPeerLink::closed, this,
                [this] { End(tr("The host has left the network game. You are back at a game of your own.")); });
        CPayload hello;
        hello.Put8(m_bWatching ? kRoleWatch : kRoleSeat).PutText(m_window.PlayerName().substr(0, Wire::kLongestName));
        m_pPeer->Send(Wire::Type::Hello, hello.Bytes());
        m_window.ShowNetworkNotice(m_bWatching
                                       ? tr("You are watching the network game. It begins when its host starts it.")
                                       : tr("You are at the network game's table. It begins when its host starts it."));
    });
    // One limit covers connecting, the handshake and the wait for the host to press start. If the
    // guest has ended by then, End ignores it.
    QTimer::singleShot(kWelcomeMs, this, [this] {
        if (!m_bWelcomed)
            End(tr("The network game's host did not start the game in time."));
    });
    // Comes last, when the key answer and the other handlers are in place.
    m_pSocket->connectToHostEncrypted(QString::fromStdString(m_link.Host()), m_link.Port(),
                                      QString::fromLatin1(NetworkTls::kIdentity));
}

void CWindowGuest::Leave()
{
    if (m_bEnded)
        return;
    // Set before the link closes, since its closed signal leads to End, which would otherwise give
    // the window a second reason.
    m_bEnded = true;
    m_pump.stop();
    if (m_pPeer)
        m_pPeer->Close(QStringLiteral("the player left"));
    else if (m_pSocket)
        m_pSocket->abort();
    emit ended();
}

void CWindowGuest::End(const QString& strWhy)
{
    if (m_bEnded)
        return;
    // Leave goes first, so the guest counts as ended while the window is told; a Leave called from
    // inside EndNetworkPlay returns at once.
    Leave();
    m_window.EndNetworkPlay(strWhy);
}

void CWindowGuest::Received(const Wire::Message& message)
{
    // Read before the version is compared, so that a host of another version can still give its
    // reason.
    if (message.type == Wire::Type::Refuse)
        return End(tr("The host did not let you in: %1")
                       .arg(QString::fromUtf8(message.payload.data(), static_cast<qsizetype>(message.payload.size()))));
    if (message.version != Wire::kVersion)
        return End(tr("The host plays another version of Tumbler's network game."));
    if (message.type == Wire::Type::Ping || message.type == Wire::Type::Notice)
        return;
    if (message.type == Wire::Type::Welcome && !m_bWelcomed)
        return Welcomed(message.payload);
    // An item of the stream before the welcome ends the game: there is no line-up yet to play it
    // on.
    const std::optional<StreamItem> item = StreamItem::From(message);
    if (!item || !m_bWelcomed)
        return End(tr("The host sent what this copy cannot follow."));
    m_items.push_back(*item);
    Pump();
}

void CWindowGuest::Welcomed(const std::string& bytes)
{
    CPayload payload(bytes);
    const auto row = payload.Get8();
    INetworkWindow::SeatWords seats;
    for (std::string& seat : seats)
        seat = payload.GetText(255).value_or(std::string());
    // A watcher must be given 0xFF and a player a row below kSeatCount; a host that answers with
    // the other kind is not followed.
    const bool bSeatAsAsked = row && (m_bWatching ? *row == kWatching : *row < PlayerSeats::kSeatCount);
    if (!payload.AtEnd() || !bSeatAsAsked)
        return End(tr("The host sent what this copy cannot follow."));
    m_bWelcomed = true;
    m_nRow = m_bWatching ? -1 : *row;
    // The window has its line-up before the pump starts, as Pump steps whatever game the window
    // holds.
    m_window.PlayOnNetwork(*this, SeatsAtThisWindow(seats, m_nRow), false);
    m_pump.start();
}

// The window's game takes the moves and seeds itself; between its games the
// stream's starts and ends are taken here.
void CWindowGuest::Pump()
{
    if (m_bEnded)
        return;
    // MoveFor and NextSeed run inside a step of the window's game and just mark the loss; the game
    // is ended here, at the next pump.
    if (m_bLost)
        return End(tr("The host sent what this copy cannot follow."));
    // Steps as long as each takes the game on: a move or a seed taken, a phase left.
    for (int n = 0; n < kStepsAtATime && !m_bEnded; ++n) {
        const std::size_t nItems = m_items.size();
        const GamePhase phase = m_window.Game().Phase();
        if (m_window.Game().IsGameInProgress())
            m_window.NetworkStepDue();
        else if (m_items.empty() || !PumpBetweenGames())
            return;
        if (m_items.size() == nItems && m_window.Game().Phase() == phase)
            return;
    }
}

// A game's start only with its first seed behind it: the new game rolls at once.
bool CWindowGuest::PumpBetweenGames()
{
    const StreamItem front = m_items.front();
    switch (front.type) {
    case Wire::Type::GameEnd:
        m_items.pop_front();
        return true;
    case Wire::Type::Finish:
        End(tr("The host has played every game of the network game. You are back at a game of your own."));
        return false;
    case Wire::Type::GameStart:
        // False here is no failure: the start stays queued, and Pump tries again when more has
        // come.
        if (m_items.size() < 2)
            return false;
        m_items.pop_front();
        // Both counters are set before the game starts, as its moves are numbered from 0 and
        // m_sent tells games apart by m_nGames.
        m_nMoves = 0;
        ++m_nGames;
        m_window.StartNetworkGame();
        return true;
    default:
        End(tr("The host sent what this copy cannot follow."));
        return false;
    }
}

// The place of the player in turn among the game's rows, the numbering that moves use on the wire,
// or -1 when nobody in the rows is in turn.
int CWindowGuest::RowInTurn(const CGame& game)
{
    const auto& rows = game.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == game.CurrentPlayer())
            return static_cast<int>(i);
    return -1;
}

// A roll waits for its seed, a turn's start for what follows it.
bool CWindowGuest::CanStep(const CGame& game) const
{
    // Once ended, the guest holds nothing back. Otherwise an empty queue stops just these two
    // phases.
    const GamePhase phase = game.Phase();
    return m_bEnded || (phase != GamePhase::BetweenTurns && phase != GamePhase::PickOnShow) || !m_items.empty();
}

// Takes the next move off the queue, which is why m_items is mutable. An empty queue means the
// move is still to come; a front item that does not fit means the stream is lost, and it is left
// in place.
std::optional<TurnMove> CWindowGuest::MoveFor(const CGame& game) const
{
    if (m_items.empty())
        return std::nullopt;
    const StreamItem& front = m_items.front();
    // With two moves of this game taken, m_nMoves is 2 and the next must carry number 2 and the
    // row in turn.
    if (front.type != Wire::Type::Move || front.move.nRow != RowInTurn(game) || front.move.nMoveNumber != m_nMoves) {
        m_bLost = true;
        return std::nullopt;
    }
    const TurnMove move = front.move.move;
    m_items.pop_front();
    ++m_nMoves;
    return move;
}

std::uint32_t CWindowGuest::NextSeed()
{
    // An empty queue is a loss here, unlike in MoveFor, because a number has to be returned at
    // once; CanStep keeps a roll from getting this far without an item.
    if (m_items.empty() || m_items.front().type != Wire::Type::Seed) {
        m_bLost = true;
        return 0;
    }
    const std::uint32_t seed = m_items.front().nValue;
    m_items.pop_front();
    return seed;
}

// The dice the person picked and the button pressed, checked as the host
// will check them; a move the rules refuse is the game's to refuse.
bool CWindowGuest::TakeOwnMove(const CGame& game, bool bBank)
{
    const bool bPersonToMove = game.Phase() == GamePhase::AwaitingMove && game.CurrentPlayer() != nullptr &&
                               game.CurrentPlayer()->Type() == SeatType::Human;
    if (m_bEnded || !bPersonToMove || RowInTurn(game) != m_nRow)
        return false;
    const TurnMove move{game.Board().CountDice(true), bBank};
    if (move.setAside.nInvalid != 0 || !game.Scoring().IsValidSelection(move.setAside) ||
        !(bBank ? game.IsEndTurnEnabled() : game.IsRollEnabled()))
        return false;
    // A second press for a move already sent reports success but sends nothing. In the first game
    // the fifth move is {1, 4}; the initial {0, -1} matches no move, as games count from 1 here.
    // m_nMoves goes up when the host's stream brings the move back, not here.
    const std::pair<std::uint32_t, int> due{m_nGames, m_nMoves};
    if (m_sent == due)
        return true;
    m_sent = due;
    WireMove wire;
    wire.nRow = static_cast<std::uint8_t>(m_nRow);
    wire.nMoveNumber = m_nMoves;
    wire.move = move;
    m_pPeer->Send(Wire::Type::Move, wire.Encode());
    return true;
}
