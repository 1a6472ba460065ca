#pragma once

// A seat's answer when the game asks for its move: the dice it sets aside
// (bit i for the die in slot i), then bank the turn or roll the rest.
struct TurnMove
{
    unsigned nSetAsideSlots = 0;
    bool bBank = false;
};
