#pragma once

#include "WireFormat.h"
#include "WireMove.h"

#include <cstdint>
#include <optional>

// One step of the host's stream as a copy follows it: a game's start (its
// number), a roll's seed, a move as applied, a game's end, the last game over.
struct StreamItem
{
    Wire::Type type = Wire::Type::Seed;
    std::uint32_t nValue = 0; // the game's number, or the seed
    WireMove move;

    std::string Frame() const;
    // None for a message that is not a step of the stream, or is malformed.
    static std::optional<StreamItem> From(const Wire::Message& message);
};
