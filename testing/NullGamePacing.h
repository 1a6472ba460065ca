#pragma once

#include "GamePacingInterface.h"

// Time that never passes: no pause waits and no timer runs by itself.
class NullGamePacing : public IGamePacing
{
public:
    void Pause(int) override {}
    void SetWaitCursor(bool) override {}
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
};
