#include "AddressSanitizer.h"
#include "DiceRules.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "Scoring.h"
#include "TurnSolver.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

using Dice = std::vector<int>;

constexpr int kMinimumBank = 350;

constexpr bool kSanitized = kUnderAddressSanitizer;

Dice SetAside(const Dice& dice, unsigned mask)
{
    Dice kept;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (mask & (1u << i))
            kept.push_back(dice[i]);
    return kept;
}

// Every ordered roll of n dice.
std::vector<Dice> AllRolls(int n)
{
    std::vector<Dice> rolls;
    Dice roll(static_cast<std::size_t>(n), 1);
    for (;;) {
        rolls.push_back(roll);
        std::size_t i = 0;
        while (i < roll.size() && roll[i] == 6)
            roll[i++] = 1;
        if (i == roll.size())
            return rolls;
        ++roll[i];
    }
}

// One turn played as the game plays it under the solver's rules, the solver
// choosing every move; nTarget 0 plays for points, above 0 for the chance of
// banking nTarget. Returns the points banked (less than 0 for a bust's cost),
// or none when the advice broke a rule.
std::optional<int> PlayTurn(CTurnSolver& solver, std::mt19937_64& rng, int nTarget, const TurnStakes& stakes = {})
{
    const RuleSet& rules = solver.Rules();
    const CScoring& scoring = CScoring::For(rules);
    const int nLeast = stakes.nLeast == TurnStakes::kMinimumBank ? rules.nMinimumBank : stakes.nLeast;
    std::uniform_int_distribution<int> die(1, 6);
    int total = 0;
    int rollCount = 0;
    int inPlay = 6;
    for (;;) {
        ++rollCount;
        Dice dice(static_cast<std::size_t>(inPlay));
        for (int& v : dice)
            v = die(rng);
        const FaceCounts all = FaceCounts::Of(dice);
        const bool bBust = !scoring.HasScoringDice(all);
        const bool bMustBank = rules.bThirdRollRule && rollCount >= 3 && !scoring.AllDiceScore(all);
        const bool bEnded = bBust || (bMustBank && total + scoring.ScoreDice(all) < nLeast);
        const TurnAdvice advice = nTarget > 0 ? solver.BestPlayToReach(nTarget, dice, total, rollCount, stakes)
                                              : solver.BestPlay(dice, total, rollCount, stakes);
        if (advice.bTurnOver != bEnded)
            return std::nullopt;
        if (bEnded)
            return bBust ? -stakes.nBustCost : 0;
        const FaceCounts kept = FaceCounts::Of(SetAside(dice, advice.nSetAsideMask));
        if (!scoring.IsValidSelection(kept) || (bMustBank && !advice.bBank))
            return std::nullopt;
        total += scoring.ScoreDice(kept);
        inPlay -= kept.Total();
        if (advice.bBank)
            return total >= nLeast ? total : 0;
        if (inPlay == 0) {
            if (!rules.bFreshDice)
                return std::nullopt;
            // The renewed six do not count towards the third roll.
            inPlay = 6;
            --rollCount;
        }
    }
}

RuleSet RulesOf(const char* text)
{
    return RuleSetText::Parse(text).rules;
}

} // namespace

Q_DECLARE_METATYPE(Dice)

class TurnSolverTest : public QObject
{
    Q_OBJECT

private slots:
    void valueWorkedByHand_data();
    void valueWorkedByHand();
    void singleScoringDieRenewsSixUnderTheSameRollNumber_data();
    void singleScoringDieRenewsSixUnderTheSameRollNumber();
    void bankThresholds_data();
    void bankThresholds();
    void bestPlayOfARoll_data();
    void bestPlayOfARoll();
    void adviceKeepsTheRulesAndNeverLosesToBanking_data();
    void adviceKeepsTheRulesAndNeverLosesToBanking();
    void valueIsMonotone();
    void chanceWorkedByHand_data();
    void chanceWorkedByHand();
    void houseRulesShapeTheValues();
    void playedPolicyAveragesTheSolvedValue_data();
    void playedPolicyAveragesTheSolvedValue();
};

void TurnSolverTest::valueWorkedByHand_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("expected");

    // High enough that whatever scores is banked at once, renewed dice or not.
    // One die: a 1 banks T+100, a 5 banks T+50, four faces in six bust.
    QTest::newRow("one die, 18,850") << 1 << 18850 << 2 << (18950.0 + 18900.0) / 6; // 6,308.33
    QTest::newRow("one die, 20,000") << 1 << 20000 << 3 << (20100.0 + 20050.0) / 6; // 6,691.67
    // Two dice: 20 of 36 rolls score, and the best points of all 36 add up to
    // 1-1 200 + 5-5 100 + 1-5 2x150 + 1-x 8x100 + 5-x 8x50 = 1,800.
    QTest::newRow("two dice, 20,000") << 2 << 20000 << 2 << 20000.0 * 20 / 36 + 1800.0 / 36; // 11,161.11
    // Six dice: 1,080 of 46,656 rolls bust (two pairs and two singles of 2, 3,
    // 4, 6: 6 x 180); the best points of all rolls add up to 20,368,500.
    QTest::newRow("six dice, 40,000") << 6 << 40000 << 1 << 40000.0 * 45576 / 46656 + 20368500.0 / 46656; // 39,510.64
}

