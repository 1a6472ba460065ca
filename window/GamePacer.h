#pragma once

#include "DiceRoll.h"
#include "GamePacingInterface.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

// The game's time in the window: its repeating tick, each pause a single-shot
// timer, and the roll's spin played frame by frame on a timer of its own,
// whose last frame ends the spin's pause. Nothing here waits: the window
// answers its player the whole time.
class CGamePacer : public QObject, public IGamePacing
{
public:
    struct Handlers
    {
        std::function<void()> tick;
        std::function<void()> pauseOver;
        std::function<void(int slot, int face)> showFace;
        std::function<void(bool bPausing)> pausing;
        std::function<void()> spinEnded;
        // What a timed pause of this nominal length lasts, before the test scale.
        std::function<int(int nominalMs)> length;
    };

    static constexpr int kFrameMs = 12;

    CGamePacer(Handlers handlers, QObject* parent);

    // Pauses are scaled for tests; 1.0 and the default frame are the real ones.
    // A pause that comes to no length ends at once, inside StartPause.
    void SetTimings(double pauseScale, int frameMs);
    // Called at the start of every timed pause, with its nominal length (a test seam).
    void SetPauseHook(std::function<void(int)> hook) { m_pauseHook = std::move(hook); }

    // The roll the next spin shows.
    void SetSpin(const RollSpin& spin);

    void StartPause(PauseKind kind, int ms) override;
    void CancelPause() override;
    void StartTimer(int ms) override;
    void StopTimer() override;

    bool IsTimerRunning() const { return m_tick.isActive(); }
    bool IsPausing() const { return m_bPausing; }
    // How many times the tick has started: once with every new game.
    int TimerStarts() const { return m_nTimerStarts; }
    // Ends the pause now, as its timer would (a test seam).
    void EndPauseNow();

private:
    void NextFrame();
    // Shows every frame left at once.
    void FinishSpin();
    void EndPause();

    Handlers m_handlers;
    QTimer m_tick;
    QTimer m_pause;
    QTimer m_frame;
    double m_pauseScale = 1.0;
    int m_nFrameMs = kFrameMs;
    bool m_bPausing = false;
    int m_nTimerStarts = 0;
    std::function<void(int)> m_pauseHook;
    std::array<CDiceRoll::Frames, CDiceRoll::kDice> m_frames{};
    std::size_t m_nSpinSlot = 0;  // the die spinning now
    std::size_t m_nSpinFrame = 0; // its next frame
};
