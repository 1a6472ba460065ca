/*
 * Plays games on one real CGame and turns whatever drives it into a stream. The game draws seeds
 * through NextSeed and asks for moves through the controllers ControllerOf hands out; both end in
 * Tell, which keeps the item and passes it on. A caller runs StartGame, then Advance until it
 * returns false, then FinishGame. When a network seat owes a move, Advance stops until OfferMove
 * supplies a checked one or the seat is stood in for.
 */
#include "HostedTable.h"

#include "PlayToEnd.h"

#include <stdexcept>

namespace {
MemoryProfile SeatsProfile(const std::array<std::string, PlayerSeats::kSeatCount>& seats)
{
    MemoryProfile profile;
    for (std::size_t i = 0; i < seats.size(); ++i)
        profile.WriteProfileString("", PlayerSeats::kValueNames[i], seats[i]);
    return profile;
}
} // namespace

// Members are built in the order the header declares them, so the window, seeds, scores and filled
// profile exist before m_game takes them. m_computers comes after m_game, which is why the network
// seats and the seat source are set up in the body. The seed source's 0 is replaced by StartGame.
CHostedTable::CHostedTable(const std::array<std::string, PlayerSeats::kSeatCount>& seats, std::uint32_t runSeed,
                           SimTotals& totals, Announce announce)
    : m_seatWords(seats), m_runSeed(runSeed), m_totals(totals), m_announce(std::move(announce)), m_seeds(0),
      m_profile(SeatsProfile(seats)), m_game(m_window.Seams(), *this, m_profile, m_scores)
{
    for (int seat = 0; seat < m_game.Seats().GetSize(); ++seat)
        if (m_game.Seats().GetAt(seat)->Type() == SeatType::Network)
            m_networkSeats[seat] = std::make_unique<CNetworkSeat>(m_computers.Of(Skill::Normal));
    m_game.SetSeatSource(this);
    m_game.FillPlayerList();
}

CNetworkSeat* CHostedTable::NetworkSeat(int seat)
{
    const auto it = m_networkSeats.find(seat);
    return it == m_networkSeats.end() ? nullptr : it->second.get();
}

const CNetworkSeat* CHostedTable::NetworkSeat(int seat) const
{
    const auto it = m_networkSeats.find(seat);
    return it == m_networkSeats.end() ? nullptr : it->second.get();
}

// Seats and rows are numbered apart: if the rows hold seats 0, 2 and 5, seat 5 is row 2 and seat 1
// gives -1.
int CHostedTable::RowOfSeat(int seat) const
{
    const auto& rows = m_game.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (m_game.Seats().SeatOf(rows[i]) == seat)
            return static_cast<int>(i);
    return -1;
}

// Every seat but a network one plays as the computer of its skill: the
// headless host seats nobody at a window.
const ISeatController& CHostedTable::ControllerOf(int, const Player& player)
{
    const ISeatController* pInner = nullptr;
    if (player.Type() == SeatType::Network)
        pInner = NetworkSeat(m_game.Seats().SeatOf(&player));
    if (pInner == nullptr)
        pInner = &m_computers.Of(player.PlayedSkill());
    // One wrapper serves each inner controller, so repeated calls do not grow the list. The
    // wrappers are held by pointer, which keeps a returned reference good when the vector
    // reallocates.
    for (const auto& pAnnounced : m_announced)
        if (&pAnnounced->Inner() == pInner)
            return *pAnnounced;
    m_announced.push_back(std::make_unique<CAnnouncedSeat>(*this, *pInner));
    return *m_announced.back();
}

std::optional<TurnMove> CHostedTable::CAnnouncedSeat::MoveFor(const CGame& game) const
{
    std::optional<TurnMove> move = m_inner.MoveFor(game);
    // Announced before the game gets the move, while CurrentPlayer() is still the one who makes
    // it; a seed drawn in playing it therefore follows it in the stream.
    if (move)
        m_table.MoveAnnounced(*move);
    return move;
}

void CHostedTable::Tell(const StreamItem& item)
{
    // Kept before it is announced, so a callback that reads GameSoFar() finds this item in it.
    m_gameSoFar.push_back(item);
    if (m_announce)
        m_announce(item);
}

void CHostedTable::MoveAnnounced(const TurnMove& move)
{
    StreamItem item;
    item.type = Wire::Type::Move;
    item.move.nRow = static_cast<std::uint8_t>(RowOfSeat(m_game.Seats().SeatOf(m_game.CurrentPlayer())));
    // The first move of a game is number 0; afterwards m_nMoves is the number the next move must
    // carry, as CheckMove demands.
    item.move.nMoveNumber = m_nMoves++;
    item.move.move = move;
    Tell(item);
}

