#pragma once

#include "GameEvents.h"
#include "RuleSet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The story of one game as the game tells it: who played, every turn in
// order, each row's score after each round, and how the game ended. It holds
// the game in progress, or the last one until the next starts.
class CGameRecord : public IGameEvents
{
public:
    struct Seat
    {
        std::string strName;
        std::string strType;  // HUMAN or COMPUTER
        std::string strSkill; // the skill word, as the seat stores it
    };

    // One roll of a turn: the dice it threw and what the player kept of them.
    struct Roll
    {
        std::vector<int> dice; // the values rolled, in the tray's order
        std::vector<int> kept; // the values set aside from them; empty when none were
        int nKeptPoints = 0;
    };

    struct Turn
    {
        int row = 0;
        int nRound = 0;
        int nPoints = 0; // added to the score: 0 on a bust or below the minimum, less for a penalty
        int nRolls = 0;
        bool bBust = false;
        int nWorth = 0; // what the kept dice made: lost on a bust, banked only from the minimum on
        int nLeast = 0; // the least it had to make to be banked: the minimum, or the entry minimum
        std::vector<Roll> rolls;
    };

    enum class Outcome {
        NoGame, // nothing recorded yet
        InProgress,
        Finished,  // a winner was declared
        Abandoned, // ended early: the window closed or another game started mid-way
    };

    // Called after every change, so that a view can follow the game.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    const std::vector<Seat>& LineUp() const { return m_lineUp; }
    // The rules the game is played by.
    const RuleSet& Rules() const { return m_rules; }
    // The turns played to their end, in order.
    const std::vector<Turn>& Turns() const { return m_turns; }
    // The turn being played, with its rolls so far; nullptr between turns and games.
    const Turn* TurnInProgress() const
    {
        return m_bTurnOpen && m_outcome == Outcome::InProgress ? &m_turnInProgress : nullptr;
    }
    // Counts the games started, so that a view knows a new game from more of the same one.
    int GameNumber() const { return m_nGame; }
    Outcome GetOutcome() const { return m_outcome; }
    bool IsFinished() const { return m_outcome == Outcome::Finished; }
    // The winner's row once finished, otherwise -1.
    int WinnerRow() const { return m_nWinnerRow; }

    // The most rounds any row has played: the last round may be under way.
    int RoundCount() const;
    // The row's score after each round it has played, round 1 first.
    const std::vector<int>& ScoresByRound(int row) const;
    // The row's score now.
    int Score(int row) const;

    // IGameEvents
    void GameRules(const RuleSet& rules) override { m_rules = rules; }
    void GameStarted(const std::vector<Player*>& lineUp) override;
    void TurnStarted(int row, int nRound) override;
    void DiceRolled(std::span<const int> faces) override;
    void DiceKept(std::span<const int> faces, int nPoints) override;
    void Rolled(bool bScores) override;
    void TurnLeast(int nLeast) override { m_nLeastThisTurn = nLeast; }
    void TurnScored(int row, int nRound, int nPoints, bool bBust) override;
    void GameFinished(int nWinnerRow, const std::vector<int>& finalScores) override;
    void GameAbandoned() override;

private:
    void Changed();

    RuleSet m_rules;
    std::vector<Seat> m_lineUp;
    std::vector<Turn> m_turns;
    std::vector<std::vector<int>> m_arrScores; // by row, then by round
    int m_nRollsThisTurn = 0;
    std::optional<int> m_nLeastThisTurn; // as the game told it, else the rules' minimum
    Turn m_turnInProgress;
    bool m_bTurnOpen = false;
    int m_nGame = 0;
    int m_nWinnerRow = -1;
    Outcome m_outcome = Outcome::NoGame;
    std::function<void()> m_onChange;
};
