/*
 * Checks the hint command in a real window and the wording of the hints it gives. The window tests
 * play scripted rolls up to a known point, then look at whether the action is enabled or press H
 * and compare the picked dice, the commentary and the turn's state. The wording test needs no
 * window: it builds hints by hand and compares the sentences CHintText makes of them.
 */
#include "DieButton.h"
#include "HintText.h"
#include "WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

namespace {

QAction* HintAction(const CGameDlg& dlg)
{
    return dlg.findChild<QAction*>(QStringLiteral("actionHint"));
}

// A slot number is also the index into the game's dice. Hidden buttons are skipped even if
// checked, and the values are sorted so that a comparison does not depend on the slots.
Dice CheckedValues(const CGameDlg& dlg)
{
    Dice values;
    for (int slot = 0; slot < CGameDlg::kDice; ++slot)
        if (dlg.DieButton(slot)->isVisible() && dlg.DieButton(slot)->isChecked())
            values.push_back(dlg.Game().Dice()[static_cast<std::size_t>(slot)].value);
    std::sort(values.begin(), values.end());
    return values;
}

// The meaning of dValue depends on the aim: expected points for Aim::Points, a chance from 0 to 1
// for Aim::Win.
GameHint Hint(Dice kept, bool bBank, int nDice, int nBankPoints, GameHint::Aim aim, double dValue)
{
    GameHint hint;
    hint.keptValues = std::move(kept);
    hint.bBank = bBank;
    hint.nDiceToRoll = nDice;
    hint.nBankPoints = nBankPoints;
    hint.aim = aim;
    hint.dValue = dValue;
    return hint;
}

} // namespace

Q_DECLARE_METATYPE(GameHint)

class HintCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void offeredOnlyWhileAPersonMayPick();
    void theKeyPicksTheAdviceAndSaysIt();
    void wordsOfAHint_data();
    void wordsOfAHint();
};

void HintCommandTest::offeredOnlyWhileAPersonMayPick()
{
    WindowTable t{kAnn, kCid};
    QVERIFY(!HintAction(*t.dlg)->isEnabled()); // no game yet
    t.NewGame({5, 2, 3, 3, 4, 6});
    QVERIFY(HintAction(*t.dlg)->isEnabled());

    // A third roll worth too little ends the turn by itself with a 1 still in
    // play; through the pause that shows the result it is no longer Ann's to pick.
    bool bOfferedInThePause = true;
    // The flag starts as true, so the test also fails if this pause never comes. Other pauses are
    // told apart by their length and ignored.
    t.dlg->SetPauseHook([&](int ms) {
        if (ms == CGame::kEndTurnPauseMs)
            bOfferedInThePause = HintAction(*t.dlg)->isEnabled();
    });
    t.Click(t.dlg->DieButton(0));
    t.seeds.PushRoll({5, 2, 3, 4, 6});
    t.Click(t.dlg->RollButton());
    QVERIFY(HintAction(*t.dlg)->isEnabled());
    t.Click(t.dlg->DieButton(0));
    // The two 5s kept so far make 100 and the 1 could add 100 more, so the turn reaches 200 at
    // best and ends without a click.
    t.seeds.PushRoll({1, 2, 3, 4});
    t.Click(t.dlg->RollButton());
    QVERIFY(!bOfferedInThePause);
    QVERIFY(!HintAction(*t.dlg)->isEnabled());
    QTRY_COMPARE(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1]);
    QVERIFY(!HintAction(*t.dlg)->isEnabled()); // Cid's turn
}

// H picks the dice the hint names, in place of any picked before, and rolls nothing.
void HintCommandTest::theKeyPicksTheAdviceAndSaysIt()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 4, 6, 6});
    t.Click(t.dlg->DieButton(0));
    t.seeds.PushRoll({1, 1, 2, 3, 4});
    t.Click(t.dlg->RollButton());
    t.Click(t.dlg->DieButton(0));
    t.Click(t.dlg->DieButton(1));
    // One 1 and then two 1s have been kept, which makes the 300 in hand; the 5 brings it to 350,
    // the figure in the hint.
    t.seeds.PushRoll({5, 2, 3});
    t.Click(t.dlg->RollButton());
    // The third roll with 300 in hand: only the 5 scores, and Roll is greyed.
    t.Click(t.dlg->DieButton(1)); // the 2, which does not score
    // Compared after the key press to show that the hint rolled no dice.
    const int seedsUsed = t.seeds.Used();

    t.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));
    // Even the player list, which looks up rows by their first letter, leaves H to the command.
    t.dlg->PlayerList()->setFocus();
    QCOMPARE(QApplication::focusWidget(), t.dlg->PlayerList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);

    // The 2 picked by hand is gone: the advice replaces the selection and does not add to it.
    QCOMPARE(CheckedValues(*t.dlg), Dice{5});
    QVERIFY(t.dlg->Game().IsValidSelection());
    QCOMPARE(t.Commentator(), QString("Hint: keep 5 and bank 350 points."));
    QCOMPARE(t.seeds.Used(), seedsUsed);
    // Still without the 50 of the picked 5, as the hint selects dice but neither rolls nor banks.
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnScore), QString("300"));
    QVERIFY(t.dlg->Game().IsTurnInProgress());
}

void HintCommandTest::wordsOfAHint_data()
{
    using Aim = GameHint::Aim;
    QTest::addColumn<GameHint>("hint");
    QTest::addColumn<QString>("words");
    // Expected points are shown to the nearest ten: 612.4 becomes 610.
    QTest::newRow("roll on") << Hint({1, 5}, false, 4, 150, Aim::Points, 612.4)
                             << "Hint: keep 1 and 5, then roll 4 dice (about 610 points expected).";
    QTest::newRow("bank a triple") << Hint({4, 4, 4}, true, 3, 750, Aim::Points, 750)
                                   << "Hint: keep the three 4s and bank 750 points.";
    // A half goes up, so 455 reads 460. A pair is "two 1s", without the "the" that a triple gets.
    QTest::newRow("a pair of 1s and a 5") << Hint({1, 1, 5}, false, 3, 250, Aim::Points, 455)
                                          << "Hint: keep two 1s and 5, then roll 3 dice (about 460 points expected).";
    // The triple is named before the single 1, although the 1 comes first in the values.
    QTest::newRow("a set and a single") << Hint({1, 2, 2, 2}, true, 2, 600, Aim::Points, 600)
                                        << "Hint: keep the three 2s and 1 and bank 600 points.";
    QTest::newRow("six renewed dice") << Hint({1, 2, 3, 4, 5, 6}, false, 6, 1500, Aim::Points, 2046)
                                      << "Hint: keep all six dice, then roll 6 dice (about 2050 points expected).";
    // A single die takes the singular, "1 die".
    QTest::newRow("one die") << Hint({5}, false, 1, 600, Aim::Points, 604)
                             << "Hint: keep 5, then roll 1 die (about 600 points expected).";
    // With Aim::Win the value is a fraction, so 0.254 reads as 25 %.
    QTest::newRow("for the win") << Hint({1}, false, 5, 100, Aim::Win, 0.254)
                                 << "Hint: keep 1, then roll 5 dice (a 25 % chance to win).";
    QTest::newRow("a winning bank") << Hint({1}, true, 2, 1100, Aim::Win, 1.0)
                                    << "Hint: keep 1 and bank 1100 points, enough to win.";
}

void HintCommandTest::wordsOfAHint()
{
    QFETCH(GameHint, hint);
    QFETCH(QString, words);
    QCOMPARE(CHintText::Of(hint), words);
}

QTEST_MAIN(HintCommandTest)
#include "HintCommandTest.moc"
