#pragma once

#include "MemoryProfile.h"
#include "RuleSet.h"
#include "SimTotals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

// Plays a run of computer-only games on worker threads. Every game has its
// own seed source, so results do not depend on the number of threads.
class TournamentTable;

class Tournament
{
public:
    Tournament(std::vector<std::string> skills, std::uint32_t seed, const RuleSet& rules = RuleSet{});

    // Plays game g (0-based) to its end; adds to totals, and to trace if given.
    void PlayGame(std::uint64_t g, SimTotals& totals, std::string* pTrace) const;
    // A table to play many games on, one after another, without setting each up.
    std::unique_ptr<TournamentTable> NewTable() const;

    // Plays games 0 to nGames-1. Trace lines, when wanted, go to *pTrace in game
    // order. progress(done) is called now and then from the calling thread.
    // The run ends early, with the totals so far, once stop is requested or the
    // trace stream fails: the workers take no further games.
    SimTotals Run(std::uint64_t nGames, unsigned nThreads, std::ostream* pTrace,
                  const std::function<void(std::uint64_t)>& progress, std::stop_token stop = {}) const;

    static std::string SeatString(int seat, const std::string& skill);

private:
    SimTotals RunCounting(std::uint64_t nGames, unsigned nThreads, const std::function<void(std::uint64_t)>& progress,
                          const std::stop_token& stop) const;
    SimTotals RunTracing(std::uint64_t nGames, unsigned nThreads, std::ostream& trace,
                         const std::function<void(std::uint64_t)>& progress, const std::stop_token& stop) const;

    // A worker's table, made at its first chunk.
    void TableOf(std::unique_ptr<TournamentTable>& pTable) const;

    std::uint32_t m_seed;
    RuleSet m_rules;
    MemoryProfile m_seats; // read-only once built: the games never save their seats
};
