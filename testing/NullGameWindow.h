#pragma once

#include "GameSeams.h"
#include "NullGameDialogs.h"
#include "NullGameDisplay.h"
#include "NullGamePacing.h"

// A window that shows nothing and never waits: the game runs at full speed.
class NullGameWindow : public NullGameDisplay, public NullGameDialogs, public NullGamePacing
{
public:
    GameSeams Seams() { return {*this, *this, *this}; }
};
