#pragma once

class ISeatController;
class Player;

// Where the moves of every row come from when a game is played across
// computers: the host hands in its network seats and computers, a copy that
// follows the host hands in the host's stream of moves. Asked once per turn.
class ISeatSource
{
public:
    virtual ~ISeatSource() = default;
    virtual const ISeatController& ControllerOf(int row, const Player& player) = 0;
};
