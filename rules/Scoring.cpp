/*
 * Scores sets of dice under one rule set. The constructor runs WorthOf over every set of up to six
 * dice and stores the results by set number, so that later questions are table lookups. WorthOf
 * adds up KindWorth face by face and weighs the sum against CombinationScore. For hands out one
 * shared scoring per rule set.
 */
#include "Scoring.h"

#include "RuleSetText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr int kMostDice = 6;

int SingleValue(int face)
{
    return face == 1 ? 100 : face == 5 ? 50 : 0;
}

} // namespace

CScoring::CScoring(const RuleSet& rules) : m_rules(rules), m_arrWorth(CDiceRules::kSets)
{
    FaceCounts set;
    // Chooses a count for face f from the nLeft dice still free, then recurses to the next face;
    // past face 6 the set is complete. This visits 924 sets, the empty one included. The lambda
    // receives itself as self because it cannot name itself.
    auto visit = [&](auto& self, std::size_t f, int nLeft) -> void {
        if (f > 6) {
            m_arrWorth[static_cast<std::size_t>(CDiceRules::SetNumber(set))] = WorthOf(set);
            return;
        }
        for (int c = 0; c <= nLeft; ++c) {
            set.c[f] = c;
            self(self, f + 1, nLeft - c);
        }
        set.c[f] = 0;
    };
    visit(visit, 1, kMostDice);
}

const CScoring& CScoring::Default()
{
    static const CScoring s_default{RuleSet{}};
    return s_default;
}

const CScoring& CScoring::For(const RuleSet& rules)
{
    if (rules == RuleSet{})
        return Default();
    static std::mutex s_mutex;
    static std::map<std::string, std::unique_ptr<const CScoring>> s_made;
    const std::lock_guard lock(s_mutex);
    // A new key inserts a null pointer, filled below while the lock is still held, so threads
    // asking for the same rules get the same object. Entries are not removed, so the reference
    // stays valid and its address identifies the rule set.
    std::unique_ptr<const CScoring>& pMade = s_made[RuleSetText::Format(rules)];
    if (!pMade)
        pMade = std::make_unique<const CScoring>(rules);
    return *pMade;
}

bool CScoring::HasScoringDice(const FaceCounts& counts) const
{
    if (counts.c[1] > 0 || counts.c[5] > 0)
        return true;
    for (std::size_t f = 1; f <= 6; ++f)
        if (counts.c[f] >= 3)
            return true;
    // Needed for a roll such as 2 2 3 3 4 4, which has no one, five or triple but makes three
    // pairs.
    return CombinationScore(counts) > 0;
}

// The combinations of all six dice; 0 for six dice that make none, or fewer.
int CScoring::CombinationScore(const FaceCounts& counts) const
{
    if (counts.Total() != kMostDice)
        return 0;
    int nSingles = 0;
    int nPairs = 0;
    int nTriples = 0;
    for (std::size_t f = 1; f <= 6; ++f) {
        const int c = counts.c[f];
        if (c == 6)
            return m_rules.nSixOfAKind;
        nSingles += c == 1 ? 1 : 0;
        nPairs += c == 2 ? 1 : c == 4 ? 2 : 0; // four of a kind counts as two pairs
        nTriples += c == 3 ? 1 : 0;
    }
    if (nSingles == kMostDice)
        return m_rules.nStraight;
    if (nTriples == 2)
        return m_rules.nTwoTriples;
    return nPairs == 3 ? m_rules.nThreePairs : 0;
}

DiceWorth CScoring::KindWorth(int face, int n) const
{
    const int nSingle = SingleValue(face);
    // Zero dice count as all scoring, so that a face not present does not spoil WorthOf's answer.
    // Two fives give 100 and true, two threes 0 and false.
    if (n < 3)
        return {nSingle * n, nSingle > 0 || n == 0};
    const int nTriple = CDiceRules::kTripleValue[face];
    // The dice beyond the triple, counted singly, as a player may always count them.
    const int nWithSingles = nTriple + nSingle * (n - 3);
    switch (m_rules.manyOfAKind) {
    case ManyOfAKind::AddSingles:
        return {nWithSingles, nSingle > 0 || n == 3};
    case ManyOfAKind::DoubleTriple:
        // Doubles once for each die past the third, so five of a kind is worth four times the
        // triple.
        return {nTriple << (n - 3), true};
    case ManyOfAKind::FixedValues:
        break;
    }
    const int nFixed = n == 3   ? nTriple
                       : n == 4 ? m_rules.nFourOfAKind
                       : n == 5 ? m_rules.nFiveOfAKind
                                : m_rules.nSixOfAKind;
    // The fixed value may be set below the triple plus its singles, so the larger one counts.
    return {std::max(nFixed, nWithSingles), true};
}

// A set that makes a six-dice combination scores whichever way counts more.
DiceWorth CScoring::WorthOf(const FaceCounts& counts) const
{
    DiceWorth worth{0, true};
    for (int f = 1; f <= 6; ++f) {
        const DiceWorth kind = KindWorth(f, counts.c[static_cast<std::size_t>(f)]);
        worth.nPoints += kind.nPoints;
        worth.bAllScore = worth.bAllScore && kind.bAllScore;
    }
    // The sum by face competes only if every die scores in it. For 1 1 2 2 3 3 it is 200, but the
    // twos and threes score nothing, so the three-pairs value stands even if it is lower.
    if (const int nCombination = CombinationScore(counts))
        return {std::max(nCombination, worth.bAllScore ? worth.nPoints : 0), true};
    return worth;
}
