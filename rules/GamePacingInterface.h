#pragma once

// The pauses of the game's flow, each a moment the player is shown something.
enum class PauseKind {
    RollSpin,     // the dice of a roll spin; it lasts as long as the view's spin
    ComputerPick, // the dice the computer picked, before it rolls or banks
    TurnResult,   // the turn's result on the commentator, before the next turn
};

// The game's sense of time: its repeating timer and its pauses. Neither ever
// waits: a pause is asked for and the game goes on when its owner calls
// CGame::OnPauseOver, from a timer of its own or, for a pause of no length,
// from inside StartPause.
class IGamePacing
{
public:
    virtual ~IGamePacing() = default;

    // One pause at a time; ms is its nominal length (none for a spin).
    virtual void StartPause(PauseKind kind, int ms) = 0;
    // The pause asked for no longer matters: the game it belonged to has ended.
    virtual void CancelPause() = 0;
    virtual void StartTimer(int ms) = 0;
    virtual void StopTimer() = 0;
    // Pacing that does nothing with the pauses asked of it says so, once, and
    // is not asked: whoever plays the game ends them (CGame::IsPausing).
    virtual bool IgnoresPauses() const { return false; }
};
