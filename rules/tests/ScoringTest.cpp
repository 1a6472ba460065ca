/*
 * Checks rule-driven scoring in three ways: against the game's fixed scoring, against a table of
 * worked combinations, and against a brute-force search through smaller picks. The exhaustive
 * tests walk face counts rather than ordered dice, which leaves 924 sets to try instead of 55,987
 * rolls. Table rows name their rules as text, and BookOrCounting turns that text into the RuleSet
 * from which the scoring is built.
 */
#include "RuleBooks.h"
#include "Scoring.h"

#include <QTest>

#include <vector>

namespace {

using Dice = std::vector<int>;

// Every set of 0 to 6 dice, as face counts.
std::vector<FaceCounts> AllSets()
{
    std::vector<FaceCounts> sets;
    FaceCounts fc;
    // The lambda receives itself as an argument because it cannot name itself; each level settles
    // the count of one face and leaves the remaining dice to the next.
    auto fill = [&](auto& self, std::size_t face, int left) -> void {
        if (face > 6) {
            sets.push_back(fc);
            return;
        }
        // Starting at 0 and stopping at the dice left keeps the total at six or fewer; dice still
        // left after face 6 are simply not in the set.
        for (int n = 0; n <= left; ++n) {
            fc.c[face] = n;
            self(self, face + 1, left - n);
        }
        fc.c[face] = 0;
    };
    fill(fill, 1, 6);
    return sets;
}

// Tries every pick from the whole, from no dice up to all of them, at most 64 when six faces
// differ. The empty pick counts as well, so IsValidSelection has to refuse it for a bust to be
// recognised.
bool SomeSubsetIsValid(const CScoring& scoring, const FaceCounts& whole)
{
    bool bFound = false;
    FaceCounts fc;
    auto fill = [&](auto& self, std::size_t face) -> void {
        if (face > 6) {
            bFound = bFound || scoring.IsValidSelection(fc);
            return;
        }
        for (int n = 0; n <= whole.c[face]; ++n) {
            fc.c[face] = n;
            self(self, face + 1);
        }
        fc.c[face] = 0;
    };
    fill(fill, 1);
    return bFound;
}

// 800 and 1500 differ from the defaults of 1000 and 2000, so the fixed rows pass only if the
// values come from the rule set. The double-triple rows expect 400 for four 2s, which shows that
// the 800 is not used there.
RuleSet Counting(ManyOfAKind manyOfAKind)
{
    RuleSet rules;
    rules.manyOfAKind = manyOfAKind;
    rules.nFourOfAKind = 800;
    rules.nFiveOfAKind = 1500;
    return rules;
}

// A name other than the two counting words must be that of a known book, because the result of
// Find is used without a check.
RuleSet BookOrCounting(const QString& name)
{
    if (name == "double-triple")
        return Counting(ManyOfAKind::DoubleTriple);
    if (name == "fixed")
        return Counting(ManyOfAKind::FixedValues);
    return *RuleBooks::Find(name.toStdString());
}

} // namespace

class ScoringTest : public QObject
{
    Q_OBJECT

private slots:
    void theGamesOwnRulesScoreAsEver();
    void eachBookScoresItsCombinations_data();
    void eachBookScoresItsCombinations();
    void aRollScoresWhenSomePickIsValid_data();
    void aRollScoresWhenSomePickIsValid();
    void oneScoringPerRuleSet();
};

// The default scoring is the game's own, set by set.
void ScoringTest::theGamesOwnRulesScoreAsEver()
{
    const CScoring& scoring = CScoring::For(RuleSet{});
    // Addresses are compared: the default rules must lead to the one shared object, not to an
    // equal copy.
    QCOMPARE(&scoring, &CScoring::Default());
    for (const FaceCounts& set : AllSets()) {
        const DiceWorth mine = scoring.Worth(set);
        const DiceWorth own = CDiceRules::Worth(set);
        QCOMPARE(mine.nPoints, own.nPoints);
        QCOMPARE(mine.bAllScore, own.bAllScore);
        QCOMPARE(scoring.HasScoringDice(set), CDiceRules::HasScoringDice(set));
    }
}

