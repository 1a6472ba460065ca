#pragma once

// The game's sense of time: its pauses, its repeating timer and the wait
// cursor shown while it works.
class IGamePacing
{
public:
    virtual ~IGamePacing() = default;

    // Returns after about ms milliseconds; the player's input waits meanwhile.
    virtual void Pause(int ms) = 0;
    virtual void SetWaitCursor(bool bWait) = 0;
    virtual void StartTimer(int id, int ms) = 0;
    virtual void StopTimer(int id) = 0;
};
