#pragma once

// How four and five of a kind score beyond their triple.
enum class ManyOfAKind {
    AddSingles,   // only a fourth or fifth 1 or 5 adds, as a single die
    DoubleTriple, // each die beyond three doubles the triple
    FixedValues,  // four and five of a kind score the rule set's own values
};

// The house rules a game is played by. The defaults are the game's own rules;
// every value is a multiple of the point step, and RuleSetText checks ranges.
struct RuleSet
{
    static constexpr int kPointStep = 50;

    int nGoal = 10000;
    int nMinimumBank = 350;
    int nEntryMinimum = 0; // the first bank of a player's game; 0 for none
    int nThreePairs = 2000;
    int nStraight = 2000;
    int nTwoTriples = 3000;
    int nSixOfAKind = 10000;
    ManyOfAKind manyOfAKind = ManyOfAKind::AddSingles;
    int nFourOfAKind = 1000; // with FixedValues
    int nFiveOfAKind = 2000; // with FixedValues
    bool bThirdRollRule = true;
    bool bFreshDice = true;    // six fresh dice once all six are set aside
    int nThreeBustPenalty = 0; // taken off at a third bust in a row; 0 for none

    bool operator==(const RuleSet&) const = default;
};
