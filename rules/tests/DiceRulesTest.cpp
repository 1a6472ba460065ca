/*
 * Checks the scoring rules in two ways: tables of hand-worked rolls, and properties tested over
 * all sets of up to six dice. The sets come from a recursive generator, and a second one lists the
 * picks possible from each set, so scores and predicates are held against a plain search. That
 * ties the rules to each other: a change to the score that the selection rules do not follow fails
 * here.
 */
#include "DiceRules.h"

#include <QTest>

#include <vector>

namespace {

using Dice = std::vector<int>;

FaceCounts CountsOf(const Dice& dice)
{
    return FaceCounts::Of(dice);
}

// Every multiset of 0 to 6 dice, as face counts.
std::vector<FaceCounts> AllSets()
{
    std::vector<FaceCounts> sets;
    FaceCounts fc;
    // A lambda cannot name itself, so it is passed in as self. Each level picks the count of one
    // face and hands on the dice that remain; dice still left after face 6 are simply not used,
    // which is how the smaller sets and the empty one arise. There are 924 sets in all.
    auto fill = [&](auto& self, int face, int left) -> void {
        if (face > 6) {
            sets.push_back(fc);
            return;
        }
        for (int n = 0; n <= left; ++n) {
            fc.c[static_cast<std::size_t>(face)] = n;
            self(self, face + 1, left - n);
        }
        fc.c[static_cast<std::size_t>(face)] = 0;
    };
    fill(fill, 1, 6);
    return sets;
}

// All picks from a set, the empty one and the whole included: {2, 2, 2, 5} gives 4 x 2 = 8. Dice
// of the same face are not told apart, so no pick comes twice.
std::vector<FaceCounts> SubSets(const FaceCounts& whole)
{
    std::vector<FaceCounts> subs;
    FaceCounts fc;
    auto fill = [&](auto& self, int face) -> void {
        if (face > 6) {
            subs.push_back(fc);
            return;
        }
        for (int n = 0; n <= whole.c[static_cast<std::size_t>(face)]; ++n) {
            fc.c[static_cast<std::size_t>(face)] = n;
            self(self, face + 1);
        }
    };
    fill(fill, 1);
    return subs;
}

} // namespace

// Has to stand outside the unnamed namespace, since the macro specialises a Qt template at global
// scope.
Q_DECLARE_METATYPE(Dice)

class DiceRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void scoreDice_data();
    void scoreDice();
    void predicates_data();
    void predicates();
    void bestSelectionEqualsWholeScore();
    void validSelectionsScoreInFifties();
    void scoringRollHasAValidSelection();
    void invalidFacesAreCountedApart();
    void worthAgreesWithTheRules();
};

void DiceRulesTest::scoreDice_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("points");
    QTest::newRow("1") << Dice{1} << 100;
    QTest::newRow("1 1") << Dice{1, 1} << 200;
    QTest::newRow("1 1 1") << Dice{1, 1, 1} << 1000;
    // A fourth 1 adds its single value to the triple: 1000 + 100. A fourth 2, further down, has no
    // single value and adds nothing.
    QTest::newRow("1 x4") << Dice{1, 1, 1, 1} << 1100;
    QTest::newRow("1 x5") << Dice{1, 1, 1, 1, 1} << 1200;
    QTest::newRow("5") << Dice{5} << 50;
    QTest::newRow("5 5") << Dice{5, 5} << 100;
    QTest::newRow("5 5 5") << Dice{5, 5, 5} << 500;
    QTest::newRow("5 x4") << Dice{5, 5, 5, 5} << 550;
    QTest::newRow("5 x5") << Dice{5, 5, 5, 5, 5} << 600;
    QTest::newRow("2 2 2") << Dice{2, 2, 2} << 200;
    QTest::newRow("2 x4") << Dice{2, 2, 2, 2} << 200;
    QTest::newRow("3 3 3") << Dice{3, 3, 3} << 300;
    QTest::newRow("3 x5") << Dice{3, 3, 3, 3, 3} << 300;
    QTest::newRow("4 4 4") << Dice{4, 4, 4} << 400;
    QTest::newRow("6 6 6") << Dice{6, 6, 6} << 600;
    QTest::newRow("2 2 2 1 5") << Dice{2, 2, 2, 1, 5} << 350;
    QTest::newRow("1 x5 and 5") << Dice{1, 1, 1, 1, 1, 5} << 1250;
    QTest::newRow("straight") << Dice{1, 2, 3, 4, 5, 6} << 2000;
    QTest::newRow("three pairs") << Dice{2, 2, 3, 3, 4, 4} << 2000;
    QTest::newRow("four and a pair") << Dice{2, 2, 2, 2, 3, 3} << 2000;
    // Counted singly these would be 1100 + 100 = 1200; the four and a pair take the place of that
    // sum and do not add to it.
    QTest::newRow("four 1s and two 5s") << Dice{1, 1, 1, 1, 5, 5} << 2000;
    QTest::newRow("two triples") << Dice{2, 2, 2, 3, 3, 3} << 3000;
    QTest::newRow("1s and 5s triples") << Dice{1, 1, 1, 5, 5, 5} << 3000;
    QTest::newRow("six 6s") << Dice{6, 6, 6, 6, 6, 6} << 10000;
    QTest::newRow("six 1s") << Dice{1, 1, 1, 1, 1, 1} << 10000;
    QTest::newRow("six 2s") << Dice{2, 2, 2, 2, 2, 2} << 10000;
    QTest::newRow("nothing") << Dice{2, 3, 4, 6} << 0;
    QTest::newRow("no dice") << Dice{} << 0;
}

