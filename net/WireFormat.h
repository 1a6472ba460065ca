#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The frame every message travels in, in every version of the protocol:
//   'T' 'B' version type length(2 bytes, big-endian) payload(length bytes)
// A reader takes a frame of another version as such, so that a Refuse (whose
// payload is plain UTF-8 text in every version) can be read by any copy.
namespace Wire {

inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 6;
inline constexpr std::size_t kMaxPayload = 1024;
inline constexpr std::size_t kLongestName = 64; // a seat's name, in bytes
// A Hello's role, and a Welcome's row for a watcher.
inline constexpr std::uint8_t kRoleSeat = 1;
inline constexpr std::uint8_t kRoleWatch = 2;
inline constexpr std::uint8_t kWatching = 0xFF;

enum class Type : std::uint8_t {
    Refuse = 1,    // host -> peer: why it is not let in, in words; the host closes
    Hello = 2,     // peer -> host: role (1 a seat, 2 to watch), name
    Welcome = 3,   // host -> peer: the peer's row (-1 to watch), the six seats' stored words
    Ping = 4,      // both ways, every second: the link is alive
    GameStart = 5, // host -> peer: a game begins (its number)
    Seed = 6,      // host -> peer: the next roll's seed
    Move = 7,      // peer -> host: its seat's move; host -> peer: a move as applied
    GameEnd = 8,   // host -> peer: the game is over
    Finish = 9,    // host -> peer: every game is played; the peer may leave
    Notice = 10,   // host -> peer: a line for the commentator (a seat waited for, taken over)
};

struct Message
{
    std::uint8_t version = kVersion;
    Type type = Type::Ping;
    std::string payload;
};

// The whole frame of a message.
std::string Frame(Type type, const std::string& payload, std::uint8_t version = kVersion);

} // namespace Wire
