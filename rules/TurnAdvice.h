#pragma once

// The best play of a roll just made, as the turn solver sees it.
struct TurnAdvice
{
    // The roll has ended the turn by itself (a bust, or the third-roll rule
    // below 350): there is nothing to set aside.
    bool bTurnOver = false;
    // Bit i set: the i-th die of the roll is set aside. Always a selection the
    // rules accept when the turn is not over.
    unsigned nSetAsideMask = 0;
    int nSetAsidePoints = 0;
    // End the turn after setting the dice aside; otherwise roll nDiceToRoll
    // (six when every die has been set aside).
    bool bBank = false;
    int nDiceToRoll = 0;
    // The expected points of the turn under this play, or, for a target, the
    // chance of banking at least the target.
    double dValue = 0;
};
