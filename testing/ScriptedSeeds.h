#pragma once

#include "DiceRoll.h"
#include "SeedSource.h"

#include <deque>
#include <vector>

// Hands out queued seeds; with the queue empty, a fixed seed. SeedFor finds a
// seed whose roll gives the wanted values, so tests roll through the real
// generator and the spin's draws.
class ScriptedSeeds : public ISeedSource
{
public:
    std::uint32_t NextSeed() override
    {
        ++m_nUsed;
        if (m_seeds.empty())
            return 12345u + static_cast<std::uint32_t>(m_nUsed);
        const std::uint32_t s = m_seeds.front();
        m_seeds.pop_front();
        return s;
    }

    void Push(std::uint32_t seed) { m_seeds.push_back(seed); }
    void PushRoll(const std::vector<int>& values) { Push(SeedFor(values)); }
    int Used() const { return m_nUsed; }

    // The values that a roll of nDice dice in play, slots 0 up, gets from this
    // seed: the last frame of each die's spin.
    static std::vector<int> RollOf(std::uint32_t seed, std::size_t nDice)
    {
        RollSpin spin{seed, {}};
        for (std::size_t i = 0; i < nDice; ++i)
            spin.inPlay[i] = true;
        const auto frames = CDiceRoll::FramesOf(spin);
        std::vector<int> out;
        for (std::size_t i = 0; i < nDice; ++i)
            out.push_back(frames[i].back());
        return out;
    }

    static std::uint32_t SeedFor(const std::vector<int>& values)
    {
        for (std::uint32_t s = 0;; ++s)
            if (RollOf(s, values.size()) == values)
                return s;
    }

private:
    std::deque<std::uint32_t> m_seeds;
    int m_nUsed = 0;
};
