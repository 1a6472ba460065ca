#pragma once

#include "DiceRoll.h"
#include "DiceRules.h"
#include "RuleSet.h"

#include <span>
#include <vector>

class Player;

// Optional listener for what happens in a game, move by move, for whatever
// records or follows games: the simulator's statistics and trace, the
// window's record of the game, a second view of the same game.
// Rows are the line-up's rows, 0 up; rounds count from 1.
class IGameEvents
{
public:
    virtual ~IGameEvents() = default;
    // A listener that follows only how rolls, turns and games end says so,
    // and is not told the moves within a turn (TurnStarted, DiePicked,
    // RollSpun, DiceRolled, DiceKept, TurnLeast).
    virtual bool HearsOnlyResults() const { return false; }
    // The rules of a new game, right before its line-up.
    virtual void GameRules(const RuleSet& /*rules*/) {}
    // A new game's line-up, before its first roll.
    virtual void GameStarted(const std::vector<Player*>& /*lineUp*/) {}
    // The row's turn begins, before its first roll.
    virtual void TurnStarted(int /*row*/, int /*nRound*/) {}
    // The seat in turn picks a die of this face to set aside, or puts one back.
    virtual void DiePicked(int /*face*/, bool /*bSelected*/) {}
    // A roll begins: the dice in play have their new values, which the spin's frames end on.
    virtual void RollSpun(const RollSpin& /*spin*/) {}
    // After the roll's spin, right before Rolled: the roll's values, in the tray's order.
    virtual void DiceRolled(std::span<const int> /*faces*/) {}
    // The picked dice are set aside, to roll again or to bank, their values in
    // the order they were rolled; nPoints is what they add to the turn.
    virtual void DiceKept(std::span<const int> /*faces*/, int /*nPoints*/) {}
    // After the roll's spin; bScores when any of the dice rolled scores.
    virtual void Rolled(bool /*bScores*/) {}
    // Right before TurnEnded: the least the turn had to make to be banked, the
    // entry minimum before the row's first bank where there is one.
    virtual void TurnLeast(int /*nLeast*/) {}
    // After EndTurn has set the commentator, before the turn is reset.
    virtual void TurnEnded(bool /*bBank*/, bool /*bBanked*/) {}
    // Right after TurnEnded: the points added to the row's score, 0 on a bust
    // or on a turn worth less than the minimum, less than 0 for a penalty.
    virtual void TurnScored(int /*row*/, int /*nRound*/, int /*nPoints*/, bool /*bBust*/) {}
    // A winner is declared, before the high-score dialogs; the final scores by row.
    virtual void GameFinished(int /*nWinnerRow*/, const std::vector<int>& /*finalScores*/) {}
    // A game in progress ended without a winner: a new game, another command
    // that ends it, or the window closed.
    virtual void GameAbandoned() {}
};
