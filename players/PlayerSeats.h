#pragma once

#include "Player.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class IProfile;

// The six seats, seat 1 first. The records are made once and stay the same
// objects for the life of the seats: the rest of the game keeps pointers to them.
class PlayerSeats
{
public:
    static constexpr int kSeatCount = 6;

    // Value name and default of each seat's stored string, seat 1 first.
    static const std::array<const char*, kSeatCount> kValueNames;
    static const std::array<const char*, kSeatCount> kDefaults;

    PlayerSeats() = default;
    PlayerSeats(const PlayerSeats&) = delete;
    PlayerSeats& operator=(const PlayerSeats&) = delete;
    ~PlayerSeats();

    // Parses one stored value "name;type;skill" and appends a new seat.
    void AddPlayer(const std::string& s);
    static std::string MakePlayerString(const Player* p);

    void LoadPlayers(IProfile& profile);
    void SavePlayers(IProfile& profile) const;

    int GetSize() const { return static_cast<int>(m_players.size()); }
    Player* GetAt(int i) const { return m_players[static_cast<std::size_t>(i)].get(); }
    int SeatOf(const Player* p) const; // 0-based, or -1
    // The line-up. A game that is not hosted leaves a Network seat out, as
    // if it were Inactive: nobody could play it.
    std::vector<Player*> ActivePlayers(bool bHosted = false) const;

private:
    std::vector<std::unique_ptr<Player>> m_players;
};
