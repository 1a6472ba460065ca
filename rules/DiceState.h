#pragma once

#include "DiceRules.h"

#include <span>

// The dice of a turn as the rules keep them: how many are in play, how many
// of each face they show and how many of those are picked, how many are set
// aside, and whether the dice, Roll and End Turn are open to the player.
struct DiceState
{
    int nInPlay = 0;
    FaceCounts inPlay; // the faces once rolled or laid out; none while the dice wait for their roll
    FaceCounts picked;
    int nHeld = 0;
    bool bDiceEnabled = false;
    bool bRollEnabled = false;
    bool bEndTurnEnabled = false;
};

// What has just changed of the dice, for a display that places them: which
// die shows where follows from these changes in the order they come.
struct DiceChange
{
    enum class Kind {
        Controls, // only what is open to the player, or nothing: the dice as they were
        Pick,     // a die of this face picked, or put back
        SetAside, // the picked dice go to the held dice, the rest close up
        Renew,    // all six back in play, none held
        Reset,    // a turn's start: all six in play, none picked or held
        LaidOut,  // these faces in play, those held, none picked
    };

    Kind kind = Kind::Controls;
    int face = 0;
    bool bSelected = false;
    std::span<const int> faces; // LaidOut: the dice in play, in their order
    std::span<const int> held;  // LaidOut: the dice set aside, in their order
};
