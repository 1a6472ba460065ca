#pragma once

#include "Game.h"

// Far beyond any game seen: a game still running after this many steps would never end.
inline constexpr long kMostTicksOfAGame = 100000;

// The game's next step as the window would give it: the pause it waits on
// ends at once, otherwise the timer ticks.
inline void PlayStep(CGame& game)
{
    game.NextStep();
}

// Plays the game in progress on, one step at a time, until it ends or
// nMostTicks steps have passed; the steps it took. The game is still in
// progress afterwards only if the bound cut it short.
inline long PlayToEnd(CGame& game, long nMostTicks = kMostTicksOfAGame)
{
    long nTicks = 0;
    while (game.IsGameInProgress() && nTicks < nMostTicks) {
        PlayStep(game);
        ++nTicks;
    }
    return nTicks;
}