void DiceRulesTest::scoreDice()
{
    QFETCH(Dice, dice);
    QFETCH(int, points);
    QCOMPARE(CDiceRules::ScoreDice(CountsOf(dice)), points);
}

// Valid means that there are dice and each one counts, scoring that at least some do, and allScore
// that none is idle. Four 2s show the difference: the triple scores, but the fourth die is idle,
// so the set is scoring and not valid.
void DiceRulesTest::predicates_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("scoring");
    QTest::addColumn<bool>("allScore");
    QTest::newRow("four 2s") << Dice{2, 2, 2, 2} << false << true << false;
    QTest::newRow("three 2s") << Dice{2, 2, 2} << true << true << true;
    QTest::newRow("three pairs") << Dice{2, 2, 3, 3, 4, 4} << true << true << true;
    // The pair of 3s completes a six-dice combination, so the fourth 2 is no longer idle as it is
    // in the rows with four 2s alone or with two singles.
    QTest::newRow("four 2s and a pair") << Dice{2, 2, 2, 2, 3, 3} << true << true << true;
    QTest::newRow("four 2s and two singles") << Dice{2, 2, 2, 2, 3, 4} << false << true << false;
    QTest::newRow("single 1") << Dice{1} << true << true << true;
    QTest::newRow("single 5") << Dice{5} << true << true << true;
    QTest::newRow("single 4") << Dice{4} << false << false << false;
    QTest::newRow("one 1 of three") << Dice{1} << true << true << true;
    QTest::newRow("five 1s") << Dice{1, 1, 1, 1, 1} << true << true << true;
    QTest::newRow("1 with a 2") << Dice{1, 2} << false << true << false;
    // With no dice none is idle, so allScore is true, yet nothing can be selected.
    QTest::newRow("empty") << Dice{} << false << false << true;
    QTest::newRow("six 3s") << Dice{3, 3, 3, 3, 3, 3} << true << true << true;
    QTest::newRow("bust") << Dice{2, 3, 4, 6, 6, 2} << false << false << false;
}

void DiceRulesTest::predicates()
{
    QFETCH(Dice, dice);
    QFETCH(bool, valid);
    QFETCH(bool, scoring);
    QFETCH(bool, allScore);
    const FaceCounts counts = CountsOf(dice);
    QCOMPARE(CDiceRules::IsValidSelection(counts), valid);
    QCOMPARE(CDiceRules::HasScoringDice(counts), scoring);
    QCOMPARE(CDiceRules::AllDiceScore(counts), allScore);
}

// Scoring a whole roll must equal the best valid pick from it. For {2, 2, 2, 2} the whole is not a
// valid pick, but its triple is, and both come to 200. A set without a valid pick must score 0.
void DiceRulesTest::bestSelectionEqualsWholeScore()
{
    for (const FaceCounts& set : AllSets()) {
        int best = 0;
        for (const FaceCounts& sub : SubSets(set))
            if (CDiceRules::IsValidSelection(sub))
                best = std::max(best, CDiceRules::ScoreDice(sub));
        QCOMPARE(CDiceRules::ScoreDice(set), best);
    }
}

void DiceRulesTest::validSelectionsScoreInFifties()
{
    for (const FaceCounts& set : AllSets()) {
        const int points = CDiceRules::ScoreDice(set);
        QCOMPARE(points % 50, 0);
        if (CDiceRules::IsValidSelection(set))
            QVERIFY(points >= 50);
        // The two predicates may differ on the empty set only, so code that asks whether all dice
        // score must allow for having no dice.
        QCOMPARE(CDiceRules::AllDiceScore(set), set.Total() == 0 || CDiceRules::IsValidSelection(set));
        if (set.Total() < 6)
            QVERIFY(!CDiceRules::IsSpecialCombination(set));
    }
}

// A roll that counts as scoring must offer a legal pick, and one that does not must offer none;
// otherwise a player could be left with a turn that has no move.
void DiceRulesTest::scoringRollHasAValidSelection()
{
    for (const FaceCounts& set : AllSets()) {
        bool anyValid = false;
        for (const FaceCounts& sub : SubSets(set))
            anyValid = anyValid || CDiceRules::IsValidSelection(sub);
        QCOMPARE(CDiceRules::HasScoringDice(set), anyValid);
    }
}

void DiceRulesTest::invalidFacesAreCountedApart()
{
    const FaceCounts counts = CountsOf(Dice{0, 1, 7, 5});
    // The 0 and the 7 go to nInvalid and stay out of Total() and of the score, which is 100 + 50
    // from the 1 and the 5.
    QCOMPARE(counts.nInvalid, 2);
    QCOMPARE(counts.Total(), 2);
    QCOMPARE(CDiceRules::ScoreDice(counts), 150);
}

// The board answers from the worth it keeps; it must say what the rules say.
void DiceRulesTest::worthAgreesWithTheRules()
{
    for (const FaceCounts& set : AllSets()) {
        const DiceWorth worth = CDiceRules::Worth(set);
        QCOMPARE(worth.nPoints, CDiceRules::ScoreDice(set));
        QCOMPARE(worth.bAllScore, CDiceRules::AllDiceScore(set));
        QCOMPARE(worth.IsValidSelection(), CDiceRules::IsValidSelection(set));
    }
}

QTEST_APPLESS_MAIN(DiceRulesTest)
#include "DiceRulesTest.moc"
