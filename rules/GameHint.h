#pragma once

#include "DiceRules.h"

#include <optional>
#include <vector>

class CGame;

// The best play of the dice a person has just rolled, as the expert computer
// would make it: the dice to keep, then bank or roll the rest.
struct GameHint
{
    // What the play is best for: the most points the turn can expect, or, on
    // the round's last turn once a rival has reached the goal, the best
    // chance of finishing above everyone.
    enum class Aim { Points, Win };

    FaceCounts keep;               // how many dice of each face to keep
    std::vector<int> keptValues;   // the kept dice's values, lowest first
    std::vector<int> rolledValues; // the values of the dice in play, lowest first
    bool bBank = false;
    int nDiceToRoll = 0; // when rolling on: six once every die is kept
    int nBankPoints = 0; // the turn's points with the kept dice
    Aim aim = Aim::Points;
    double dValue = 0; // the turn's expected points, or the chance of winning

    // None unless a person is in turn and may pick from the dice in play.
    static std::optional<GameHint> For(const CGame& game);
};
