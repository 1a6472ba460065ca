#pragma once

#include "SeedSource.h"

#include <cstdint>

// SplitMix64; each roll takes the low 32 bits of the next output. Started
// from (run seed << 32) | game index, so any single game can be replayed.
class SplitMixSeeds : public ISeedSource
{
public:
    explicit SplitMixSeeds(std::uint64_t state) : m_state(state) {}
    void Restart(std::uint64_t state) { m_state = state; }

    std::uint64_t Next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint32_t NextSeed() override { return static_cast<std::uint32_t>(Next()); }

private:
    std::uint64_t m_state;
};
