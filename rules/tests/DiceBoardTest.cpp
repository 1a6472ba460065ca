/*
 * Checks that the dice counts a board keeps between questions never go stale. Each row applies one
 * change to a board with some dice picked and one out of play; the kept counts and their worth are
 * then compared with a count made directly from the slots. A new board operation that touches dice
 * needs a row here.
 */
#include "DiceBoard.h"
#include "NullGameDisplay.h"

#include <QTest>

#include <functional>

namespace {

// The counts of the dice as they stand, made afresh from the slots.
FaceCounts Recount(const CDiceBoard& board, bool bSelectedOnly)
{
    FaceCounts counts;
    for (const CDiceBoard::DieSlot& d : board.Dice()) {
        // A die out of play is left out even if it is still marked as selected.
        if (!d.bInPlay || (bSelectedOnly && !d.bSelected))
            continue;
        if (d.value >= 1 && d.value <= 6)
            ++counts.c[static_cast<std::size_t>(d.value)];
        else
            ++counts.nInvalid;
    }
    return counts;
}

// A failing QCOMPARE leaves this helper only, not the test that called it, so the caller's later
// comparisons still run.
void CompareCounts(const CDiceBoard& board, bool bSelectedOnly)
{
    const FaceCounts kept = board.CountDice(bSelectedOnly);
    const FaceCounts fresh = Recount(board, bSelectedOnly);
    QCOMPARE(kept.c, fresh.c);
    QCOMPARE(kept.nInvalid, fresh.nInvalid);
    QCOMPARE(board.Worth(bSelectedOnly).nPoints, CDiceRules::ScoreDice(fresh));
    QCOMPARE(board.Worth(bSelectedOnly).bAllScore, CDiceRules::AllDiceScore(fresh));
}

} // namespace

class DiceBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowEveryChange_data();
    void countsFollowEveryChange();
};

void DiceBoardTest::countsFollowEveryChange_data()
{
    using Change = std::function<void(CDiceBoard&)>;
    QTest::addColumn<Change>("change");
    QTest::newRow("a face") << Change([](CDiceBoard& b) { b.SetDieFace(2, 1); });
    QTest::newRow("a face out of 1..6") << Change([](CDiceBoard& b) { b.SetDieFace(4, 0); });
    QTest::newRow("a die out of play") << Change([](CDiceBoard& b) { b.PutDieInPlay(0, false); });
    QTest::newRow("a die picked") << Change([](CDiceBoard& b) { b.SelectDie(5, true); });
    QTest::newRow("a pick undone") << Change([](CDiceBoard& b) { b.SelectDie(0, false); });
    QTest::newRow("a roll") << Change([](CDiceBoard& b) { b.Roll(12345); });
    QTest::newRow("the picks set aside") << Change([](CDiceBoard& b) { b.SetAsideSelection(); });
    // Die 3 is picked before the change and die 4 is not, so one invalid face is set aside while
    // the other stays in play.
    QTest::newRow("a pick out of 1..6 set aside") << Change([](CDiceBoard& b) {
        b.SetDieFace(3, 9);
        b.SetDieFace(4, 0);
        b.SetAsideSelection();
    });
    QTest::newRow("six dice renewed") << Change([](CDiceBoard& b) { b.RenewDice(); });
    QTest::newRow("a new turn") << Change([](CDiceBoard& b) { b.ResetDice(); });
}

// The board keeps its counts and their worth from one question to the next:
// whatever changes a die must leave them as a fresh count of the dice.
void DiceBoardTest::countsFollowEveryChange()
{
    using Change = std::function<void(CDiceBoard&)>;
    QFETCH(Change, change);
    NullGameDisplay display;
    CDiceBoard board(display);
    board.SelectDie(0, true);
    board.SelectDie(3, true);
    board.PutDieInPlay(1, false);
    // Asking before the change gives the board counts to keep. Without these calls a count left
    // stale by the change could go unnoticed.
    CompareCounts(board, false);
    CompareCounts(board, true);

    change(board);
    CompareCounts(board, false);
    CompareCounts(board, true);
    const FaceCounts fresh = Recount(board, false);
    // Total() leaves out faces outside 1 to 6, so nInvalid is added to get the number of dice.
    QCOMPARE(board.CountDiceInPlay(), fresh.Total() + fresh.nInvalid);
    QCOMPARE(board.CountUnselectedDice(),
             board.CountDiceInPlay() - Recount(board, true).Total() - Recount(board, true).nInvalid);
    QCOMPARE(board.FaceCountInPlay(1), fresh.c[1]);
}

QTEST_APPLESS_MAIN(DiceBoardTest)
#include "DiceBoardTest.moc"
