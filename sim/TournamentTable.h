#pragma once

#include "Game.h"
#include "MemoryProfile.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "SimTotals.h"
#include "SplitMixSeeds.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// A game that has not ended after as many steps as a game of its goal could
// ever need: under such rules these seats may never reach the goal.
class GameOutlasted : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One worker's table: a game with a window that shows nothing, played again
// for each game of the run, as the game window starts each New Game on the
// same game. Every game starts from its own seeds, so the table it is played
// on never changes its rolls.
class TournamentTable
{
public:
    TournamentTable(const MemoryProfile& seats, std::uint32_t runSeed, const RuleSet& rules = RuleSet{});
    TournamentTable(const TournamentTable&) = delete;
    TournamentTable& operator=(const TournamentTable&) = delete;

    // Plays game g (0-based) to its end; adds to totals, and to trace if given.
    // Throws GameOutlasted for a game that does not end.
    void Play(std::uint64_t g, SimTotals& totals, std::string* pTrace);

private:
    std::uint32_t m_runSeed;
    long m_nMostTicks; // of a game, more for a higher goal
    NullGameWindow m_window;
    SplitMixSeeds m_seeds;
    NullDataFile m_scores;
    MemoryProfile m_seats; // the line-up the game loads its seats from
    CGame m_game;
};
