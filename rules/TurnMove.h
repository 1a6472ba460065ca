#pragma once

#include "DiceRules.h"

// A seat's answer when the game asks for its move: how many dice of each
// face it sets aside, then bank the turn or roll the rest.
struct TurnMove
{
    FaceCounts setAside;
    bool bBank = false;
};