std::uint32_t CHostedTable::NextSeed()
{
    const std::uint32_t seed = m_seeds.NextSeed();
    Tell({Wire::Type::Seed, seed, {}});
    return seed;
}

// As the simulator plays a game on its table, so that the trace is the same.
void CHostedTable::StartGame(std::uint64_t g, std::string* pTrace)
{
    // The run's seed fills the high half and the game number the low: run seed 2, game 3 restarts
    // at 0x0000000200000003. A game's seeds thus do not depend on how many the games before it
    // drew.
    m_seeds.Restart((static_cast<std::uint64_t>(m_runSeed) << 32) | g);
    m_pRecorder = std::make_unique<GameRecorder>(m_game, m_totals, pTrace);
    m_game.SetEvents(m_pRecorder.get());
    if (pTrace)
        *pTrace += "game " + std::to_string(g) + "\n";
    // The old stream goes before GameStart is told, and OnNewGame comes last, so whatever it draws
    // lands behind GameStart and the recorder is already listening.
    m_gameSoFar.clear();
    m_nMoves = 0;
    Tell({Wire::Type::GameStart, static_cast<std::uint32_t>(g), {}});
    m_game.OnNewGame();
}

bool CHostedTable::IsWaitingForSeat() const
{
    if (m_game.Phase() != GamePhase::AwaitingMove || m_game.CurrentPlayer() == nullptr)
        return false;
    // Seats played by computers are not in the map and so are never waited for.
    const auto it = m_networkSeats.find(m_game.Seats().SeatOf(m_game.CurrentPlayer()));
    return it != m_networkSeats.end() && !it->second->CanAnswer();
}

bool CHostedTable::Advance(long nMostSteps)
{
    // True can mean that the steps ran out or that a seat is awaited; IsWaitingForSeat() tells the
    // two apart.
    for (long n = 0; n < nMostSteps && m_game.IsGameInProgress() && !IsWaitingForSeat(); ++n)
        PlayStep(m_game);
    return m_game.IsGameInProgress();
}

void CHostedTable::FinishGame()
{
    // The game must let go of the recorder before it is destroyed below, or it would keep a
    // dangling pointer.
    m_game.SetEvents(nullptr);
    if (m_pRecorder)
        m_pRecorder->GameWon();
    m_pRecorder.reset();
    Tell({Wire::Type::GameEnd, 0, {}});
}

std::string CHostedTable::OfferMove(int seat, const WireMove& wire)
{
    std::string refusal = CheckMove(seat, wire);
    // NetworkSeat cannot give null here, since CheckMove refuses a seat that is not in the map.
    if (refusal.empty())
        NetworkSeat(seat)->Offer(wire.move);
    return refusal;
}

// The same rules as a click at the window: the dice set aside are dice in
// play that make a valid selection, and Roll or End Turn is one the board
// would let a person press.
std::string CHostedTable::CheckMove(int seat, const WireMove& wire) const
{
    const auto it = m_networkSeats.find(seat);
    const int row = RowOfSeat(seat);
    if (it == m_networkSeats.end() || it->second->GetState() != CNetworkSeat::State::Taken)
        return "a move from a peer without a seat";
    if (wire.nRow != row)
        return "a move for another seat";
    if (m_game.Phase() != GamePhase::AwaitingMove || RowOfSeat(m_game.Seats().SeatOf(m_game.CurrentPlayer())) != row)
        return "a move out of turn";
    // After moves 0 to 6 only number 7 passes. A second copy that arrives before the first is
    // played still has the right number, and HasMove() catches it.
    if (wire.nMoveNumber != m_nMoves || it->second->HasMove())
        return "a move already played, or made on an earlier position";
    const FaceCounts& inPlay = m_game.Board().CountDice(false);
    // The counts come from the peer, so each is held between 0 and the dice in play before the
    // scoring is asked about them.
    for (std::size_t face = 1; face <= 6; ++face)
        if (wire.move.setAside.c[face] < 0 || wire.move.setAside.c[face] > inPlay.c[face])
            return "an impossible move: a die set aside that is not in play";
    if (wire.move.setAside.nInvalid != 0 || !m_game.Scoring().IsValidSelection(wire.move.setAside))
        return "an impossible move: those dice cannot be set aside";
    if (wire.move.bBank ? !m_game.IsEndTurnEnabled() : !m_game.IsRollEnabled())
        return wire.move.bBank ? "an impossible move: the turn cannot be banked now"
                               : "an impossible move: the dice cannot be rolled now";
    return {};
}
