#include "TurnSolver.h"

#include "DiceRules.h"

#include <algorithm>

namespace {

constexpr int kStep = CDiceRules::kPointStep;
constexpr int kLastRollNumber = 3;
// The first roll is always of six dice, so the columns are six dice first,
// then one to six dice second, then one to six dice third or later.
constexpr int kColumns = 1 + 2 * 6;

int RoundedTotal(int nTurnScore)
{
    return std::max(0, nTurnScore) / kStep * kStep;
}

int ClampedRollNumber(int nRollNumber)
{
    return std::clamp(nRollNumber, 1, kLastRollNumber);
}

std::size_t Column(int nDice, int nRollNumber)
{
    if (nRollNumber == 1)
        return 0;
    return static_cast<std::size_t>(1 + (nRollNumber - 2) * 6 + (nDice - 1));
}

// What a roll just made allows, chosen for the table's aim.
struct Choice
{
    bool bTurnOver = false;
    bool bBank = false;
    int nKeep = 0; // how many dice are set aside
    double dValue = 0;
};

// How a table's turn is played and what it is worth: its rules, the least
// it must bank, what a bust costs, and the aim.
struct TableTerms
{
    const CRollOutcomes& outcomes;
    const RuleSet& rules;
    int nLeast = 0;
    int nBustCost = 0;
    int nGoal = 0; // above zero: the chance of banking at least this
};

} // namespace

// The value of every state below m_nTop for one aim: the expected banked
// points, or (m_nGoal above zero) the chance of banking at least m_nGoal.
class CTurnSolver::CTable
{
public:
    CTable(const TableTerms& terms, int nTop)
        : m_outcomes(terms.outcomes), m_nGoal(terms.nGoal), m_nLeast(terms.nLeast), m_nTop(nTop), m_nSixOnly(nTop),
          m_dBust(terms.nGoal > 0 ? 0.0 : -terms.nBustCost), m_bThirdRollRule(terms.rules.bThirdRollRule),
          m_bFreshDice(terms.rules.bFreshDice), m_arrValue(static_cast<std::size_t>(nTop / kStep) * kColumns)
    {
        // Every roll adds at least 50, so a state needs only the rows above it.
        for (int total = nTop - kStep; total >= 0; total -= kStep) {
            m_arrValue[Index(6, total, 1)] = RollValue(6, total, 1);
            for (int roll = 2; roll <= kLastRollNumber; ++roll)
                for (int dice = 1; dice <= 6; ++dice)
                    m_arrValue[Index(dice, total, roll)] = RollValue(dice, total, roll);
        }
    }

    // Keeps only six dice's values in the rows where rolling fewer never beats
    // banking: there six dice are banked or renewed whatever the roll number,
    // and the rest is one roll's sum away.
    void KeepSixOnlyWhereFewerBank()
    {
        int from = m_nTop;
        while (from - kStep >= m_nLeast && FewerDiceBank(from - kStep))
            from -= kStep;
        const auto lowRows = static_cast<std::size_t>(from / kStep);
        for (int total = from; total < m_nTop; total += kStep)
            m_arrSix.push_back(m_arrValue[Index(6, total, 1)]);
        m_arrValue.resize(lowRows * kColumns);
        m_arrValue.shrink_to_fit();
        m_nSixOnly = from;
    }

    int Goal() const { return m_nGoal; }
    int Least() const { return m_nLeast; }
    int Top() const { return m_nTop; }

    double Bank(int total) const
    {
        if (m_nGoal > 0)
            return total >= m_nGoal ? 1.0 : 0.0;
        return total >= m_nLeast ? total : 0.0;
    }

    double Roll(int dice, int total, int roll) const
    {
        if (roll == 1 && dice < 6)
            roll = 2; // never met in a game; counted as the second roll it would be
        if (total < m_nSixOnly)
            return m_arrValue[Index(dice, total, roll)];
        if (total < m_nTop)
            return dice == 6 ? m_arrSix[static_cast<std::size_t>((total - m_nSixOnly) / kStep)]
                             : RollValue(dice, total, roll);
        // From the top up every roll that scores is banked at once.
        const double survive = 1.0 - m_outcomes.BustChance(dice);
        if (m_nGoal > 0)
            return survive;
        return survive * total + m_outcomes.MeanBest(dice) + (1.0 - survive) * m_dBust;
    }

    double RollValue(int dice, int total, int roll) const
    {
        double value = 0;
        for (const RollOutcome& outcome : m_outcomes.Of(dice))
            value += outcome.dChance * Choose(outcome, dice, total, roll).dValue;
        return value;
    }

