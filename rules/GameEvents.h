#pragma once

#include "DiceBoard.h"

#include <array>
#include <vector>

class Player;

// Optional listener for what happens in a game, for whatever records games:
// the simulator's statistics and trace, the window's record of the game.
// Rows are the line-up's rows, 0 up; rounds count from 1.
class IGameEvents
{
public:
    virtual ~IGameEvents() = default;
    // A new game's line-up, before its first roll.
    virtual void GameStarted(const std::vector<Player*>& /*lineUp*/) {}
    // The row's turn begins, before its first roll.
    virtual void TurnStarted(int /*row*/, int /*nRound*/) {}
    // Right before Rolled: the dice in play hold the roll's values, in the tray's order.
    virtual void DiceRolled(const std::array<CDiceBoard::DieSlot, CDiceBoard::kDice>& /*dice*/) {}
    // The selected dice in play are set aside, to roll again or to bank; nPoints is what they add to the turn.
    virtual void DiceKept(const std::array<CDiceBoard::DieSlot, CDiceBoard::kDice>& /*dice*/, int /*nPoints*/) {}
    // After the dice in play have taken their new values; bScores when any of them scores.
    virtual void Rolled(bool /*bScores*/) {}
    // After EndTurn has set the commentator, before the turn is reset.
    virtual void TurnEnded(bool /*bBank*/, bool /*bBanked*/) {}
    // Right after TurnEnded: the points added to the row's score, 0 on a bust
    // or on a turn worth less than the minimum.
    virtual void TurnScored(int /*row*/, int /*nRound*/, int /*nPoints*/, bool /*bBust*/) {}
    // A winner is declared, before the high-score dialogs; the final scores by row.
    virtual void GameFinished(int /*nWinnerRow*/, const std::vector<int>& /*finalScores*/) {}
    // A game in progress ended without a winner: a new game, another command
    // that ends it, or the window closed.
    virtual void GameAbandoned() {}
};
