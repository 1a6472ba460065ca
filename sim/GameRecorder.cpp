/*
 * Turns a game's roll, turn and win events into running counts, and into trace lines when a trace
 * string was given. Each event reads the game as it stands at that moment and adds to totals and a
 * trace that the caller owns and must keep alive. GameWon() comes last, once the game is over.
 */
#include "GameRecorder.h"

#include "Game.h"

GameRecorder::GameRecorder(const CGame& game, SimTotals& totals, std::string* pTrace)
    : m_game(game), m_totals(totals), m_pTrace(pTrace)
{}

int GameRecorder::CurrentSeat() const
{
    return m_game.Seats().SeatOf(m_game.CurrentPlayer()) + 1;
}

void GameRecorder::Rolled(bool bScores)
{
    // One die counts in slot 0 and six in slot 5, so there must be 1 to 6 dice in play.
    const auto n = static_cast<std::size_t>(m_game.CountDiceInPlay());
    ++m_totals.rolls[n - 1];
    if (!bScores)
        ++m_totals.bustRolls[n - 1];

    if (m_pTrace)
        TraceRoll();
}

void GameRecorder::TraceRoll()
{
    *m_pTrace += "roll " + std::to_string(CurrentSeat());
    for (const int face : m_game.Board().RolledFaces())
        *m_pTrace += " " + std::to_string(face);
    *m_pTrace += '\n';
}

void GameRecorder::TurnEnded(bool bBank, bool bBanked)
{
    ++m_totals.nTurns;
    if (!bBank)
        ++m_totals.nBusts;
    // A bank that was tried but not banked counts as a turn, and as neither bust nor banked.
    if (bBanked) {
        ++m_totals.nBanked;
        m_totals.nPointsBanked += static_cast<std::uint64_t>(m_game.TurnScore());
    }
    if (m_pTrace)
        TraceTurnEnd();
}

void GameRecorder::TraceTurnEnd()
{
    *m_pTrace += "end " + std::to_string(CurrentSeat()) + " " + m_game.Commentator() + "\n";
}

void GameRecorder::GameWon()
{
    ++m_totals.nGames;
    m_totals.nRounds += static_cast<std::uint64_t>(m_game.TurnNumber());
    ++m_totals.wins[static_cast<std::size_t>(CurrentSeat() - 1)];
    if (m_pTrace) {
        *m_pTrace +=
            "winner " + std::to_string(CurrentSeat()) + " rounds " + std::to_string(m_game.TurnNumber()) + " scores";
        for (const Player* p : m_game.Rows())
            *m_pTrace += " " + std::to_string(p->m_nScore);
        *m_pTrace += '\n';
    }
}
