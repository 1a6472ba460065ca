#include "DiceRules.h"

namespace {

constexpr int kMostDice = 6;
constexpr int kFaces = 6;

// How many ways the faces after this one can show at most nLeft dice.
constexpr int WaysAfter(int face, int nLeft)
{
    // C(nLeft + k, k), k being the faces still to come.
    const int k = kFaces - 1 - face;
    long n = 1;
    for (int i = 1; i <= k; ++i)
        n = n * (nLeft + i) / i;
    return static_cast<int>(n);
}

// The offsets that number every set of at most six dice 0 up, face by face:
// face f showing c dice of the nLeft still free skips the sets where it shows fewer.
struct SetNumbering
{
    int offset[kFaces][kMostDice + 1][kMostDice + 1] = {};
    constexpr SetNumbering()
    {
        for (int f = 0; f < kFaces; ++f)
            for (int nLeft = 0; nLeft <= kMostDice; ++nLeft)
                for (int c = 1; c <= nLeft; ++c)
                    offset[f][nLeft][c] = offset[f][nLeft][c - 1] + WaysAfter(f, nLeft - (c - 1));
    }
};

constexpr SetNumbering kNumbering;
static_assert(WaysAfter(-1, kMostDice) == CDiceRules::kSets);

// The number in two look-ups, one for faces 1-3 and one for faces 4-6, each
// indexed by their three counts packed three bits apiece. The first half
// gives its share of the number and how many dice it leaves to the second.
struct HalfNumbers
{
    static constexpr int kKeys = 512;
    static constexpr int kNone = -1;
    int first[kKeys] = {}; // kNone: more than six dice
    int leftAfterFirst[kKeys] = {};
    int second[kMostDice + 1][kKeys] = {}; // kNone: more than the dice left
    constexpr HalfNumbers()
    {
        for (int key = 0; key < kKeys; ++key) {
            const int c[3] = {key & 7, (key >> 3) & 7, (key >> 6) & 7};
            int nLeft = kMostDice;
            int n = 0;
            for (int i = 0; i < 3 && n != kNone; ++i) {
                if (c[i] > nLeft) {
                    n = kNone;
                } else {
                    n += kNumbering.offset[i][nLeft][c[i]];
                    nLeft -= c[i];
                }
            }
            first[key] = n;
            leftAfterFirst[key] = n == kNone ? 0 : nLeft;
            for (int nFree = 0; nFree <= kMostDice; ++nFree) {
                int m = 0;
                int nRest = nFree;
                for (int i = 0; i < 3 && m != kNone; ++i) {
                    if (c[i] > nRest) {
                        m = kNone;
                    } else {
                        m += kNumbering.offset[3 + i][nRest][c[i]];
                        nRest -= c[i];
                    }
                }
                second[nFree][key] = m;
            }
        }
    }
};

constexpr HalfNumbers kHalves;

// The number of faces 1-3 and 4-6 packed three bits a face, or -1 for more than six dice.
int NumberOfHalves(unsigned lo, unsigned hi)
{
    const int nFirst = kHalves.first[lo];
    const int nSecond = kHalves.second[kHalves.leftAfterFirst[lo]][hi];
    return (nFirst | nSecond) < 0 ? -1 : nFirst + nSecond;
}

// The set's number, or -1 for more than six dice or a negative count.
int NumberOf(const FaceCounts& counts)
{
    const auto c = [&counts](std::size_t f) { return static_cast<unsigned>(counts.c[f]); };
    if ((c(1) | c(2) | c(3) | c(4) | c(5) | c(6)) > 7u)
        return -1;
    return NumberOfHalves(c(1) | c(2) << 3 | c(3) << 6, c(4) | c(5) << 3 | c(6) << 6);
}

} // namespace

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

int CDiceRules::SetNumber(const FaceCounts& counts)
{
    return NumberOf(counts);
}

int CDiceRules::SetNumberOfPacked(std::uint32_t packed)
{
    return NumberOfHalves(packed & 0x1FFu, (packed >> 16) & 0x1FFu);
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

namespace {

// The worth of each of the 924 sets of at most six dice, worked out at the
// first question: the game itself scores by its CScoring, made as it starts.
std::array<DiceWorth, CDiceRules::kSets> MakeWorth()
{
    std::array<DiceWorth, CDiceRules::kSets> worth{};
    FaceCounts set;
    auto visit = [&](auto& self, std::size_t f, int nLeft) -> void {
        if (f > kFaces) {
            worth[static_cast<std::size_t>(NumberOf(set))] = {CDiceRules::ScoreDice(set),
                                                              CDiceRules::AllDiceScore(set)};
            return;
        }
        for (int c = 0; c <= nLeft; ++c) {
            set.c[f] = c;
            self(self, f + 1, nLeft - c);
        }
        set.c[f] = 0;
    };
    visit(visit, 1, kMostDice);
    return worth;
}

} // namespace

DiceWorth CDiceRules::Worth(const FaceCounts& counts)
{
    const int n = NumberOf(counts);
    static const std::array<DiceWorth, kSets> kWorth = MakeWorth();
    return n >= 0 ? kWorth[static_cast<std::size_t>(n)] : WorthOf(counts);
}

DiceWorth CDiceRules::WorthOf(const FaceCounts& counts)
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
