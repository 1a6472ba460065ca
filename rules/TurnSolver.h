#pragma once

#include "RollOutcomes.h"
#include "RuleSet.h"
#include "TurnAdvice.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

// What is at stake in a turn beyond its points: the least it must bank (more
// than the minimum for a player's first bank of a game) and what a bust would
// take off the score (at a third bust in a row).
struct TurnStakes
{
    static constexpr int kMinimumBank = -1;

    int nLeast = kMinimumBank; // or the rules' minimum bank
    int nBustCost = 0;
};

// The best play of one turn under a rule set, solved exactly over the turn's states: the dice
// about to be rolled, the points in hand and the number the coming roll will
// show (first, second, third or later; six renewed dice roll under the number
// of the roll before them, since that roll does not count). Nothing is
// computed until the first question.
//
// Turn totals are multiples of 50; others are rounded down. Roll numbers above
// three are the same as three; a first roll is always of six dice, so fewer
// dice under roll number one are taken as a second roll. Without the
// third-roll rule the third roll plays as the second. Each stake has a table
// of its own, made at its first question. The expected-points questions may
// be asked from several threads at once; the target questions keep one table
// of their own and belong to one thread.
class CTurnSolver
{
public:
    explicit CTurnSolver(const RuleSet& rules = RuleSet{});
    ~CTurnSolver();
    CTurnSolver(const CTurnSolver&) = delete;
    CTurnSolver& operator=(const CTurnSolver&) = delete;

    // The expected banked points of rolling nDice now, played at best.
    double ExpectedPoints(int nDice, int nTurnScore, int nRollNumber, const TurnStakes& stakes = {}) const;
    double ExpectedPointsOfTurn(const TurnStakes& stakes = {}) const { return ExpectedPoints(6, 0, 1, stakes); }
    // The best play of the dice just rolled (the values of the dice in play)
    // with nTurnScore in hand before them, under the roll number they show.
    TurnAdvice BestPlay(std::span<const int> dice, int nTurnScore, int nRollNumber,
                        const TurnStakes& stakes = {}) const;
    // The least turn total from which banking is as good as rolling nDice
    // under that roll number, at that total and every total above it.
    int BankThreshold(int nDice, int nRollNumber, const TurnStakes& stakes = {}) const;
    // From this total up, banking is right whatever is left to roll.
    int BankAlwaysFrom() const;

    // The chance that the turn banks at least nTarget points (a bust's cost
    // aside: it loses the game as it is).
    double ChanceToReach(int nTarget, int nDice, int nTurnScore, int nRollNumber, const TurnStakes& stakes = {});
    TurnAdvice BestPlayToReach(int nTarget, std::span<const int> dice, int nTurnScore, int nRollNumber,
                               const TurnStakes& stakes = {});

    const RuleSet& Rules() const { return m_rules; }

private:
    class CTable;
    const CRollOutcomes& Outcomes() const;
    const CTable& Expected(const TurnStakes& stakes = {}) const;
    int LeastOf(const TurnStakes& stakes) const;
    // The table that answers for nTarget, and what to add to a turn total
    // before asking it.
    const CTable& Chance(int nTarget, int nLeast, int& nShift);

    RuleSet m_rules;
    mutable std::once_flag m_solved;
    mutable std::unique_ptr<CRollOutcomes> m_pOutcomes;
    mutable std::unique_ptr<CTable> m_pExpected; // the turn of a player on the board with no bust to fear
    mutable std::mutex m_otherMutex;
    mutable std::map<std::pair<int, int>, std::unique_ptr<CTable>> m_otherTables; // by least and bust cost
    std::unique_ptr<CTable> m_pChance;
};
