#pragma once

#include "TurnMove.h"

#include <cstdint>
#include <optional>
#include <string>

// A seat's move as it crosses the network: the row that moves, the number of
// moves the game has applied before it (so that a move sent twice, or one
// made on a game that has moved on, is told apart), and the TurnMove. The one
// place that knows how a TurnMove is written.
struct WireMove
{
    std::uint8_t nRow = 0;
    std::uint16_t nMoveNumber = 0;
    TurnMove move;

    std::string Encode() const;
    static std::optional<WireMove> Decode(const std::string& payload);
};
