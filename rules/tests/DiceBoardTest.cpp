/*
 * Checks that a dice board's counts, picks and kept worth stay right through the changes made to
 * it. Each row applies one change to the same starting board, whose worth has already been asked
 * for, and compares the result with the expected dice and with the rules' own scoring. A second
 * test covers which picks and put-backs the board refuses.
 */
#include "DiceBoard.h"
#include "NullGameDisplay.h"

#include <QTest>

#include <functional>

using Dice = std::vector<int>;

namespace {

Dice Expand(const FaceCounts& counts)
{
    Dice v;
    for (int face = 0; face <= 6; ++face)
        v.insert(v.end(), static_cast<std::size_t>(counts.Of(face)), face);
    return v;
}

// What the board says the dice make, against the rules' word on its counts.
void CompareWorth(const CDiceBoard& board, bool bSelectedOnly)
{
    // Scored anew from the counts, so an answer the board kept too long would differ from it.
    const DiceWorth fresh = CDiceRules::Worth(board.CountDice(bSelectedOnly));
    QCOMPARE(board.Worth(bSelectedOnly).nPoints, fresh.nPoints);
    QCOMPARE(board.Worth(bSelectedOnly).bAllScore, fresh.bAllScore);
}

} // namespace

class DiceBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowEveryChange_data();
    void countsFollowEveryChange();
    void picksStayWithinTheDiceInPlay();
};

// The rows start from 5, 1, 2, 6, 1 in play with one die held, and a 1 and the 5 picked.
void DiceBoardTest::countsFollowEveryChange_data()
{
    using Change = std::function<void(CDiceBoard&)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<Dice>("inPlay"); // afterwards, lowest first; 0 for a die out of 1..6
    QTest::addColumn<Dice>("picked");
    QTest::addColumn<int>("nInPlay");
    QTest::addColumn<int>("nHeld");
    QTest::newRow("nothing") << Change([](CDiceBoard&) {}) << Dice{1, 1, 2, 5, 6} << Dice{1, 5} << 5 << 1;
    QTest::newRow("a die picked") << Change([](CDiceBoard& b) { b.Pick(1, true); }) << Dice{1, 1, 2, 5, 6}
                                  << Dice{1, 1, 5} << 5 << 1;
    QTest::newRow("a pick undone") << Change([](CDiceBoard& b) { b.Pick(5, false); }) << Dice{1, 1, 2, 5, 6} << Dice{1}
                                   << 5 << 1;
    // The faces are those that seed 12345 gives for five dice, so they depend on the generator.
    // The roll also drops the picks.
    QTest::newRow("a roll") << Change([](CDiceBoard& b) { b.Roll(12345); }) << Dice{1, 3, 3, 6, 6} << Dice{} << 5 << 1;
    // The picked 1 and 5 join the one die held: three held, three in play.
    QTest::newRow("the picks set aside") << Change([](CDiceBoard& b) { b.SetAsideSelection(); }) << Dice{1, 2, 6}
                                         << Dice{} << 3 << 3;
    // The new layout replaces the starting one, held die included. The 9 and the 1 are set aside,
    // and the 0 left in play is counted under face 0.
    QTest::newRow("a pick out of 1..6 set aside") << Change([](CDiceBoard& b) {
        b.LayOut({9, 1, 0}, {});
        b.Pick(9, true);
        b.Pick(1, true);
        b.SetAsideSelection();
    }) << Dice{0} << Dice{} << 1 << 2;
    // Six dice are in play but none has a counted face yet, while the picks still read 1 and 5.
    QTest::newRow("six dice renewed") << Change([](CDiceBoard& b) { b.RenewDice(); }) << Dice{} << Dice{1, 5} << 6 << 0;
    QTest::newRow("a new turn") << Change([](CDiceBoard& b) { b.ResetDice(); }) << Dice{} << Dice{} << 6 << 0;
}

// The board scores its counts at the first question after a change and keeps
// the answer: whatever changes a die must leave counts and worth as the rules
// have them.
void DiceBoardTest::countsFollowEveryChange()
{
    using Change = std::function<void(CDiceBoard&)>;
    QFETCH(Change, change);
    QFETCH(Dice, inPlay);
    QFETCH(Dice, picked);
    QFETCH(int, nInPlay);
    QFETCH(int, nHeld);
    NullGameDisplay display;
    CDiceBoard board(display);
    board.LayOut({5, 1, 2, 6, 1}, {5});
    QVERIFY(board.Pick(1, true));
    QVERIFY(board.Pick(5, true));
    // Asking for both worths here makes the board keep its answers; without this, a change that
    // failed to drop them would go unseen.
    CompareWorth(board, false);
    CompareWorth(board, true);

    change(board);
    QCOMPARE(Expand(board.CountDice(false)), inPlay);
    QCOMPARE(Expand(board.CountDice(true)), picked);
    QCOMPARE(board.CountDiceInPlay(), nInPlay);
    QCOMPARE(board.State().nHeld, nHeld);
    QCOMPARE(board.CountUnselectedDice(), nInPlay - static_cast<int>(picked.size()));
    CompareWorth(board, false);
    CompareWorth(board, true);
}

// A pick is one die of a face in play not yet picked, a put-back one picked.
void DiceBoardTest::picksStayWithinTheDiceInPlay()
{
    NullGameDisplay display;
    CDiceBoard board(display);
    board.LayOut({3, 3, 1}, {});
    // Refused because no 5 is in play; the next is refused because no 3 has been picked yet.
    QVERIFY(!board.Pick(5, true));
    QVERIFY(!board.Pick(3, false));
    QVERIFY(board.Pick(3, true));
    QVERIFY(board.Pick(3, true));
    // Both 3s are picked by now, so a third is refused, and the check below shows that the refusal
    // left the picks alone.
    QVERIFY(!board.Pick(3, true));
    QCOMPARE(Expand(board.CountDice(true)), (Dice{3, 3}));
    QVERIFY(board.Pick(3, false));
    QCOMPARE(Expand(board.CountDice(true)), Dice{3});
    // Three dice in play less the one 3 still picked.
    QCOMPARE(board.CountUnselectedDice(), 2);
}

QTEST_APPLESS_MAIN(DiceBoardTest)
#include "DiceBoardTest.moc"
