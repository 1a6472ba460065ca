#pragma once

#include "GamePacingInterface.h"

// Time that never passes by itself: whoever plays the game ends its pauses
// and gives its ticks (PlayToEnd).
class NullGamePacing : public IGamePacing
{
public:
    void StartPause(PauseKind, int) override {}
    void CancelPause() override {}
    void StartTimer(int) override {}
    void StopTimer() override {}
    bool IgnoresPauses() const override { return true; }
};
