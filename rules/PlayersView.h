#pragma once

#include <span>

class Player;

// The player list as the game keeps it: the line-up's players in row order,
// each with its score, and the row the list marks (the player in turn, the
// winner once the game is won, none between games).
struct PlayersView
{
    std::span<Player* const> rows;
    int nMarkedRow = -1;
};