    // Banks on a tie: the same expectation for less risk.
    Choice Choose(const RollOutcome& outcome, int dice, int total, int roll) const
    {
        if (outcome.bBust)
            return {.bTurnOver = true, .dValue = m_dBust};
        const int bankTotal = total + outcome.nBest;
        if (m_bThirdRollRule && roll >= kLastRollNumber && !outcome.bAllScore) {
            if (bankTotal < m_nLeast)
                return {.bTurnOver = true};
            return {.bBank = true, .nKeep = KeepForBest(outcome, dice), .dValue = Bank(bankTotal)};
        }
        Choice best{.bBank = true, .nKeep = KeepForBest(outcome, dice), .dValue = Bank(bankTotal)};
        for (int keep = 1; keep <= dice; ++keep) {
            const int points = outcome.nBestOf[static_cast<std::size_t>(keep)];
            if (points == RollOutcome::kNone)
                continue;
            // All six set aside: six renewed dice under the same roll number,
            // where they are played; else the turn banks.
            const bool bRenew = keep == dice;
            if (bRenew && !m_bFreshDice)
                continue;
            const int nextDice = bRenew ? 6 : dice - keep;
            const int nextRoll = bRenew ? roll : std::min(roll + 1, kLastRollNumber);
            if (nextDice < 6 && total + points >= m_nSixOnly)
                continue; // banking there is at least as good, and bankTotal is no less
            const double value = Roll(nextDice, total + points, nextRoll);
            if (value > best.dValue)
                best = {.bBank = false, .nKeep = keep, .dValue = value};
        }
        return best;
    }

private:
    static int KeepForBest(const RollOutcome& outcome, int dice)
    {
        for (int keep = 1; keep <= dice; ++keep)
            if (outcome.nBestOf[static_cast<std::size_t>(keep)] == outcome.nBest)
                return keep;
        return dice;
    }

    bool FewerDiceBank(int total) const
    {
        for (int roll = 2; roll <= kLastRollNumber; ++roll)
            for (int dice = 1; dice < 6; ++dice)
                if (m_arrValue[Index(dice, total, roll)] > Bank(total))
                    return false;
        return true;
    }

    std::size_t Index(int dice, int total, int roll) const
    {
        return static_cast<std::size_t>(total / kStep) * kColumns + Column(dice, roll);
    }

    const CRollOutcomes& m_outcomes;
    int m_nGoal;
    int m_nLeast;
    int m_nTop;
    int m_nSixOnly; // from here up only six dice's values are kept
    double m_dBust; // what a bust is worth: nothing, or the penalty it costs
    bool m_bThirdRollRule;
    bool m_bFreshDice;
    std::vector<double> m_arrValue;
    std::vector<double> m_arrSix;
};

namespace {

// The total from which no play beats banking. Rolling k dice with T in hand
// risks its bust chance p_k of T and adds at most the roll's mean best points
// m_k plus, on the rolls that survive, whatever the later rolls gain. Suppose
// every later gain over banking is at most max(0, C - T') with C >= m_k / p_k
// for every k. Then rolling gains at most
//   -p_k T + m_k + (1 - p_k) max(0, C - T)  <=  max(0, C - T),
// so by induction on the rolls left no play gains anything from C up. The
// minimum bank, the third-roll rule, a bust's penalty and banking in place of
// six fresh dice only take options away or make rolling worse. Under the
// game's own rules the ratio is largest for six dice (436.57 / 0.0231), which
// puts C at 18,900.
int BankAlwaysTotal(const CRollOutcomes& outcomes, int nLeast)
{
    double ratio = 0;
    for (int dice = 1; dice <= 6; ++dice)
        ratio = std::max(ratio, outcomes.MeanBest(dice) / outcomes.BustChance(dice));
    const int top = (static_cast<int>(ratio) / kStep + 1) * kStep;
    return std::max(top, nLeast);
}

TurnAdvice AdviceFor(const Choice& choice, const RollOutcome& outcome, std::span<const int> dice, int nDice)
{
    TurnAdvice advice;
    advice.bTurnOver = choice.bTurnOver;
    advice.dValue = choice.dValue;
    if (choice.bTurnOver)
        return advice;
    const auto keep = static_cast<std::size_t>(choice.nKeep);
    FaceCounts wanted = CRollOutcomes::Unpack(outcome.nKeepOf[keep]);
    for (std::size_t i = 0; i < dice.size() && i < 32; ++i) {
        const int v = dice[i];
        if (v >= 1 && v <= 6 && wanted.c[static_cast<std::size_t>(v)] > 0) {
            --wanted.c[static_cast<std::size_t>(v)];
            advice.nSetAsideMask |= 1u << i;
        }
    }
    advice.nSetAsidePoints = outcome.nBestOf[keep];
    advice.bBank = choice.bBank;
    advice.nDiceToRoll = choice.bBank ? 0 : (choice.nKeep == nDice ? 6 : nDice - choice.nKeep);
    return advice;
}

} // namespace

CTurnSolver::CTurnSolver(const RuleSet& rules) : m_rules(rules) {}
CTurnSolver::~CTurnSolver() = default;

const CRollOutcomes& CTurnSolver::Outcomes() const
{
    Expected();
    return *m_pOutcomes;
}

int CTurnSolver::LeastOf(const TurnStakes& stakes) const
{
    return stakes.nLeast == TurnStakes::kMinimumBank ? m_rules.nMinimumBank : stakes.nLeast;
}

