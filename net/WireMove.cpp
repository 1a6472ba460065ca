/*
 * Writes a move as ten bytes (row, two-byte move number, six face counts, bank flag) and reads it
 * back, refusing values out of range. Whether the game allows the move is not looked at here.
 */
#include "WireMove.h"

#include "Payload.h"

#include <algorithm>

namespace {
constexpr int kFaces = 6;
constexpr int kMostDice = 6;
constexpr std::uint8_t kRollOn = 0;
constexpr std::uint8_t kBank = 1;
constexpr std::uint8_t kMostRows = 6;
} // namespace

std::string WireMove::Encode() const
{
    CPayload payload;
    payload.Put8(nRow).Put16(nMoveNumber);
    // The clamp keeps each count within 0 to 6 but not their sum: two faces of 4 are written as
    // they are, and Decode then refuses the 8 dice.
    for (std::size_t face = 1; face <= kFaces; ++face)
        payload.Put8(static_cast<std::uint8_t>(std::clamp(move.setAside.c[face], 0, kMostDice)));
    payload.Put8(move.bBank ? kBank : kRollOn);
    return payload.Bytes();
}

std::optional<WireMove> WireMove::Decode(const std::string& bytes)
{
    CPayload payload(bytes);
    const auto row = payload.Get8();
    const auto number = payload.Get16();
    WireMove wire;
    int nDice = 0;
    for (std::size_t face = 1; face <= kFaces; ++face) {
        const auto count = payload.Get8();
        wire.move.setAside.c[face] = *count;
        nDice += *count;
    }
    const auto bank = payload.Get8();
    if (!payload.AtEnd() || *row >= kMostRows || nDice > kMostDice || *bank > kBank)
        return std::nullopt;
    wire.nRow = *row;
    wire.nMoveNumber = *number;
    wire.move.bBank = *bank == kBank;
    return wire;
}
