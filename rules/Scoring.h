#pragma once

#include "DiceRules.h"
#include "RuleSet.h"

#include <vector>

// What dice are worth under one rule set: the six-dice combinations at the
// rule set's values, triples, and four or five of a kind as its rules count
// them. Every set of at most six dice is scored once, when the scoring is
// made; For keeps one scoring per rule set for the life of the program.
class CScoring
{
public:
    explicit CScoring(const RuleSet& rules);

    // The scoring of these rules, made at the first question and kept.
    static const CScoring& For(const RuleSet& rules);
    // The game's own rules, as CDiceRules scores them.
    static const CScoring& Default();

    const RuleSet& Rules() const { return m_rules; }

    DiceWorth Worth(const FaceCounts& counts) const
    {
        const int n = CDiceRules::SetNumber(counts);
        return n >= 0 ? m_arrWorth[static_cast<std::size_t>(n)] : WorthOf(counts);
    }
    // The worth of the set of this number (CDiceRules::SetNumber).
    DiceWorth WorthOfSet(int nSet) const { return m_arrWorth[static_cast<std::size_t>(nSet)]; }
    int ScoreDice(const FaceCounts& counts) const { return Worth(counts).nPoints; }
    bool IsValidSelection(const FaceCounts& counts) const { return Worth(counts).IsValidSelection(); }
    bool AllDiceScore(const FaceCounts& counts) const { return Worth(counts).bAllScore; }
    // Some of the dice make a valid selection.
    bool HasScoringDice(const FaceCounts& counts) const;
    // Every die of a face shown three times or more scores with its triple.
    bool ScoresWholeKind() const { return m_rules.manyOfAKind != ManyOfAKind::AddSingles; }

private:
    DiceWorth WorthOf(const FaceCounts& counts) const;
    int CombinationScore(const FaceCounts& counts) const;
    // The points of n dice of one face, and whether each of them scores.
    DiceWorth KindWorth(int face, int n) const;

    RuleSet m_rules;
    std::vector<DiceWorth> m_arrWorth;
};
