#pragma once

#include "GameEvents.h"
#include "SimTotals.h"

#include <string>

class CGame;

// Counts one game's rolls and turns into the totals, and writes its trace
// lines when asked to.
class GameRecorder : public IGameEvents
{
public:
    GameRecorder(const CGame& game, SimTotals& totals, std::string* pTrace);

    bool HearsOnlyResults() const final { return true; }
    void Rolled(bool bScores) override;
    void TurnEnded(bool bBank, bool bBanked) override;
    // After game over: the winner and the final scores.
    void GameWon();

private:
    int CurrentSeat() const;
    // The trace's lines, apart from the counting that every roll and turn pays
    // for, and out of line: the counting carries none of their frame.
    [[gnu::noinline]] void TraceRoll();
    [[gnu::noinline]] void TraceTurnEnd();

    const CGame& m_game;
    SimTotals& m_totals;
    std::string* m_pTrace;
};
