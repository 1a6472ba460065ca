#pragma once

#include "GamePacingInterface.h"

#include <functional>
#include <vector>

// Records the game's pauses and its timer. A pause ends at once, as one of no
// length does, unless bEndAtOnce is off: then it waits for EndPause.
class FakeGamePacing : public IGamePacing
{
public:
    void StartPause(PauseKind kind, int ms) override
    {
        kinds.push_back(kind);
        // The spin is the roll's own; the timed pauses are the ones a test watches.
        if (kind != PauseKind::RollSpin) {
            pauses.push_back(ms);
            if (onPause)
                onPause(ms);
        }
        bPausing = true;
        if (bEndAtOnce)
            EndPause();
    }
    void CancelPause() override
    {
        bPausing = false;
        ++cancels;
    }
    void StartTimer(int ms) override
    {
        timerMs = ms;
        bTimerRunning = true;
    }
    void StopTimer() override { bTimerRunning = false; }

    // The pause asked for is over: the game is told.
    void EndPause()
    {
        bPausing = false;
        if (endPause)
            endPause();
    }

    std::vector<PauseKind> kinds; // every pause, the spins too
    std::vector<int> pauses;      // the timed pauses' lengths
    std::function<void(int)> onPause;
    std::function<void()> endPause; // the game's CGame::OnPauseOver
    bool bEndAtOnce = true;
    bool bPausing = false;
    int cancels = 0;
    int timerMs = 0;
    bool bTimerRunning = false;
};
