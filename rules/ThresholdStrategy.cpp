/*
 * Tries its rules in order and takes the first match, with RollOn when none applies.
 */
#include "ThresholdStrategy.h"

#include "Game.h"

ComputerMove CThresholdStrategy::Decide(const CGame& /*game*/, const ComputerPosition& position) const
{
    const int n = position.nUnselected;
    const int nWith = position.nWithSelection;
    if (n == m_nBankCount && nWith >= kGoodTurn && !position.bThreat)
        return ComputerMove::KeepAllAndBank;
    if (n == m_nPushCount && (nWith <= kPoorTurn || position.bThreat))
        return ComputerMove::KeepAllAndRoll;
    // Comes before the next test, which could otherwise bank a last die with less than the
    // minimum.
    if (n == 1 && nWith < CGame::kMinimumBank)
        return ComputerMove::KeepAllAndRoll;
    if (n < m_nBankCount && n != 0)
        return ComputerMove::KeepAllAndBank;
    return ComputerMove::RollOn;
}
