#pragma once

#include <array>
#include <cstdint>

namespace rand15 {

inline constexpr std::uint32_t kMultiplier = 214013u;
inline constexpr std::uint32_t kIncrement = 2531011u;
inline constexpr int kMaxJump = 64;

// n steps composed into one: s -> s * multiplier + increment (mod 2^32).
struct Jump
{
    std::uint32_t multiplier;
    std::uint32_t increment;
};

constexpr std::array<Jump, kMaxJump + 1> MakeJumps()
{
    std::array<Jump, kMaxJump + 1> jumps{};
    jumps[0] = {1u, 0u};
    for (std::size_t n = 1; n <= kMaxJump; ++n)
        jumps[n] = {jumps[n - 1].multiplier * kMultiplier, jumps[n - 1].increment * kMultiplier + kIncrement};
    return jumps;
}

inline constexpr std::array<Jump, kMaxJump + 1> kJumps = MakeJumps();

} // namespace rand15

// The classic 15-bit linear congruential generator. Rolls must reproduce its
// sequence exactly, so it is written out rather than taken from a library.
class Rand15
{
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * rand15::kMultiplier + rand15::kIncrement;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }
    // The draw after n discarded ones (n from 0 to 63), at the cost of one.
    int NextAfter(int n)
    {
        const rand15::Jump& j = rand15::kJumps[static_cast<std::size_t>(n + 1)];
        m_state = m_state * j.multiplier + j.increment;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state = 1;
};
