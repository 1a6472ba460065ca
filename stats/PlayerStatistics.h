#pragma once

#include "GameSummary.h"
#include "PlayerTotals.h"

#include <cstddef>
#include <string>
#include <vector>

// Every player's totals, in the order they first played.
class PlayerStatistics
{
public:
    // Bounds that keep the stored file small, and that its reader holds it to: a seat
    // beyond them is not counted, and a longer skill word is not kept.
    static constexpr std::size_t kMostPlayers = 2000;
    static constexpr std::size_t kLongestName = 256;
    static constexpr std::size_t kLongestSkill = 64;

    PlayerStatistics() = default;
    explicit PlayerStatistics(std::vector<PlayerTotals> players) : m_players(std::move(players)) {}

    // Counts a game for every seat of its line-up; a game without a turn played counts
    // for nobody. Returns the names of the new players left out for want of room.
    std::vector<std::string> Add(const GameSummary& game);
    void Clear() { m_players.clear(); }

    const std::vector<PlayerTotals>& Players() const { return m_players; }
    // The player of that name and kind, or nullptr.
    const PlayerTotals* Find(const std::string& strName, bool bComputer) const;

    bool operator==(const PlayerStatistics&) const = default;

private:
    int IndexOf(const std::string& strName, bool bComputer) const;
    static constexpr int kNameTooLong = -1;
    static constexpr int kNoRoom = -2;
    // The seat's player, kNameTooLong, or kNoRoom for a new player when kMostPlayers are kept.
    int IndexOrAdd(const GameSummary::Seat& seat);

    std::vector<PlayerTotals> m_players;
};