void TurnSolverTest::valueWorkedByHand()
{
    QFETCH(int, dice);
    QFETCH(int, total);
    QFETCH(int, roll);
    QFETCH(double, expected);
    const CTurnSolver solver;
    QVERIFY2(std::abs(solver.ExpectedPoints(dice, total, roll) - expected) < 1e-6,
             qPrintable(QString::number(solver.ExpectedPoints(dice, total, roll), 'f', 4)));
}

void TurnSolverTest::singleScoringDieRenewsSixUnderTheSameRollNumber_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");

    QTest::newRow("nothing in hand, second roll") << 0 << 2;
    QTest::newRow("300 in hand, second roll") << 300 << 2;
    QTest::newRow("1,000 in hand, third roll") << 1000 << 3;
    QTest::newRow("5,000 in hand, second roll") << 5000 << 2;
}

// A 1 or a 5 of a single die sets aside the last die, so six come back under
// the same roll number: V1(T) = [best(T+100) + best(T+50)] / 6, where best(x)
// is banking x (nothing below 350) or rolling six with x in hand, whichever is more.
void TurnSolverTest::singleScoringDieRenewsSixUnderTheSameRollNumber()
{
    QFETCH(int, total);
    QFETCH(int, roll);
    const CTurnSolver solver;
    auto best = [&](int x) { return std::max(x >= kMinimumBank ? x : 0.0, solver.ExpectedPoints(6, x, roll)); };
    const double expected = (best(total + 100) + best(total + 50)) / 6;
    QVERIFY(std::abs(solver.ExpectedPoints(1, total, roll) - expected) < 1e-9);
}

void TurnSolverTest::bankThresholds_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("threshold");

    // Rolling one die from T >= 350 needs the renewed six to gain over 4T - 150
    // (1,250 at 350) above banking; they gain a few hundred, so it banks.
    QTest::newRow("one die, second roll") << 1 << 2 << 350;
    QTest::newRow("one die, third roll") << 1 << 3 << 350;
    // Six dice gain m - pT over banking even when the next roll is banked:
    // 436.57 - 0.02315 x 18,850 > 0, while from 18,859.7 up no play gains.
    QTest::newRow("six dice, first roll") << 6 << 1 << 18900;
    QTest::newRow("six dice, third roll") << 6 << 3 << 18900;
}

void TurnSolverTest::bankThresholds()
{
    QFETCH(int, dice);
    QFETCH(int, roll);
    QFETCH(int, threshold);
    const CTurnSolver solver;
    QCOMPARE(solver.BankThreshold(dice, roll), threshold);
    QVERIFY(solver.ExpectedPoints(dice, threshold, roll) <= threshold);
    if (threshold > kMinimumBank)
        QVERIFY(solver.ExpectedPoints(dice, threshold - 50, roll) > threshold - 50);
}

void TurnSolverTest::bestPlayOfARoll_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("turnOver");
    QTest::addColumn<Dice>("setAside");
    QTest::addColumn<bool>("bank");
    QTest::addColumn<int>("diceToRoll");

    QTest::newRow("bust") << Dice{2, 3, 4, 6, 6, 2} << 500 << 2 << true << Dice{} << false << 0;
    // Third roll, 200 + 100 < 350: the game ends the turn itself.
    QTest::newRow("third roll below 350") << Dice{1, 3} << 200 << 3 << true << Dice{} << false << 0;
    QTest::newRow("third roll must bank") << Dice{3, 1} << 250 << 3 << false << Dice{1} << true << 0;
    // 10,000 in hand is far below 18,860: six renewed dice are worth rolling.
    QTest::newRow("six 1s roll on") << Dice{1, 1, 1, 1, 1, 1} << 0 << 1 << false << Dice{1, 1, 1, 1, 1, 1} << false
                                    << 6;
    // Keeping both renews six with 450 in hand, which beats banking 450.
    QTest::newRow("1 and 5 renew six") << Dice{5, 1} << 300 << 2 << false << Dice{5, 1} << false << 6;
    QTest::newRow("from 18,900 bank") << Dice{5} << 18900 << 2 << false << Dice{5} << true << 0;
}

