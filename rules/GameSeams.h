#pragma once

#include "GameDialogsInterface.h"
#include "GameDisplayInterface.h"
#include "GamePacingInterface.h"

// The three sides of the game's window, handed over together.
struct GameSeams
{
    IGameDisplay& display;
    IGameDialogs& dialogs;
    IGamePacing& pacing;
};
