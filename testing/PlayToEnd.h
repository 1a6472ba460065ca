#pragma once

#include "Game.h"

// Far beyond any game seen: a game still running after this many ticks would never end.
inline constexpr long kMostTicksOfAGame = 100000;

// Plays the game in progress on, one timer tick at a time as the window's timer
// would, until it ends or nMostTicks ticks have passed; the ticks it took. The
// game is still in progress afterwards only if the bound cut it short.
inline long PlayToEnd(CGame& game, long nMostTicks = kMostTicksOfAGame)
{
    long nTicks = 0;
    while (game.IsGameInProgress() && nTicks < nMostTicks) {
        game.OnTimer(CGame::kTimerId);
        ++nTicks;
    }
    return nTicks;
}
