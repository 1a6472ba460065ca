#pragma once

#include "GameState.h"

// One player's turn: rolling, setting dice aside, banking or losing the points.
class CTurnSequence : public CGameState
{
public:
    using CGameState::CGameState;

    static constexpr int kMinimumBank = 350;
    static constexpr int kEndTurnPauseMs = 2000;
    static constexpr const char* kInvalidSelection =
        "Please select a valid combination of dice.\nSee the on-line help for rules, if necessary.\nThank you.";

    void StartRoll();
    void RollDice();
    void DoRoll();
    void DoEndTurn();
    void EndTurn(bool bBank);
    void AddSelectionToTurn();
    void SetAsideSelection();
    void ResetTurn();

    int ScoreSelection();
    int ScoreAllDice();
    bool IsValidSelection();
    bool HasScoringDice();
    bool AllDiceScore();

    // The buttons' handlers.
    void OnRoll();
    void OnEndTurn();
    void OnDie1() { OnDie(0); }
    void OnDie2() { OnDie(1); }
    void OnDie3() { OnDie(2); }
    void OnDie4() { OnDie(3); }
    void OnDie5() { OnDie(4); }
    void OnDie6() { OnDie(5); }
    // A click on the die of this slot: the button has just toggled itself.
    void OnDie(int slot);

protected:
    // Draws the roll, keeps its values and has the display play its frames.
    void RollInPlayDice();
    bool IsComputerTurn() const;
    bool IsHumanTurnInProgress() const;
    bool NoDieInPlay() const;
};
