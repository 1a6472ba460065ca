#pragma once

#include "DiceRoll.h"
#include "DiceView.h"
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

    // The dice, slot 0 to 5, the held dice and the two buttons, as they now
    // are: told after every change, one change at a time.
    virtual void ShowDice(const DiceView& view) = 0;
    // A roll of the dice in play, whose spin the display plays through the
    // RollSpin pause that follows: each die lands on its last frame, which is
    // the value the game has kept for it.
    virtual void ShowRoll(const RollSpin& spin) = 0;

    // Moves the turn score, roll count, commentator and round counter to the
    // screen; a display that shows the commentator makes its text.
    virtual void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) = 0;

    // The player list as it now is: told when the line-up, a score or the
    // marked row changes.
    virtual void ShowPlayers(const PlayersView& view) = 0;
};
