#pragma once

#include <cstdint>

// The classic 15-bit linear congruential generator. Rolls must reproduce its
// sequence exactly, so it is written out rather than taken from a library.
class Rand15
{
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state = 1;
};
