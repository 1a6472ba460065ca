/*
 * Turns steps of the host's stream into wire frames and back, with a payload layout for each type.
 * A start or a seed carries one 32-bit number, a move its own encoding, and the other types go out
 * with an empty payload.
 */
#include "StreamItem.h"

#include "Payload.h"

std::string StreamItem::Frame() const
{
    switch (type) {
    case Wire::Type::GameStart:
    case Wire::Type::Seed:
        return Wire::Frame(type, CPayload().Put32(nValue).Bytes());
    case Wire::Type::Move:
        return Wire::Frame(type, move.Encode());
    default:
        return Wire::Frame(type, {});
    }
}

std::optional<StreamItem> StreamItem::From(const Wire::Message& message)
{
    StreamItem item;
    item.type = message.type;
    switch (message.type) {
    case Wire::Type::GameStart:
    case Wire::Type::Seed: {
        CPayload payload(message.payload);
        const auto value = payload.Get32();
        // AtEnd is false after a failed read as well as with bytes left over, so past this check
        // value holds a number: 3 or 5 bytes are refused, 4 are taken.
        if (!payload.AtEnd())
            return std::nullopt;
        item.nValue = *value;
        return item;
    }
    case Wire::Type::Move: {
        const auto move = WireMove::Decode(message.payload);
        if (!move)
            return std::nullopt;
        item.move = *move;
        return item;
    }
    case Wire::Type::GameEnd:
    case Wire::Type::Finish:
        return message.payload.empty() ? std::optional(item) : std::nullopt;
    default:
        return std::nullopt;
    }
}