// The table of a player on the board with no bust to fear is asked most,
// and without a lock; the others are made and found under one.
const CTurnSolver::CTable& CTurnSolver::Expected(const TurnStakes& stakes) const
{
    auto make = [this](int nLeast, int nBustCost) {
        auto pTable = std::make_unique<CTable>(TableTerms{*m_pOutcomes, m_rules, nLeast, nBustCost},
                                               BankAlwaysTotal(*m_pOutcomes, nLeast));
        pTable->KeepSixOnlyWhereFewerBank();
        return pTable;
    };
    std::call_once(m_solved, [this, &make] {
        m_pOutcomes = std::make_unique<CRollOutcomes>(CScoring::For(m_rules));
        m_pExpected = make(m_rules.nMinimumBank, 0);
    });
    const int nLeast = LeastOf(stakes);
    const int nBustCost = std::max(0, stakes.nBustCost) / kStep * kStep;
    if (nLeast == m_rules.nMinimumBank && nBustCost == 0)
        return *m_pExpected;
    const std::lock_guard lock(m_otherMutex);
    std::unique_ptr<CTable>& pTable = m_otherTables[{nLeast, nBustCost}];
    if (!pTable)
        pTable = make(nLeast, nBustCost);
    return *pTable;
}

// A bank short of the goal is worth nothing, and no goal lies below the
// minimum bank, so the chance depends only on the points still missing: the
// table of a larger goal answers a smaller one at a total shifted up by the
// difference. It grows by doubling, so a game's many targets build it rarely.
const CTurnSolver::CTable& CTurnSolver::Chance(int nTarget, int nLeast, int& nShift)
{
    // A turn that banks anything banks at least the least it must.
    const int goal = std::max((nTarget + kStep - 1) / kStep * kStep, nLeast);
    if (!m_pChance || m_pChance->Goal() < goal || m_pChance->Least() != nLeast) {
        const bool bGrow = m_pChance && m_pChance->Least() == nLeast;
        const int built = bGrow ? std::max(goal, 2 * m_pChance->Goal()) : goal;
        m_pChance = std::make_unique<CTable>(TableTerms{Outcomes(), m_rules, nLeast, 0, built}, built);
    }
    nShift = m_pChance->Goal() - goal;
    return *m_pChance;
}

double CTurnSolver::ExpectedPoints(int nDice, int nTurnScore, int nRollNumber, const TurnStakes& stakes) const
{
    return Expected(stakes).Roll(std::clamp(nDice, 1, 6), RoundedTotal(nTurnScore), ClampedRollNumber(nRollNumber));
}

int CTurnSolver::BankAlwaysFrom() const
{
    return Expected().Top();
}

int CTurnSolver::BankThreshold(int nDice, int nRollNumber, const TurnStakes& stakes) const
{
    const CTable& table = Expected(stakes);
    const int dice = std::clamp(nDice, 1, 6);
    const int roll = ClampedRollNumber(nRollNumber);
    int threshold = table.Top();
    while (threshold > table.Least() && table.Roll(dice, threshold - kStep, roll) <= threshold - kStep)
        threshold -= kStep;
    return threshold;
}

TurnAdvice CTurnSolver::BestPlay(std::span<const int> dice, int nTurnScore, int nRollNumber,
                                 const TurnStakes& stakes) const
{
    const CTable& table = Expected(stakes);
    const FaceCounts counts = FaceCounts::Of(dice);
    const RollOutcome* outcome = m_pOutcomes->Find(counts);
    if (!outcome)
        return {.bTurnOver = true};
    const int n = counts.Total();
    const Choice choice = table.Choose(*outcome, n, RoundedTotal(nTurnScore), ClampedRollNumber(nRollNumber));
    return AdviceFor(choice, *outcome, dice, n);
}

double CTurnSolver::ChanceToReach(int nTarget, int nDice, int nTurnScore, int nRollNumber, const TurnStakes& stakes)
{
    if (nTarget <= 0)
        return 1.0;
    int shift = 0;
    const CTable& table = Chance(nTarget, LeastOf(stakes), shift);
    return table.Roll(std::clamp(nDice, 1, 6), RoundedTotal(nTurnScore) + shift, ClampedRollNumber(nRollNumber));
}

TurnAdvice CTurnSolver::BestPlayToReach(int nTarget, std::span<const int> dice, int nTurnScore, int nRollNumber,
                                        const TurnStakes& stakes)
{
    if (nTarget <= 0) {
        // Any play reaches it; the expected points still choose one.
        TurnAdvice advice = BestPlay(dice, nTurnScore, nRollNumber, stakes);
        advice.dValue = 1.0;
        return advice;
    }
    int shift = 0;
    const CTable& table = Chance(nTarget, LeastOf(stakes), shift);
    const FaceCounts counts = FaceCounts::Of(dice);
    const RollOutcome* outcome = Outcomes().Find(counts);
    if (!outcome)
        return {.bTurnOver = true};
    const int n = counts.Total();
    const Choice choice = table.Choose(*outcome, n, RoundedTotal(nTurnScore) + shift, ClampedRollNumber(nRollNumber));
    return AdviceFor(choice, *outcome, dice, n);
}
