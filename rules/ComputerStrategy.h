#pragma once

#include "DiceRules.h"
#include "Player.h"

#include <memory>
#include <optional>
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

// A whole move a skill makes by itself: how many dice of each face to set
// aside, then bank or roll the rest.
struct ComputerChoice
{
    FaceCounts setAside;
    bool bBank = false;
};

// One skill's judgement. A winning bank is the same for every skill. A skill
// either makes its whole move by itself (Choose), or leaves the pick of dice
// and the must-bank rule to the common play and weighs only what follows.
class IComputerStrategy
{
public:
    virtual ~IComputerStrategy() = default;
    // The move for the dice just rolled, or none to play the common pick;
    // asked only of a skill that says it makes moves of its own.
    virtual bool MakesOwnMoves() const { return false; }
    virtual std::optional<ComputerChoice> Choose(const CGame& /*game*/) const { return std::nullopt; }
    virtual ComputerMove Decide(const CGame& game, const ComputerPosition& position) const = 0;
};

// The skill a seat's word plays as: the word itself for a skill the computer knows,
// NORMAL for any other word, which is how the statistics then record it.
std::string SkillPlayedAs(const std::string& strSkill);

// The strategy of a skill.
std::unique_ptr<IComputerStrategy> MakeComputerStrategy(Skill skill);
