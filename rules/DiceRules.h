#pragma once

#include <array>
#include <cstdint>
#include <span>

// How many dice of a set show each face; dice with a value outside 1..6 are
// counted apart, so that callers can report them and score the rest.
struct FaceCounts
{
    std::array<int, 7> c{}; // c[1]..c[6]; c[0] unused
    int nInvalid = 0;

    static FaceCounts Of(std::span<const int> dice);
    // The count a die of this face goes into: c[face], or the dice out of 1..6.
    int Of(int face) const { return face >= 1 && face <= 6 ? c[static_cast<std::size_t>(face)] : nInvalid; }
    int& Of(int face) { return face >= 1 && face <= 6 ? c[static_cast<std::size_t>(face)] : nInvalid; }
    int Total() const { return c[1] + c[2] + c[3] + c[4] + c[5] + c[6]; }
};

// What a set of dice makes, as the rules score it.
struct DiceWorth
{
    int nPoints = 0;
    bool bAllScore = false; // every die of the set scores (so does a set of none)
    // As a pick to set aside: some dice, and each of them scores; such dice
    // always make points.
    bool IsValidSelection() const { return bAllScore && nPoints > 0; }
};

// The scoring rules, as pure functions of the face counts of a set of dice.
class CDiceRules
{
public:
    static int ScoreDice(const FaceCounts& counts);
    // ScoreDice and AllDiceScore together, for one look at the six-dice combinations.
    static DiceWorth Worth(const FaceCounts& counts);
    static bool IsValidSelection(const FaceCounts& counts);
    static bool HasScoringDice(const FaceCounts& counts);
    static bool AllDiceScore(const FaceCounts& counts);

    // The combinations that need all six dice.
    static bool IsThreePairs(const FaceCounts& counts);
    static bool IsSpecialCombination(const FaceCounts& counts);

    // Each set of at most six dice as a number from 0 to kSets - 1, or -1 for
    // more than six dice, for tables of what every set is worth.
    static int SetNumber(const FaceCounts& counts);
    // The same of dice counted as they come: each die adds PackedDie(face),
    // three bits a face, faces 1 to 3 from bit 0 and 4 to 6 from bit 16.
    static constexpr std::uint32_t PackedDie(int face)
    {
        return face <= 3 ? 1u << (3 * (face - 1)) : 1u << (16 + 3 * (face - 4));
    }
    static int SetNumberOfPacked(std::uint32_t packed);
    static constexpr int kSets = 924;

    static constexpr int kTripleValue[7] = {0, 1000, 200, 300, 400, 500, 600};
    // Every score the dice give, and so every total, is a multiple of this.
    static constexpr int kPointStep = 50;

private:
    static DiceWorth WorthOf(const FaceCounts& counts);
    static int SpecialCombinationScore(const FaceCounts& counts);
    // The triples, and the ones and fives beyond them, of dice that make no six-dice combination.
    static int OrdinaryPoints(const FaceCounts& counts);
    static bool OnlyOnesFivesAndTriples(const FaceCounts& counts);
};