void ScoringTest::eachBookScoresItsCombinations_data()
{
    QTest::addColumn<QString>("rules"); // a book's name, or how four and five of a kind count
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("valid");
    // The triple gives 200 and the fourth 2 nothing. Points are still reported for such a pick,
    // but it is not valid because a die is left over.
    QTest::newRow("Tumbler: four 2s leave one out") << "Tumbler" << Dice{2, 2, 2, 2} << 200 << false;
    QTest::newRow("Tumbler: four 1s") << "Tumbler" << Dice{1, 1, 1, 1} << 1100 << true;
    QTest::newRow("Tumbler: straight") << "Tumbler" << Dice{1, 2, 3, 4, 5, 6} << 2000 << true;
    QTest::newRow("Tumbler: two triples") << "Tumbler" << Dice{2, 2, 2, 3, 3, 3} << 3000 << true;
    QTest::newRow("Tumbler: six 4s") << "Tumbler" << Dice{4, 4, 4, 4, 4, 4} << 10000 << true;
    QTest::newRow("Farkle: four 2s") << "Farkle" << Dice{2, 2, 2, 2} << 1000 << true;
    QTest::newRow("Farkle: five 3s") << "Farkle" << Dice{3, 3, 3, 3, 3} << 2000 << true;
    // The reading worth most wins: 1000 for the triple plus 100 for the single 1 beats the 1000
    // for four of a kind.
    QTest::newRow("Farkle: four 1s as a triple and a 1") << "Farkle" << Dice{1, 1, 1, 1} << 1100 << true;
    QTest::newRow("Farkle: five 1s") << "Farkle" << Dice{1, 1, 1, 1, 1} << 2000 << true;
    QTest::newRow("Farkle: four 2s and a 5") << "Farkle" << Dice{2, 2, 2, 2, 5} << 1050 << true;
    QTest::newRow("Farkle: six 4s") << "Farkle" << Dice{4, 4, 4, 4, 4, 4} << 3000 << true;
    QTest::newRow("Farkle: straight") << "Farkle" << Dice{1, 2, 3, 4, 5, 6} << 1500 << true;
    QTest::newRow("Farkle: three pairs") << "Farkle" << Dice{2, 2, 3, 3, 6, 6} << 1500 << true;
    // Four 6s alone would give 1000 and leave the 3s over; read as three pairs, all six dice
    // score.
    QTest::newRow("Farkle: four and a pair") << "Farkle" << Dice{6, 6, 6, 6, 3, 3} << 1500 << true;
    QTest::newRow("Farkle: two triples") << "Farkle" << Dice{1, 1, 1, 5, 5, 5} << 2500 << true;
    QTest::newRow("Farkle: a 2 beside a triple") << "Farkle" << Dice{3, 3, 3, 2} << 300 << false;
    QTest::newRow("double: four 2s") << "double-triple" << Dice{2, 2, 2, 2} << 400 << true;
    QTest::newRow("double: five 2s") << "double-triple" << Dice{2, 2, 2, 2, 2} << 800 << true;
    QTest::newRow("double: four 1s") << "double-triple" << Dice{1, 1, 1, 1} << 2000 << true;
    // Each die beyond the triple doubles it: 600, 1200, 2400, and the single 1 adds 100.
    QTest::newRow("double: five 6s and a 1") << "double-triple" << Dice{6, 6, 6, 6, 6, 1} << 2500 << true;
    // Doubling three times would reach 8000, less than the 10000 for six of a kind.
    QTest::newRow("double: six 1s, the better reading") << "double-triple" << Dice{1, 1, 1, 1, 1, 1} << 10000 << true;
    QTest::newRow("fixed: four 4s") << "fixed" << Dice{4, 4, 4, 4} << 800 << true;
    QTest::newRow("fixed: five 5s") << "fixed" << Dice{5, 5, 5, 5, 5} << 1500 << true;
    QTest::newRow("fixed: three 6s") << "fixed" << Dice{6, 6, 6} << 600 << true;
    // Four of a kind with two 5s would give 800 + 100, and a triple with three singles 1000 + 200,
    // so three pairs at 2000 is best.
    QTest::newRow("fixed: four 1s and two 5s as three pairs") << "fixed" << Dice{1, 1, 1, 1, 5, 5} << 2000 << true;
}

void ScoringTest::eachBookScoresItsCombinations()
{
    QFETCH(QString, rules);
    QFETCH(Dice, dice);
    QFETCH(int, points);
    QFETCH(bool, valid);
    const CScoring scoring(BookOrCounting(rules));
    const FaceCounts counts = FaceCounts::Of(dice);
    QCOMPARE(scoring.ScoreDice(counts), points);
    QCOMPARE(scoring.IsValidSelection(counts), valid);
}

void ScoringTest::aRollScoresWhenSomePickIsValid_data()
{
    QTest::addColumn<QString>("rules");
    QTest::newRow("Tumbler") << "Tumbler";
    QTest::newRow("Farkle") << "Farkle";
    QTest::newRow("double-triple") << "double-triple";
    QTest::newRow("fixed") << "fixed";
}

// A bust is a roll from which no pick is valid, and a valid pick scores in fifties.
void ScoringTest::aRollScoresWhenSomePickIsValid()
{
    QFETCH(QString, rules);
    const CScoring scoring(BookOrCounting(rules));
    for (const FaceCounts& set : AllSets()) {
        // HasScoringDice must agree with the search for every set; a difference would mean a roll
        // called a bust that has a valid pick, or the reverse.
        QCOMPARE(scoring.HasScoringDice(set), SomeSubsetIsValid(scoring, set));
        if (scoring.IsValidSelection(set))
            QCOMPARE(scoring.ScoreDice(set) % RuleSet::kPointStep, 0);
    }
}

void ScoringTest::oneScoringPerRuleSet()
{
    const RuleSet farkle = *RuleBooks::Find("Farkle");
    RuleSet other = farkle;
    other.nStraight = 1000;
    // Equal rule sets share one object, and a difference in a single rule is enough to get
    // another.
    QCOMPARE(&CScoring::For(farkle), &CScoring::For(farkle));
    QVERIFY(&CScoring::For(farkle) != &CScoring::For(other));
    // The Farkle book pays 1500 for a straight, so 1000 can only come from the changed copy.
    QCOMPARE(CScoring::For(other).ScoreDice(FaceCounts::Of(Dice{1, 2, 3, 4, 5, 6})), 1000);
}

QTEST_APPLESS_MAIN(ScoringTest)
#include "ScoringTest.moc"
