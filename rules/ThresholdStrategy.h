#pragma once

#include "ComputerStrategy.h"

// The three skills of the game: the daring, normal and cautious computers
// differ only in how many dice left make them bank a good turn (nBankCount)
// and how many make them roll a poor one on (nPushCount).
class CThresholdStrategy : public IComputerStrategy
{
public:
    static constexpr int kGoodTurn = 1000;
    static constexpr int kPoorTurn = 400;

    CThresholdStrategy(int nBankCount, int nPushCount) : m_nBankCount(nBankCount), m_nPushCount(nPushCount) {}

    ComputerMove Decide(const CGame& game, const ComputerPosition& position) const override;

private:
    int m_nBankCount;
    int m_nPushCount;
};
