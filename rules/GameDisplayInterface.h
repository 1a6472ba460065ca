#pragma once

#include "DiceRoll.h"
#include "DiceState.h"
#include "GameCommentary.h"
#include "PlayersView.h"

// What the game shows. The rules side keeps the state; a display only shows
// it, so one that ignores every call still plays.
class IGameDisplay
{
public:
    virtual ~IGameDisplay() = default;

    // One that shows nothing says so once, and the game then tells it
    // nothing: a simulated game pays nothing for being shown.
    virtual bool ShowsNothing() const { return false; }

    // The dice as the rules now count them, and what has just changed of
    // them: told after every change, one change at a time. Which die shows
    // where is the display's to keep.
    virtual void ShowDice(const DiceChange& change, const DiceState& state) = 0;
    // A roll of the dice in play, whose spin the display plays through the
    // RollSpin pause that follows: spin.inPlay marks as many dice as are in
    // play, from the first; the k-th die drawn is the k-th die in play, and
    // lands on its last frame, which is the value the game has kept for it.
    virtual void ShowRoll(const RollSpin& spin) = 0;

    // Moves the turn score, roll count, commentator and round counter to the
    // screen; a display that shows the commentator makes its text.
    virtual void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) = 0;

    // The player list as it now is: told when the line-up, a score or the
    // marked row changes.
    virtual void ShowPlayers(const PlayersView& view) = 0;
};
