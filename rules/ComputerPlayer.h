#pragma once

#include "TurnSequence.h"

// The computer's play: one decision per timer tick, made with the same
// Roll and End Turn logic that the buttons use.
class CComputerPlayer : public CTurnSequence
{
public:
    using CTurnSequence::CTurnSequence;

    static constexpr int kComputerPauseMs = 2000;
    static constexpr int kWinningScore = 10000;
    static constexpr int kThreatScore = 9000;

    struct Thresholds
    {
        int nBankCount; // A
        int nPushCount; // B
    };
    static Thresholds ThresholdsFor(const std::string& strSkill);

    void ComputerStep();
    void SelectComputerDice();
    void SelectAllScoringDice();
    int CountUnselectedDice() const;
    int CountDiceInPlay() const;

private:
    // Selects the first three unselected-or-selected dice of the face, lowest slots first.
    void SelectTriple(int face);
    int FaceCountInPlay(int face) const;
    void KeepAllAndBank();
    void KeepAllAndRoll();
};
