#pragma once

#include "ComputerStrategy.h"

#include "RuleSet.h"

class CScoring;

// The three skills of the game: the daring, normal and cautious computers
// differ only in how many dice left make them bank a good turn (nBankCount)
// and how many make them roll a poor one on (nPushCount). What a good and a
// poor turn are follows what a turn is worth under the rules in play.
class CThresholdStrategy : public IComputerStrategy
{
public:
    static constexpr int kGoodTurn = 1000;
    static constexpr int kPoorTurn = 400;

    CThresholdStrategy(int nBankCount, int nPushCount) : m_nBankCount(nBankCount), m_nPushCount(nPushCount) {}

    ComputerMove Decide(const CGame& game, const ComputerPosition& position) const override;

    // A good and a poor turn under the rules: the game's own figures in the
    // ratio of a turn's expected points under them to one's under the game's own.
    struct Turns
    {
        int nGood = kGoodTurn;
        int nPoor = kPoorTurn;
    };
    static Turns TurnsUnder(const RuleSet& rules);

private:
    ComputerMove DecideBy(const Turns& turns, const CGame& game, const ComputerPosition& position) const;
    // Out of line, and the decision's last act: its frame carries none of the
    // working out, which happens once for each rule set.
    [[gnu::noinline]] ComputerMove WorkOutTurnsAndDecide(const CGame& game, const ComputerPosition& position) const;

    int m_nBankCount;
    int m_nPushCount;
    // Worked out for the rules of the last game asked about, known by their
    // scoring: one for each rule set.
    mutable const CScoring* m_pTurnsScoring = nullptr;
    mutable Turns m_turns;
};
