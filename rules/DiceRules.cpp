#include "DiceRules.h"

FaceCounts FaceCounts::Of(std::span<const int> dice)
{
    FaceCounts counts;
    for (int v : dice) {
        if (v >= 1 && v <= 6)
            ++counts.c[static_cast<std::size_t>(v)];
        else
            ++counts.nInvalid;
    }
    return counts;
}

bool CDiceRules::IsThreePairs(const FaceCounts& counts)
{
    int pairs = 0;
    for (int f = 1; f <= 6; ++f) {
        if (counts.c[f] == 2)
            pairs += 1;
        else if (counts.c[f] == 4)
            pairs += 2;
    }
    return pairs == 3;
}

// The points of the combination six dice make, in one look at the counts;
// 0 when they make none. Fewer dice are never one, and are told apart at once.
// Six dice that make none always show some face once (five and one, four and
// two singles, a triple, a pair and a single, ...), unless all six are singles.
int CDiceRules::SpecialCombinationScore(const FaceCounts& counts)
{
    if (counts.Total() != 6)
        return 0;
    // Which numbers of dice the faces show, as bits (bit k: some face shows k
    // dice; six dice show none more than six times), gathered without a branch
    // per face: the faces of a roll are not predictable.
    unsigned shown = 0;
    for (std::size_t f = 1; f <= 6; ++f)
        shown |= 1u << counts.c[f];
    if ((shown & (1u << 6)) != 0)
        return 10000;
    if ((shown & (1u << 1)) != 0)
        return shown == (1u << 1) ? 2000 : 0; // six singles are the straight
    // What is left: two triples, or three pairs (a pair may be four of a kind).
    return (shown & (1u << 3)) != 0 ? 3000 : 2000;
}

bool CDiceRules::IsSpecialCombination(const FaceCounts& counts)
{
    return SpecialCombinationScore(counts) != 0;
}

int CDiceRules::ScoreDice(const FaceCounts& counts)
{
    if (const int nSpecial = SpecialCombinationScore(counts))
        return nSpecial;
    return OrdinaryPoints(counts);
}

DiceWorth CDiceRules::Worth(const FaceCounts& counts)
{
    if (const int nSpecial = SpecialCombinationScore(counts))
        return {nSpecial, true};
    return {OrdinaryPoints(counts), OnlyOnesFivesAndTriples(counts)};
}

int CDiceRules::OrdinaryPoints(const FaceCounts& counts)
{
    int points = 0;
    for (int f = 1; f <= 6; ++f)
        points += counts.c[f] >= 3 ? kTripleValue[f] : 0;
    // Ones and fives beyond a triple still count singly.
    const int c1 = counts.c[1];
    const int c5 = counts.c[5];
    points += 100 * (c1 < 3 ? c1 : c1 - 3);
    points += 50 * (c5 < 3 ? c5 : c5 - 3);
    return points;
}

bool CDiceRules::OnlyOnesFivesAndTriples(const FaceCounts& counts)
{
    // Asked of every roll and pick: tested with & and |, which do not branch.
    bool bOther = false;
    for (std::size_t f : {2, 3, 4, 6})
        bOther |= (counts.c[f] != 0) & (counts.c[f] != 3);
    return !bOther;
}

bool CDiceRules::IsValidSelection(const FaceCounts& counts)
{
    if (counts.Total() == 0)
        return false;
    return AllDiceScore(counts);
}

bool CDiceRules::HasScoringDice(const FaceCounts& counts)
{
    if (counts.c[1] > 0 || counts.c[5] > 0)
        return true;
    for (int f = 1; f <= 6; ++f)
        if (counts.c[f] >= 3)
            return true;
    return IsThreePairs(counts);
}

bool CDiceRules::AllDiceScore(const FaceCounts& counts)
{
    return IsSpecialCombination(counts) || OnlyOnesFivesAndTriples(counts);
}
