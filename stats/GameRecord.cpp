/*
 * Builds the record of a game from the events it receives. GameStarted wipes the last game,
 * TurnStarted opens a turn, the dice events fill it in, and TurnScored closes it into the list of
 * turns and extends its row's running totals. Once a game is finished or abandoned, no turn is
 * opened or scored until the next start.
 */
#include "GameRecord.h"

#include "Player.h"

#include <algorithm>
#include <utility>

int CGameRecord::RoundCount() const
{
    std::size_t nRounds = 0;
    for (const std::vector<int>& scores : m_arrScores)
        nRounds = std::max(nRounds, scores.size());
    return static_cast<int>(nRounds);
}

const std::vector<int>& CGameRecord::ScoresByRound(int row) const
{
    // Static, so that the reference handed back for a row out of range outlives the call.
    static const std::vector<int> none;
    if (row < 0 || row >= static_cast<int>(m_arrScores.size()))
        return none;
    return m_arrScores[static_cast<std::size_t>(row)];
}

int CGameRecord::Score(int row) const
{
    const std::vector<int>& scores = ScoresByRound(row);
    return scores.empty() ? 0 : scores.back();
}

void CGameRecord::GameStarted(const std::vector<Player*>& lineUp)
{
    m_lineUp.clear();
    // The seats are copied as text, so the record doesn't need the players to live on.
    for (const Player* p : lineUp)
        m_lineUp.push_back({p->GetName(), p->GetType(), p->GetSkill()});
    m_turns.clear();
    m_arrScores.assign(lineUp.size(), {});
    m_nRollsThisTurn = 0;
    m_nLeastThisTurn.reset();
    m_bTurnOpen = false;
    ++m_nGame;
    m_nWinnerRow = -1;
    m_outcome = Outcome::InProgress;
    Changed();
}

void CGameRecord::TurnStarted(int row, int nRound)
{
    if (m_outcome != Outcome::InProgress)
        return;
    m_turnInProgress = {};
    m_turnInProgress.row = row;
    m_turnInProgress.nRound = nRound;
    m_bTurnOpen = true;
    Changed();
}

void CGameRecord::DiceRolled(std::span<const int> faces)
{
    if (!m_bTurnOpen)
        return;
    Roll roll;
    roll.dice.assign(faces.begin(), faces.end());
    m_turnInProgress.rolls.push_back(std::move(roll));
    Changed();
}

void CGameRecord::DiceKept(std::span<const int> faces, int nPoints)
{
    if (!m_bTurnOpen || m_turnInProgress.rolls.empty())
        return;
    Roll& roll = m_turnInProgress.rolls.back();
    // One roll may be kept from in several steps: keeping 100 and then 50 leaves nKeptPoints at
    // 150.
    roll.kept.insert(roll.kept.end(), faces.begin(), faces.end());
    roll.nKeptPoints += nPoints;
    m_turnInProgress.nWorth += nPoints;
    Changed();
}

// Counts even with no turn open, because TurnScored takes nRolls from this counter and not from
// the stored rolls.
void CGameRecord::Rolled(bool /*bScores*/)
{
    ++m_nRollsThisTurn;
}

void CGameRecord::TurnScored(int row, int nRound, int nPoints, bool bBust)
{
    if (m_outcome != Outcome::InProgress || row < 0 || row >= static_cast<int>(m_arrScores.size()))
        return;
    Turn turn;
    // A score without a matching open turn is still recorded, only with no rolls and a worth of 0.
    if (m_bTurnOpen && m_turnInProgress.row == row)
        turn = std::move(m_turnInProgress);
    m_bTurnOpen = false;
    turn.row = row;
    turn.nRound = nRound;
    turn.nPoints = nPoints;
    turn.nRolls = m_nRollsThisTurn;
    turn.bBust = bBust;
    turn.nLeast = m_nLeastThisTurn.value_or(m_rules.nMinimumBank);
    m_turns.push_back(std::move(turn));
    m_nRollsThisTurn = 0;
    m_nLeastThisTurn.reset();
    std::vector<int>& scores = m_arrScores[static_cast<std::size_t>(row)];
    // Running totals, one entry per turn: turns of 300, 0 and 450 store 300, 300 and 750.
    scores.push_back((scores.empty() ? 0 : scores.back()) + nPoints);
    Changed();
}

void CGameRecord::GameFinished(int nWinnerRow, const std::vector<int>& /*finalScores*/)
{
    if (m_outcome != Outcome::InProgress)
        return;
    m_nWinnerRow = nWinnerRow;
    m_outcome = Outcome::Finished;
    Changed();
}

void CGameRecord::GameAbandoned()
{
    if (m_outcome != Outcome::InProgress)
        return;
    m_outcome = Outcome::Abandoned;
    Changed();
}

void CGameRecord::Changed()
{
    if (m_onChange)
        m_onChange();
}
