#include "WireMove.h"

#include "Payload.h"

namespace {
constexpr unsigned kAllSlots = 0x3F;
constexpr std::uint8_t kRollOn = 0;
constexpr std::uint8_t kBank = 1;
constexpr std::uint8_t kMostRows = 6;
} // namespace

std::string WireMove::Encode() const
{
    CPayload payload;
    payload.Put8(nRow).Put16(nMoveNumber).Put8(static_cast<std::uint8_t>(move.nSetAsideSlots & kAllSlots));
    payload.Put8(move.bBank ? kBank : kRollOn);
    return payload.Bytes();
}

std::optional<WireMove> WireMove::Decode(const std::string& bytes)
{
    CPayload payload(bytes);
    const auto row = payload.Get8();
    const auto number = payload.Get16();
    const auto slots = payload.Get8();
    const auto bank = payload.Get8();
    if (!payload.AtEnd() || *row >= kMostRows || (*slots & ~kAllSlots) != 0 || *bank > kBank)
        return std::nullopt;
    WireMove wire;
    wire.nRow = *row;
    wire.nMoveNumber = *number;
    wire.move.nSetAsideSlots = *slots;
    wire.move.bBank = *bank == kBank;
    return wire;
}
