#pragma once

#include "DiceRules.h"
#include "Scoring.h"

#include <array>
#include <cstdint>
#include <vector>

// One distinct roll of some dice (order does not matter), with what the
// scoring rules let a player set aside from it.
struct RollOutcome
{
    static constexpr int kNone = -1;

    std::uint32_t nFaces = 0; // the face counts, three bits a face
    double dChance = 0;
    int nBest = 0;          // the best points of any valid selection; 0 for a bust
    bool bBust = false;     // nothing scores: the turn is lost
    bool bAllScore = false; // every die of the roll scores
    // [n]: the best points of a valid selection of exactly n dice (kNone where
    // there is none), and the faces of one such selection, packed as nFaces.
    std::array<int, 7> nBestOf{};
    std::array<std::uint32_t, 7> nKeepOf{};
};

// Every distinct roll of one to six dice with its multinomial chance, as a
// scoring scores it.
class CRollOutcomes
{
public:
    explicit CRollOutcomes(const CScoring& scoring = CScoring::Default());

    const std::vector<RollOutcome>& Of(int nDice) const { return m_arrByDice[Index(nDice)]; }
    // The roll with these face counts among the rolls of their number of dice.
    const RollOutcome* Find(const FaceCounts& counts) const;
    double BustChance(int nDice) const { return m_dBust[Index(nDice)]; }
    // The mean of the best points a roll offers, a bust counting 0.
    double MeanBest(int nDice) const { return m_dMeanBest[Index(nDice)]; }

    static std::uint32_t Pack(const FaceCounts& counts);
    static FaceCounts Unpack(std::uint32_t nFaces);

private:
    static std::size_t Index(int nDice) { return static_cast<std::size_t>(nDice - 1); }
    void Add(const CScoring& scoring, const FaceCounts& counts, double dChance);

    std::array<std::vector<RollOutcome>, 6> m_arrByDice;
    std::array<double, 6> m_dBust{};
    std::array<double, 6> m_dMeanBest{};
};
