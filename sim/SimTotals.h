#pragma once

#include <array>
#include <cstdint>

// Counts gathered over simulated games; plain sums, so the order in which
// games finish never changes them.
struct SimTotals
{
    std::uint64_t nGames = 0;
    std::uint64_t nRounds = 0;
    std::uint64_t nTurns = 0;
    std::uint64_t nBanked = 0;
    std::uint64_t nBusts = 0;
    std::uint64_t nPointsBanked = 0;
    std::array<std::uint64_t, 6> wins{};      // by seat
    std::array<std::uint64_t, 6> rolls{};     // by number of dice rolled, 1 to 6
    std::array<std::uint64_t, 6> bustRolls{}; // the same, counting only rolls with nothing scoring

    void Add(const SimTotals& other)
    {
        nGames += other.nGames;
        nRounds += other.nRounds;
        nTurns += other.nTurns;
        nBanked += other.nBanked;
        nBusts += other.nBusts;
        nPointsBanked += other.nPointsBanked;
        for (std::size_t i = 0; i < 6; ++i) {
            wins[i] += other.wins[i];
            rolls[i] += other.rolls[i];
            bustRolls[i] += other.bustRolls[i];
        }
    }
};
