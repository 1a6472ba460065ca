#pragma once

#include "RollOutcomes.h"
#include "TurnAdvice.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

// The best play of one turn, solved exactly over the turn's states: the dice
// about to be rolled, the points in hand and the number the coming roll will
// show (first, second, third or later; six renewed dice roll under the number
// of the roll before them, since that roll does not count). Nothing is
// computed until the first question.
//
// Turn totals are multiples of 50; others are rounded down. Roll numbers above
// three are the same as three; a first roll is always of six dice, so fewer
// dice under roll number one are taken as a second roll. The expected-points questions may be asked from
// several threads at once; the target questions keep one table of their own and
// belong to one thread.
class CTurnSolver
{
public:
    CTurnSolver();
    ~CTurnSolver();
    CTurnSolver(const CTurnSolver&) = delete;
    CTurnSolver& operator=(const CTurnSolver&) = delete;

    // The expected banked points of rolling nDice now, played at best.
    double ExpectedPoints(int nDice, int nTurnScore, int nRollNumber) const;
    double ExpectedPointsOfTurn() const { return ExpectedPoints(6, 0, 1); }
    // The best play of the dice just rolled (the values of the dice in play)
    // with nTurnScore in hand before them, under the roll number they show.
    TurnAdvice BestPlay(std::span<const int> dice, int nTurnScore, int nRollNumber) const;
    // The least turn total from which banking is as good as rolling nDice
    // under that roll number, at that total and every total above it.
    int BankThreshold(int nDice, int nRollNumber) const;
    // From this total up, banking is right whatever is left to roll.
    int BankAlwaysFrom() const;

    // The chance that the turn banks at least nTarget points.
    double ChanceToReach(int nTarget, int nDice, int nTurnScore, int nRollNumber);
    TurnAdvice BestPlayToReach(int nTarget, std::span<const int> dice, int nTurnScore, int nRollNumber);

private:
    class CTable;
    const CRollOutcomes& Outcomes() const;
    const CTable& Expected() const;
    // The table that answers for nTarget, and what to add to a turn total
    // before asking it.
    const CTable& Chance(int nTarget, int& nShift);

    mutable std::once_flag m_solved;
    mutable std::unique_ptr<CRollOutcomes> m_pOutcomes;
    mutable std::unique_ptr<CTable> m_pExpected;
    std::unique_ptr<CTable> m_pChance;
};
