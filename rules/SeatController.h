#pragma once

#include "TurnMove.h"

#include <optional>

class CGame;

// Where a seat's moves come from: the computer's strategy, or a person at this
// window. The game asks at each tick while it awaits the seat's move; the move
// is checked by the same rules whoever made it.
class ISeatController
{
public:
    virtual ~ISeatController() = default;
    // The move for the dice on the table, or none yet: a person picks dice at
    // the window and moves with Roll or End Turn.
    virtual std::optional<TurnMove> MoveFor(const CGame& game) const = 0;
};
