#pragma once

#include "PlayerSeats.h"

#include <QString>

#include <array>
#include <string>

class CGame;
class ISeatSource;
class ISeedSource;

// A network game played on the window's game: where every row's moves and
// every roll's seed come from, and where the person's own Roll and End Turn
// go when the host, not this window, plays them.
class INetworkPlay
{
public:
    virtual ~INetworkPlay() = default;
    virtual ISeatSource& Seats() = 0;
    virtual ISeedSource& Seeds() = 0;
    // The game's next step (a tick, the end of a pause) finds what it takes
    // from the network; otherwise the window waits for NetworkStepDue.
    virtual bool CanStep(const CGame& game) const = 0;
    // The person pressed Roll or End Turn: true when the move went to the
    // host, to come back as the host plays it; false for the game to play it.
    virtual bool TakeOwnMove(const CGame& game, bool bBank) = 0;
    // The player ends the network game here; the window goes back to its own.
    virtual void Leave() = 0;
};

// What a network game asks of the game window.
class INetworkWindow
{
public:
    using SeatWords = std::array<std::string, PlayerSeats::kSeatCount>;

    virtual ~INetworkWindow() = default;
    virtual const CGame& Game() const = 0;
    // The seats as Select Players has them, and the name this copy joins with.
    virtual SeatWords LocalSeats() const = 0;
    virtual std::string PlayerName() const = 0;
    // The window's game is played on the network from now on, with these seats
    // (stored values) and the game's own rules; the player's seats and rules
    // wait. A copy of a game hosted elsewhere keeps no high scores.
    virtual void PlayOnNetwork(INetworkPlay& play, const SeatWords& seats, bool bKeepsHighScores) = 0;
    virtual void StartNetworkGame() = 0;
    // More has come in: a step that waited for it goes on.
    virtual void NetworkStepDue() = 0;
    // Back to a game at this window, the player's seats and rules again; the
    // reason, when there is one, is told over the window.
    virtual void EndNetworkPlay(const QString& strWhy) = 0;
    // A line for the commentator: what the network game waits for.
    virtual void ShowNetworkNotice(const QString& strLine) = 0;
    virtual bool IsPlayingOnNetwork() const = 0;
};
