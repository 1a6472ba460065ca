/*
 * Runs the game's tick, pauses and dice spins on Qt timers and reports through handlers. SetSpin
 * loads the frames that a later RollSpin pause plays. A pause that runs out or is ended early goes
 * through EndPause, which calls pauseOver; CancelPause ends it without that call.
 */
#include "GamePacer.h"

CGamePacer::CGamePacer(Handlers handlers, QObject* parent) : QObject(parent), m_handlers(std::move(handlers))
{
    m_pause.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_handlers.tick(); });
    connect(&m_pause, &QTimer::timeout, this, &CGamePacer::EndPause);
    connect(&m_frame, &QTimer::timeout, this, &CGamePacer::NextFrame);
}

void CGamePacer::SetTimings(double pauseScale, int frameMs)
{
    m_pauseScale = pauseScale;
    m_nFrameMs = frameMs;
}

void CGamePacer::SetSpin(const RollSpin& spin)
{
    m_frames = CDiceRoll::FramesOf(spin);
    m_nSpinSlot = 0;
    m_nSpinFrame = 0;
}

void CGamePacer::StartPause(PauseKind kind, int ms)
{
    m_bPausing = true;
    m_handlers.pausing(true);
    if (kind == PauseKind::RollSpin) {
        if (m_nFrameMs > 0) {
            m_frame.start(m_nFrameMs);
            // Shows the first face without waiting a frame. The timer is started before this
            // because NextFrame stops it again if there are no frames.
            NextFrame();
            return;
        }
        FinishSpin();
        m_handlers.spinEnded();
        EndPause();
        return;
    }
    if (m_pauseHook)
        m_pauseHook(ms);
    // The cast drops the fraction: a length of 500 at scale 0.001 gives 0.5, so 0, and the pause
    // ends at once.
    const int scaled = static_cast<int>(m_handlers.length(ms) * m_pauseScale);
    if (scaled > 0)
        m_pause.start(scaled);
    else
        EndPause();
}

// Each die in play spins through its frames in turn, one frame a tick.
void CGamePacer::NextFrame()
{
    // A loop, so that dice without frames are passed over: with 3, 0 and 2 frames, slot 0 is
    // followed directly by slot 2.
    while (m_nSpinSlot < m_frames.size() && m_nSpinFrame >= m_frames[m_nSpinSlot].size()) {
        ++m_nSpinSlot;
        m_nSpinFrame = 0;
    }
    if (m_nSpinSlot >= m_frames.size()) {
        m_frame.stop();
        m_handlers.spinEnded();
        EndPause();
        return;
    }
    m_handlers.showFace(static_cast<int>(m_nSpinSlot), m_frames[m_nSpinSlot][m_nSpinFrame++]);
}

void CGamePacer::FinishSpin()
{
    // Only the current die resumes partway; the outer step resets the frame for each later one.
    for (; m_nSpinSlot < m_frames.size(); ++m_nSpinSlot, m_nSpinFrame = 0)
        for (; m_nSpinFrame < m_frames[m_nSpinSlot].size(); ++m_nSpinFrame)
            m_handlers.showFace(static_cast<int>(m_nSpinSlot), m_frames[m_nSpinSlot][m_nSpinFrame]);
}

void CGamePacer::EndPause()
{
    m_bPausing = false;
    m_handlers.pausing(false);
    // Last, so that a new pause started by this handler is not cleared by the end of the old one.
    m_handlers.pauseOver();
}

void CGamePacer::EndPauseNow()
{
    if (!m_bPausing)
        return;
    m_pause.stop();
    if (m_frame.isActive()) {
        m_frame.stop();
        FinishSpin();
        m_handlers.spinEnded();
    }
    EndPause();
}

void CGamePacer::CancelPause()
{
    m_pause.stop();
    if (m_frame.isActive()) {
        m_frame.stop();
        // The dice land where the game has them.
        FinishSpin();
        m_handlers.spinEnded();
    }
    if (m_bPausing) {
        m_bPausing = false;
        m_handlers.pausing(false);
    }
}

void CGamePacer::StartTimer(int ms)
{
    ++m_nTimerStarts;
    m_tick.start(ms);
}

void CGamePacer::StopTimer()
{
    m_tick.stop();
}
