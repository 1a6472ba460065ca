#pragma once

#include "GameDiscovery.h"

#include <QByteArrayList>

#include <optional>

// A game's announcement as the strings of its DNS-SD text record:
// "txtvers=1", "player=NAME", "seats=N", "proto=V".
namespace ServiceRecord {

inline constexpr char kServiceType[] = "_tumbler._tcp";
inline constexpr int kMaxStringLength = 255; // one string of a DNS text record

QByteArrayList Encode(const GameAnnouncement& announcement);
// Nothing unless the record names a player and a count of seats that can be;
// keys it does not know are passed over, a repeated key is refused.
std::optional<GameAnnouncement> Decode(const QByteArrayList& strings);

} // namespace ServiceRecord
