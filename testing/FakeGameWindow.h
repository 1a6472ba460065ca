#pragma once

#include "FakeGameDialogs.h"
#include "FakeGameDisplay.h"
#include "FakeGamePacing.h"
#include "GameSeams.h"

// All three seams recorded, for the tests that watch the whole window.
class FakeGameWindow : public FakeGameDisplay, public FakeGameDialogs, public FakeGamePacing
{
public:
    GameSeams Seams() { return {*this, *this, *this}; }
};