void TurnSolverTest::bestPlayOfARoll()
{
    QFETCH(Dice, dice);
    QFETCH(int, total);
    QFETCH(int, roll);
    QFETCH(bool, turnOver);
    QFETCH(Dice, setAside);
    QFETCH(bool, bank);
    QFETCH(int, diceToRoll);
    const CTurnSolver solver;
    const TurnAdvice advice = solver.BestPlay(dice, total, roll);
    QCOMPARE(advice.bTurnOver, turnOver);
    QCOMPARE(SetAside(dice, advice.nSetAsideMask), setAside);
    QCOMPARE(advice.bBank, bank);
    QCOMPARE(advice.nDiceToRoll, diceToRoll);
}

void TurnSolverTest::adviceKeepsTheRulesAndNeverLosesToBanking_data()
{
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");

    QTest::newRow("six, first roll") << 6 << 0 << 1;
    QTest::newRow("six renewed, 2,000 in hand") << 6 << 2000 << 2;
    QTest::newRow("five, second roll, 300") << 5 << 300 << 2;
    QTest::newRow("four, third roll, 250") << 4 << 250 << 3;
    QTest::newRow("three, third roll, 600") << 3 << 600 << 3;
    QTest::newRow("two, second roll, 1,500") << 2 << 1500 << 2;
}

// Every roll of that many dice: the advice is a selection the rules accept,
// scored as they score it, and worth at least banking when banking pays.
void TurnSolverTest::adviceKeepsTheRulesAndNeverLosesToBanking()
{
    QFETCH(int, dice);
    QFETCH(int, total);
    QFETCH(int, roll);
    const CTurnSolver solver;
    for (const Dice& rolled : AllRolls(dice)) {
        const FaceCounts all = FaceCounts::Of(rolled);
        const int bankTotal = total + CDiceRules::ScoreDice(all);
        const bool bForcedEnd = roll >= 3 && !CDiceRules::AllDiceScore(all) && bankTotal < kMinimumBank;
        const TurnAdvice advice = solver.BestPlay(rolled, total, roll);
        QCOMPARE(advice.bTurnOver, !CDiceRules::HasScoringDice(all) || bForcedEnd);
        if (advice.bTurnOver)
            continue;
        const FaceCounts kept = FaceCounts::Of(SetAside(rolled, advice.nSetAsideMask));
        QVERIFY(CDiceRules::IsValidSelection(kept));
        QCOMPARE(advice.nSetAsidePoints, CDiceRules::ScoreDice(kept));
        if (bankTotal >= kMinimumBank)
            QVERIFY(advice.dValue >= bankTotal);
        if (advice.bBank)
            QCOMPARE(advice.dValue, double(total + advice.nSetAsidePoints));
    }
}

// More in hand is never worse, and an earlier roll number only adds choices.
void TurnSolverTest::valueIsMonotone()
{
    const CTurnSolver solver;
    for (int dice = 1; dice <= 6; ++dice) {
        for (int total = 0; total <= 20000; total += 50) {
            for (int roll = 1; roll <= 3; ++roll) {
                const double value = solver.ExpectedPoints(dice, total, roll);
                QVERIFY(solver.ExpectedPoints(dice, total + 50, roll) >= value);
                if (roll < 3)
                    QVERIFY(value >= solver.ExpectedPoints(dice, total, roll + 1));
            }
        }
    }
}

void TurnSolverTest::chanceWorkedByHand_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("expected");

    QTest::newRow("target reached already") << -200 << 6 << 0 << 1 << 1.0;
    // 300 in hand: a 1 (400) or a 5 (350) is banked.
    QTest::newRow("one die to 350") << 350 << 1 << 300 << 2 << 2.0 / 6;
    // A target below the minimum needs the minimum.
    QTest::newRow("target below 350") << 100 << 1 << 300 << 3 << 2.0 / 6;
    // Third roll: every roll that scores is banked at 350 or more; 20 of 36 score.
    QTest::newRow("two dice, third roll") << 350 << 2 << 300 << 3 << 20.0 / 36;
    // Target in hand: only a bust (60 of 216 rolls of 2, 3, 4, 6 without a triple) fails.
    QTest::newRow("three dice, target in hand") << 400 << 3 << 400 << 2 << 156.0 / 216;
}

void TurnSolverTest::chanceWorkedByHand()
{
    QFETCH(int, target);
    QFETCH(int, dice);
    QFETCH(int, total);
    QFETCH(int, roll);
    QFETCH(double, expected);
    CTurnSolver solver;
    QVERIFY(std::abs(solver.ChanceToReach(target, dice, total, roll) - expected) < 1e-12);
    // Asked for a larger target first, a solver answers a smaller one the same.
    CTurnSolver asked;
    asked.ChanceToReach(5000, 6, 0, 1);
    QCOMPARE(asked.ChanceToReach(target, dice, total, roll), solver.ChanceToReach(target, dice, total, roll));
}

