#pragma once

#include <array>

// The dice on the table as the window shows them: each of the six with its
// face, whether it is in play, picked and open to a click; the held row; and
// whether Roll and End Turn may be pressed.
struct DiceView
{
    struct Die
    {
        int value = 1;
        bool bInPlay = true;
        bool bSelected = false;
        bool bEnabled = false;
    };
    struct Held
    {
        int value = 0;
        bool bOccupied = false; // a die set aside sits here
    };

    std::array<Die, 6> dice{};
    std::array<Held, 6> held{};
    bool bRollEnabled = false;
    bool bEndTurnEnabled = false;
};
