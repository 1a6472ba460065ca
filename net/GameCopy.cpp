/*
 * Plays a game from a queue of stream items instead of from dice and players of its own. Push
 * fills the queue, and Advance steps the game until it needs an item that has not come. During
 * those steps the game calls back into this object, where NextSeed and MoveFor each take the item
 * at the front, so items are used strictly in the order they were pushed. The first failure is
 * kept and ends Advance from then on.
 */
#include "GameCopy.h"

#include "PlayToEnd.h"

namespace {
MemoryProfile SeatsProfile(const std::array<std::string, PlayerSeats::kSeatCount>& seats)
{
    MemoryProfile profile;
    for (std::size_t i = 0; i < seats.size(); ++i)
        profile.WriteProfileString("", PlayerSeats::kValueNames[i], seats[i]);
    return profile;
}
} // namespace

CGameCopy::CGameCopy(const std::array<std::string, PlayerSeats::kSeatCount>& seats, IGameDisplay* pDisplay)
    : m_profile(SeatsProfile(seats)),
      m_game(GameSeams{pDisplay ? *pDisplay : m_window, m_window, m_window}, *this, m_profile, m_scores)
{
    // ControllerOf answers with this object for every seat, so a move the game asks of a seat's
    // controller comes from MoveFor, whatever the seat's type.
    m_game.SetSeatSource(this);
    m_game.FillPlayerList();
}

void CGameCopy::Push(const StreamItem& item)
{
    // The item that finds the queue full is dropped; nothing is played past the gap, since the
    // failure stops Advance.
    if (m_items.size() >= kMostItemsWaiting)
        Fail("the host's stream ran too far ahead");
    else
        m_items.push_back(item);
}

bool CGameCopy::Fail(const std::string& why) const
{
    if (m_strFailure.empty())
        m_strFailure = why;
    return false;
}

int CGameCopy::RowInTurn() const
{
    const auto& rows = m_game.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == m_game.CurrentPlayer())
            return m_game.IsGameInProgress() ? static_cast<int>(i) : -1;
    return -1;
}

bool CGameCopy::AwaitsMoveOf(int row) const
{
    return m_strFailure.empty() && m_game.Phase() == GamePhase::AwaitingMove && RowInTurn() == row;
}

std::uint32_t CGameCopy::NextSeed()
{
    // The 0 is no usable seed: the recorded failure ends the loop in Advance.
    if (m_items.empty() || m_items.front().type != Wire::Type::Seed)
        return Fail("the host's stream has no seed where a roll is due"), 0;
    const std::uint32_t seed = m_items.front().nValue;
    m_items.pop_front();
    return seed;
}

std::optional<TurnMove> CGameCopy::MoveFor(const CGame&) const
{
    const StreamItem* front = m_items.empty() ? nullptr : &m_items.front();
    // Numbers start at 0 in each game: after three moves m_nMoves is 3, and the front item must
    // carry 3.
    if (front == nullptr || front->type != Wire::Type::Move || front->move.nRow != RowInTurn() ||
        front->move.nMoveNumber != m_nMoves)
        return Fail("the host's stream has no move of the row in turn where one is due"), std::nullopt;
    const TurnMove move = front->move.move;
    m_items.pop_front();
    ++m_nMoves;
    return move;
}

// Between games only a game's start (with its first seed behind it), the
// game's end as the host saw it, or the end of every game may come.
bool CGameCopy::AdvanceBetweenGames()
{
    const StreamItem& front = m_items.front();
    if (front.type == Wire::Type::GameEnd) {
        m_items.pop_front();
        return true;
    }
    if (front.type == Wire::Type::Finish) {
        m_items.clear();
        m_bFinished = true;
        return false;
    }
    if (front.type != Wire::Type::GameStart)
        return Fail("the host's stream goes on after its game ended here");
    // With only the start waiting nothing is taken, and a later Advance tries again, so OnNewGame
    // finds a seed if it rolls at once.
    if (m_items.size() < 2)
        return false;
    m_items.pop_front();
    m_nMoves = 0;
    ++m_nGames;
    m_game.OnNewGame();
    return true;
}

// Each turn of the loop takes one step of the game: the pauses end at once,
// and a step that takes from the stream waits until there is something in it.
bool CGameCopy::Advance()
{
    while (m_strFailure.empty() && !m_bFinished) {
        const GamePhase phase = m_game.Phase();
        // Needs nothing from the stream, so it comes before the check for an empty queue.
        if (phase == GamePhase::AwaitingWinnerComment) {
            m_game.OnWinnerComment(CGame::kComputerComment);
            continue;
        }
        if (m_items.empty() && phase != GamePhase::RollOnShow && phase != GamePhase::ResultOnShow)
            break;
        if (!m_game.IsGameInProgress()) {
            if (!AdvanceBetweenGames())
                break;
            continue;
        }
        if (phase != GamePhase::AwaitingMove) {
            PlayStep(m_game);
            continue;
        }
        m_game.OnTimer();
        // If MoveFor has already failed, Fail keeps that earlier, more exact reason.
        if (m_game.Phase() == GamePhase::AwaitingMove)
            Fail("the move of the host's stream cannot be played here");
    }
    return m_strFailure.empty();
}
