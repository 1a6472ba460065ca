#pragma once

#include <cstdint>
#include <string>

// One player's figures summed over every game counted: a player is a seat's name
// and whether a computer plays it, so a renamed seat is a new player and a
// computer of a person's name another one.
struct PlayerTotals
{
    // Above this, a count stops growing: far beyond any lifetime of games, and every
    // figure stays exact in a double.
    static constexpr std::int64_t kLargestCount = 1'000'000'000'000'000;

    std::string strName;
    bool bComputer = false;
    std::string strSkill; // of the last game counted, for a computer

    std::int64_t nGames = 0;    // every game with a turn played, finished or not
    std::int64_t nFinished = 0; // of those, the games played to a winner
    std::int64_t nWon = 0;
    std::int64_t nTurns = 0;
    std::int64_t nPoints = 0; // banked over all turns
    std::int64_t nBestTurn = 0;
    std::int64_t nHighestFinal = 0; // final scores come from finished games only
    std::int64_t nFinalSum = 0;
    std::int64_t nRolls = 0;
    std::int64_t nBusts = 0;

    // Shares in 0..1 and averages; 0 where nothing was counted yet.
    double WinShare() const { return Ratio(nWon, nFinished); }
    double PointsPerTurn() const { return Ratio(nPoints, nTurns); }
    double AverageFinal() const { return Ratio(nFinalSum, nFinished); }
    double BustShare() const { return Ratio(nBusts, nRolls); }

    bool operator==(const PlayerTotals&) const = default;

private:
    static double Ratio(std::int64_t nPart, std::int64_t nWhole)
    {
        return nWhole > 0 ? double(nPart) / double(nWhole) : 0.0;
    }
};