// Each rule moves the values the way it must: a rule that takes a choice away
// or makes a bust cost more never makes a turn worth more.
void TurnSolverTest::houseRulesShapeTheValues()
{
    const CTurnSolver own;
    const CTurnSolver noThirdRoll(RulesOf("third-roll-rule=off"));
    const CTurnSolver noFreshDice(RulesOf("fresh-dice=off"));
    const TurnStakes fearingABust{TurnStakes::kMinimumBank, 1000};
    const TurnStakes entering{1000, 0};
    for (int dice = 1; dice <= 6; ++dice) {
        for (int total = 0; total <= 3000; total += 50) {
            QCOMPARE(noThirdRoll.ExpectedPoints(dice, total, 3), noThirdRoll.ExpectedPoints(dice, total, 2));
            QVERIFY(noThirdRoll.ExpectedPoints(dice, total, 3) >= own.ExpectedPoints(dice, total, 3));
            QVERIFY(noFreshDice.ExpectedPoints(dice, total, 2) <= own.ExpectedPoints(dice, total, 2));
            QVERIFY(own.ExpectedPoints(dice, total, 2, fearingABust) < own.ExpectedPoints(dice, total, 2));
            QVERIFY(own.ExpectedPoints(dice, total, 2, entering) <= own.ExpectedPoints(dice, total, 2));
        }
        QVERIFY(own.BankThreshold(dice, 2, fearingABust) <= own.BankThreshold(dice, 2));
        QVERIFY(own.BankThreshold(dice, 2, entering) >= 1000);
    }
    QVERIFY(noFreshDice.ExpectedPointsOfTurn() < own.ExpectedPointsOfTurn());
}

void TurnSolverTest::playedPolicyAveragesTheSolvedValue_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("least"); // -1: the minimum bank
    QTest::addColumn<int>("bustCost");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("turns");

    // Under the sanitizer a tenth of the turns: the same check, a wider margin.
    const int scale = kSanitized ? 10 : 1;
    QTest::newRow("expected points") << "" << -1 << 0 << 0 << 1000000 / scale;
    QTest::newRow("chance of 350") << "" << -1 << 0 << 350 << 200000 / scale;
    QTest::newRow("chance of 2,000") << "" << -1 << 0 << 2000 << 200000 / scale;
    const QString farkle = QString::fromStdString(RuleSetText::Format(*RuleBooks::Find("Farkle")));
    QTest::newRow("Farkle, on the board") << farkle << -1 << 0 << 0 << 200000 / scale;
    QTest::newRow("Farkle, entering") << farkle << 500 << 0 << 0 << 200000 / scale;
    QTest::newRow("Farkle, a third bust to fear") << farkle << -1 << 1000 << 0 << 200000 / scale;
    QTest::newRow("Farkle, chance of 1,000 entering") << farkle << 500 << 0 << 1000 << 200000 / scale;
    QTest::newRow("no fresh dice, doubled triples")
        << "fresh-dice=off,many-of-a-kind=double-triple" << -1 << 0 << 0 << 200000 / scale;
}

// The solver's policy played with real dice averages its own value within
// three standard errors, for points and for the chance of a target.
void TurnSolverTest::playedPolicyAveragesTheSolvedValue()
{
    QFETCH(QString, rules);
    QFETCH(int, least);
    QFETCH(int, bustCost);
    QFETCH(int, target);
    QFETCH(int, turns);
    CTurnSolver solver(RulesOf(rules.toLatin1().constData()));
    const TurnStakes stakes{least, bustCost};
    std::mt19937_64 rng(20240614);
    double sum = 0;
    double sumSquares = 0;
    for (int t = 0; t < turns; ++t) {
        const std::optional<int> banked = PlayTurn(solver, rng, target, stakes);
        QVERIFY2(banked, "the advice broke a rule");
        const double x = target > 0 ? (*banked >= target ? 1.0 : 0.0) : *banked;
        sum += x;
        sumSquares += x * x;
    }
    const double mean = sum / turns;
    const double standardError = std::sqrt((sumSquares / turns - mean * mean) / turns);
    const double solved =
        target > 0 ? solver.ChanceToReach(target, 6, 0, 1, stakes) : solver.ExpectedPointsOfTurn(stakes);
    QVERIFY2(
        std::abs(mean - solved) < 3 * standardError,
        qPrintable(QStringLiteral("played %1, solved %2, standard error %3").arg(mean).arg(solved).arg(standardError)));
}

QTEST_APPLESS_MAIN(TurnSolverTest)
#include "TurnSolverTest.moc"
