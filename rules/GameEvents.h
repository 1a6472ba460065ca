#pragma once

// Optional listener for what happens in a game, for tools that record games
// (the simulator's statistics and trace). The window has no need of it.
class IGameEvents
{
public:
    virtual ~IGameEvents() = default;
    // After the dice in play have taken their new values; bScores when any of them scores.
    virtual void Rolled(bool /*bScores*/) {}
    // After EndTurn has set the commentator, before the turn is reset.
    virtual void TurnEnded(bool /*bBank*/, bool /*bBanked*/) {}
};
