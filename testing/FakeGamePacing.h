/*
 * Lets game code run without delay: each pause is noted first and then passed to onPause, where a
 * test can act in the middle of the game's work.
 */
#pragma once

#include "GamePacingInterface.h"

#include <functional>
#include <vector>

// Records the game's pauses, its timer and its wait cursor; no pause waits.
class FakeGamePacing : public IGamePacing
{
public:
    void Pause(int ms) override
    {
        pauses.push_back(ms);
        if (onPause)
            onPause(ms);
    }
    // Returns to 0 once each true has been matched by a false.
    void SetWaitCursor(bool bWait) override { waitDepth += bWait ? 1 : -1; }
    void StartTimer(int id, int ms) override
    {
        timerId = id;
        timerMs = ms;
        bTimerRunning = true;
    }
    void StopTimer(int) override { bTimerRunning = false; }

    std::vector<int> pauses;
    std::function<void(int)> onPause;
    int waitDepth = 0;
    int timerId = 0, timerMs = 0;
    bool bTimerRunning = false;
};
