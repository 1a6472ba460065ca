#pragma once

#include <memory>
#include <string>

class CGame;

// Where the computer stands once it has picked its dice.
struct ComputerPosition
{
    int nUnselected = 0;    // dice in play it did not pick
    int nWithSelection = 0; // the turn's points with the picked dice
    bool bThreat = false;   // a rival is close to winning
};

// How the computer goes on: roll the dice it did not pick, or first add
// every scoring die and then roll the rest or bank.
enum class ComputerMove { RollOn, KeepAllAndRoll, KeepAllAndBank };

// One skill's judgement. The dice it picks, the must-bank rule and a winning
// bank are the same for every skill; what it weighs after that is its own.
class IComputerStrategy
{
public:
    virtual ~IComputerStrategy() = default;
    virtual ComputerMove Decide(const CGame& game, const ComputerPosition& position) const = 0;
};

// The strategy of a skill word; any word it does not know plays as NORMAL.
std::unique_ptr<IComputerStrategy> MakeComputerStrategy(const std::string& strSkill);
