#pragma once

#include "NetworkPlay.h"
#include "RuleSet.h"

class CGame;

// The player's own seats and rules, kept while the window's game is played
// on the network with the host's, and put back after it. The seat records
// stay the same objects: the game and the player list point at them.
class CLocalLineUp
{
public:
    static INetworkWindow::SeatWords WordsOf(const CGame& game);
    // Keeps the player's, then seats the game with these words under the game's own rules.
    void Replace(CGame& game, const INetworkWindow::SeatWords& seats);
    void Restore(CGame& game) const;
    // The player's rules changed meanwhile.
    void KeepRules(const RuleSet& rules) { m_rules = rules; }

private:
    static void Seat(CGame& game, const INetworkWindow::SeatWords& seats);

    INetworkWindow::SeatWords m_seats;
    RuleSet m_rules;
};
