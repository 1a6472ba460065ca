/*
 * Tabulates every distinct roll of one to six dice with its chance and its best selections under
 * one scoring. The constructor enumerates the rolls, and Add runs the same enumeration over each
 * roll's dice to try every selection. The results are filed by number of dice and sorted by packed
 * faces, which is what lets Find search them by halving.
 */
#include "RollOutcomes.h"

#include <algorithm>

namespace {

// Three bits hold 0 to 7, enough for a count of six.
constexpr int kFaceBits = 3;

double Factorial(int n)
{
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// The chance of rolling exactly these face counts with their number of dice.
double MultinomialChance(const FaceCounts& counts)
{
    // Rolling 1, 1, 5 has 3!/(2! * 1!) = 3 orders out of 6^3 = 216, a chance of 1/72.
    const int n = counts.Total();
    double ways = Factorial(n);
    for (int f = 1; f <= 6; ++f)
        ways /= Factorial(counts.c[static_cast<std::size_t>(f)]);
    double outcomes = 1;
    for (int i = 0; i < n; ++i)
        outcomes *= 6;
    return ways / outcomes;
}

// Calls visit for every multiset of faces 1..6 whose counts stay within limit.
template <class Visit>
void ForEachSubset(const FaceCounts& limit, Visit&& visit)
{
    FaceCounts fc;
    // A lambda cannot name itself, so it is handed itself to recurse, one level per face.
    auto fill = [&](auto& self, int face) -> void {
        if (face > 6) {
            visit(fc);
            return;
        }
        const auto f = static_cast<std::size_t>(face);
        for (int n = 0; n <= limit.c[f]; ++n) {
            fc.c[f] = n;
            self(self, face + 1);
        }
        fc.c[f] = 0;
    };
    fill(fill, 1);
}

} // namespace

std::uint32_t CRollOutcomes::Pack(const FaceCounts& counts)
{
    std::uint32_t packed = 0;
    for (int f = 1; f <= 6; ++f)
        packed |= static_cast<std::uint32_t>(counts.c[static_cast<std::size_t>(f)]) << (kFaceBits * (f - 1));
    return packed;
}

FaceCounts CRollOutcomes::Unpack(std::uint32_t nFaces)
{
    FaceCounts counts;
    for (int f = 1; f <= 6; ++f)
        counts.c[static_cast<std::size_t>(f)] = static_cast<int>((nFaces >> (kFaceBits * (f - 1))) & 7u);
    return counts;
}

CRollOutcomes::CRollOutcomes(const CScoring& scoring)
{
    FaceCounts six;
    six.c.fill(6);
    six.c[0] = 0;
    ForEachSubset(six, [this, &scoring](const FaceCounts& roll) {
        const int n = roll.Total();
        if (n >= 1 && n <= 6)
            Add(scoring, roll, MultinomialChance(roll));
    });
    // Enumeration varies face six fastest, but Pack puts it in the highest bits, so the rolls do
    // not arrive in key order.
    for (auto& rolls : m_arrByDice)
        std::sort(rolls.begin(), rolls.end(),
                  [](const RollOutcome& a, const RollOutcome& b) { return a.nFaces < b.nFaces; });
}

void CRollOutcomes::Add(const CScoring& scoring, const FaceCounts& counts, double dChance)
{
    RollOutcome roll;
    roll.nFaces = Pack(counts);
    roll.dChance = dChance;
    roll.bBust = !scoring.HasScoringDice(counts);
    roll.bAllScore = scoring.AllDiceScore(counts);
    roll.nBestOf.fill(RollOutcome::kNone);
    ForEachSubset(counts, [&roll, &scoring](const FaceCounts& keep) {
        const DiceWorth worth = scoring.Worth(keep);
        if (!worth.IsValidSelection())
            return;
        const auto n = static_cast<std::size_t>(keep.Total());
        const int points = worth.nPoints;
        // On equal points the selection met first stays.
        if (roll.nBestOf[n] == RollOutcome::kNone || points > roll.nBestOf[n]) {
            roll.nBestOf[n] = points;
            roll.nKeepOf[n] = Pack(keep);
        }
        roll.nBest = std::max(roll.nBest, points);
    });
    const std::size_t i = Index(counts.Total());
    m_arrByDice[i].push_back(roll);
    if (roll.bBust)
        m_dBust[i] += dChance;
    // The chances for one number of dice add up to 1, so this sum is already the mean.
    m_dMeanBest[i] += dChance * roll.nBest;
}

const RollOutcome* CRollOutcomes::Find(const FaceCounts& counts) const
{
    const int n = counts.Total();
    // Checked before Of, since Index would turn zero dice into a huge subscript.
    if (n < 1 || n > 6)
        return nullptr;
    const auto& rolls = Of(n);
    const std::uint32_t key = Pack(counts);
    auto it = std::lower_bound(rolls.begin(), rolls.end(), key,
                               [](const RollOutcome& r, std::uint32_t k) { return r.nFaces < k; });
    // The search yields the first key not below the one sought, so equality still has to be
    // tested.
    return it != rolls.end() && it->nFaces == key ? &*it : nullptr;
}
