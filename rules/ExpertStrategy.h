#pragma once

#include "ComputerStrategy.h"
#include "DiceRules.h"
#include "TurnAdvice.h"
#include "TurnSolver.h"

// The expert computer: every pick and every bank-or-roll is the turn solver's
// best play for the expected points, except on the round's last turn once a
// rival has reached the goal, where it plays for the best chance of finishing
// strictly above everyone.
class CExpertStrategy : public IComputerStrategy
{
public:
    bool MakesOwnMoves() const override { return true; }
    std::optional<ComputerChoice> Choose(const CGame& game) const override;
    // Asked only if Choose made no move; banking every scoring die is always allowed.
    ComputerMove Decide(const CGame& /*game*/, const ComputerPosition& /*position*/) const override
    {
        return ComputerMove::KeepAllAndBank;
    }

    // The points this turn must bank to win the game at its end, or 0 when the
    // turn is not the last of a round in which a rival has reached the goal, or
    // the player in turn already leads.
    static int WinningTarget(const CGame& game);

    // The solver's play of the dice in play, with the dice to set aside as
    // counts of each face; bForWin when it plays for the chance of winning.
    struct Advice
    {
        TurnAdvice play;
        FaceCounts setAside;
        bool bForWin = false;
    };
    static Advice Advise(const CGame& game);

    // The one solver of expected points of each rule set, made at its first
    // question and shared by every expert in the program.
    static const CTurnSolver& Solver(const RuleSet& rules = RuleSet{});
    // What the turn of the player in turn has at stake under the game's rules.
    static TurnStakes StakesOf(const CGame& game);

private:
    // The chance questions keep one target's table: one solver per thread.
    static CTurnSolver& TargetSolver(const RuleSet& rules);
};
