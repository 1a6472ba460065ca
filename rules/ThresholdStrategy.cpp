/*
 * Decides whether a computer banks or rolls by comparing the turn's points and the dice left with
 * fixed limits. Decide reuses the good and poor turn figures while the game's scoring stays the
 * same object, and works them out again when it changes. The tests in DecideBy run in order and
 * the first match wins.
 */
#include "ThresholdStrategy.h"

#include "ExpertStrategy.h"
#include "Game.h"
#include "TurnSolver.h"

#include <cmath>

CThresholdStrategy::Turns CThresholdStrategy::TurnsUnder(const RuleSet& rules)
{
    if (rules == RuleSet{})
        return {};
    const double dRatio =
        CExpertStrategy::Solver(rules).ExpectedPointsOfTurn() / CExpertStrategy::Solver().ExpectedPointsOfTurn();
    auto scaled = [dRatio](int nPoints) {
        // A ratio of 1.2 takes 1000 and 400 to 1200 and 480, each then rounded to the nearest
        // point step.
        return static_cast<int>(std::lround(nPoints * dRatio / RuleSet::kPointStep)) * RuleSet::kPointStep;
    };
    return {scaled(kGoodTurn), scaled(kPoorTurn)};
}

ComputerMove CThresholdStrategy::WorkOutTurnsAndDecide(const CGame& game, const ComputerPosition& position) const
{
    m_turns = TurnsUnder(game.Scoring().Rules());
    m_pTurnsScoring = &game.Scoring();
    return DecideBy(m_turns, game, position);
}

ComputerMove CThresholdStrategy::Decide(const CGame& game, const ComputerPosition& position) const
{
    if (&game.Scoring() != m_pTurnsScoring)
        return WorkOutTurnsAndDecide(game, position);
    return DecideBy(m_turns, game, position);
}

inline ComputerMove CThresholdStrategy::DecideBy(const Turns& turns, const CGame& game,
                                                 const ComputerPosition& position) const
{
    const int n = position.nUnselected;
    const int nWith = position.nWithSelection;
    if (n == m_nBankCount && nWith >= turns.nGood && !position.bThreat)
        return ComputerMove::KeepAllAndBank;
    if (n == m_nPushCount && (nWith <= turns.nPoor || position.bThreat))
        return ComputerMove::KeepAllAndRoll;
    // Stands before the next test, which could otherwise bank a single die's turn below the least
    // allowed.
    if (n == 1 && nWith < game.LeastToBank())
        return ComputerMove::KeepAllAndRoll;
    if (n < m_nBankCount && n != 0)
        return ComputerMove::KeepAllAndBank;
    return ComputerMove::RollOn;
}
