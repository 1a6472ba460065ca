/*
 * Checks the Hint command in a played game and the sentence it says. The first two tests drive a
 * WindowTable by clicks and keys over scripted rolls, and look at when the action is enabled and
 * what it changes. The last one skips the window: it hands ready-made GameHint values to
 * CHintText::Of and compares the words in English, German and French. In the window tests a roll
 * has to be pushed before the click that throws it, with as many values as there are dice left to
 * roll.
 */
#include "DieButton.h"
#include "HintText.h"
#include "WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Looks the action up by its object name. The callers use the result unchecked, so a renamed
// action has to be renamed here too.
QAction* HintAction(const CGameDlg& dlg)
{
    return dlg.findChild<QAction*>(QStringLiteral("actionHint"));
}

// Reads which dice are picked from the buttons and their values from the tray, using the slot
// number for both. Hidden buttons are passed over even if they are still checked. Sorting makes
// the result independent of where the dice lie.
Dice CheckedValues(const CGameDlg& dlg)
{
    Dice values;
    for (int slot = 0; slot < CGameDlg::kDice; ++slot)
        if (dlg.DieButton(slot)->isVisible() && dlg.DieButton(slot)->isChecked())
            values.push_back(dlg.Display().Tray().View().dice[static_cast<std::size_t>(slot)].value);
    std::sort(values.begin(), values.end());
    return values;
}

// Builds a hint by hand. The kept dice have to be among the rolled ones, since the wording depends
// on how many of a face stay behind. The meaning of dValue follows the aim: expected points for
// Aim::Points, a chance from 0 to 1 for Aim::Win.
GameHint Hint(Dice kept, Dice rolled, bool bBank, int nDice, int nBankPoints, GameHint::Aim aim, double dValue)
{
    GameHint hint;
    hint.keptValues = std::move(kept);
    hint.rolledValues = std::move(rolled);
    hint.bBank = bBank;
    hint.nDiceToRoll = nDice;
    hint.nBankPoints = nBankPoints;
    hint.aim = aim;
    hint.dValue = dValue;
    return hint;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and must be
// used at global scope.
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
    // The flag starts as true, so the check further down also fails if the hook is not called with
    // the end-of-turn pause.
    t.dlg->SetPauseHook([&](int ms) {
        if (ms == CGame::kEndTurnPauseMs)
            bOfferedInThePause = HintAction(*t.dlg)->isEnabled();
    });
    // Ann keeps a 5 from each of the first two rolls, 50 points apiece. The 1 of the third roll
    // adds 100, and 200 is short of the 350 she needs.
    t.Click(t.dlg->DieButton(0));
    t.seeds.PushRoll({5, 2, 3, 4, 6});
    t.Click(t.dlg->RollButton());
    QVERIFY(HintAction(*t.dlg)->isEnabled());
    t.Click(t.dlg->DieButton(0));
    t.seeds.PushRoll({1, 2, 3, 4});
    t.Click(t.dlg->RollButton());
    QVERIFY(!bOfferedInThePause);
    QVERIFY(!HintAction(*t.dlg)->isEnabled());
    // The turn passes on while events are processed, so this waits for Cid, the second row, to
    // become the current player.
    QTRY_COMPARE(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1]);
    QVERIFY(!HintAction(*t.dlg)->isEnabled()); // Cid's turn
}

// H picks the dice the hint names, in place of any picked before, and rolls nothing.
void HintCommandTest::theKeyPicksTheAdviceAndSaysIt()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 4, 6, 6});
    t.Click(t.dlg->DieButton(0));
    // The 1 kept from the first roll is worth 100 and the two 1s kept from this one 200, which
    // makes the 300 in hand. Three dice are left for the third roll.
    t.seeds.PushRoll({1, 1, 2, 3, 4});
    t.Click(t.dlg->RollButton());
    t.Click(t.dlg->DieButton(0));
    t.Click(t.dlg->DieButton(1));
    t.seeds.PushRoll({5, 2, 3});
    t.Click(t.dlg->RollButton());
    // The third roll with 300 in hand: only the 5 scores, and Roll is greyed.
    t.Click(t.dlg->DieButton(1)); // the 2, which does not score
    // Noted before the key is pressed, so that a roll set off by the hint would show as a
    // difference afterwards.
    const int seedsUsed = t.seeds.Used();

    // Keyboard focus exists only in an active window; without the wait, focusWidget() could still
    // be null.
    t.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));
    // Even the player list, which looks up rows by their first letter, leaves H to the command.
    t.dlg->PlayerList()->setFocus();
    QCOMPARE(QApplication::focusWidget(), t.dlg->PlayerList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);

    // The wrongly picked 2 has to be gone and the 5 picked in its place.
    QCOMPARE(CheckedValues(*t.dlg), Dice{5});
    QVERIFY(t.dlg->Game().IsValidSelection());
    // The 350 is the 300 in hand plus 50 for the 5, just enough to bank.
    QCOMPARE(t.Commentator(), QString("Hint: keep the 5, then bank 350 points."));
    QCOMPARE(t.seeds.Used(), seedsUsed);
    // The hint advises banking but does not bank: the turn score stays at 300 and the turn stays
    // open.
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnScore), QString("300"));
    QVERIFY(t.dlg->Game().IsTurnInProgress());
}

// Each face is named for how many are kept and whether others of it stay in play.
void HintCommandTest::wordsOfAHint_data()
{
    using Aim = GameHint::Aim;
    QTest::addColumn<QString>("language");
    QTest::addColumn<GameHint>("hint");
    QTest::addColumn<QString>("words");
    // Expected points are spoken in rounded tens: 612.4 becomes 610, 455 becomes 460 and 2046
    // becomes 2050. A face rolled once and kept is "the 1" or "the 5".
    const GameHint rollOn = Hint({1, 5}, {1, 2, 3, 4, 5, 6}, false, 4, 150, Aim::Points, 612.4);
    // All three 4s of the roll are kept, hence "the three 4s". The points to bank are said
    // exactly, without rounding.
    const GameHint triple = Hint({4, 4, 4}, {2, 3, 4, 4, 4, 6}, true, 3, 750, Aim::Points, 750);
    // Both 1s are kept, so they are "both 1s". Of the two 5s one stays in play, so the kept one is
    // "a 5", not "the 5".
    const GameHint pairAndOneOfTwo = Hint({1, 1, 5}, {1, 1, 3, 5, 5, 6}, false, 3, 250, Aim::Points, 455);
    // The set of three is named before the single 1, although 1 is the lower face.
    const GameHint setAndSingle = Hint({1, 2, 2, 2}, {1, 2, 2, 2, 3, 4}, true, 2, 600, Aim::Points, 600);
    const GameHint allSix = Hint({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, false, 6, 1500, Aim::Points, 2046);
    // One die left to roll needs the singular, "1 die", and 604 rounds down to 600.
    const GameHint oneOfTwo = Hint({5}, {5, 5}, false, 1, 600, Aim::Points, 604);
    // With Aim::Win the value is a chance: 0.254 is said as 25 %.
    const GameHint forTheWin = Hint({1}, {1, 2, 3, 3, 4, 6}, false, 5, 100, Aim::Win, 0.254);
    // Only a value of 1.0 separates this bank from the losing one below: the aim is the same, but
    // "enough to win" must follow here and be absent there.
    const GameHint winningBank = Hint({1}, {1, 3}, true, 2, 1100, Aim::Win, 1.0);
    // Two of three 5s are "two 5s", with neither "both" nor "the", since a third one stays in
    // play.
    const GameHint twoOfThree = Hint({5, 5}, {2, 3, 5, 5, 5, 6}, false, 4, 100, Aim::Points, 380);
    // A pair does not move ahead as a set of three does: the lower single comes first.
    const GameHint singleBeforePair = Hint({1, 5, 5}, {1, 2, 3, 5, 5, 6}, false, 3, 200, Aim::Points, 420);
    // The last turn's only bank, forced on the third roll, falls short of the rival.
    const GameHint losingBank = Hint({1}, {1, 2, 3}, true, 2, 500, Aim::Win, 0.0);

    // An empty language means that no translator is installed and the source texts themselves are
    // shown.
    QTest::newRow("en roll on") << "" << rollOn
                                << "Hint: keep the 1 and the 5, then roll 4 dice (about 610 points expected).";
    QTest::newRow("en bank a triple") << "" << triple << "Hint: keep the three 4s, then bank 750 points.";
    QTest::newRow("en a pair and one 5 of two")
        << "" << pairAndOneOfTwo << "Hint: keep both 1s and a 5, then roll 3 dice (about 460 points expected).";
    QTest::newRow("en a set and a single")
        << "" << setAndSingle << "Hint: keep the three 2s and the 1, then bank 600 points.";
    QTest::newRow("en six renewed dice") << "" << allSix
                                         << "Hint: keep all six dice, then roll 6 dice (about 2050 points expected).";
    QTest::newRow("en one die") << "" << oneOfTwo << "Hint: keep a 5, then roll 1 die (about 600 points expected).";
    QTest::newRow("en two of three") << "" << twoOfThree
                                     << "Hint: keep two 5s, then roll 4 dice (about 380 points expected).";
    QTest::newRow("en for the win") << "" << forTheWin << "Hint: keep the 1, then roll 5 dice (a 25 % chance to win).";
    QTest::newRow("en a winning bank") << "" << winningBank
                                       << "Hint: keep the 1, then bank 1100 points, enough to win.";
    QTest::newRow("en a single before a pair")
        << "" << singleBeforePair << "Hint: keep the 1 and both 5s, then roll 3 dice (about 420 points expected).";
    QTest::newRow("en a bank short of the win") << "" << losingBank << "Hint: keep the 1, then bank 500 points.";

    // German spells the faces as nouns, which change with the number kept: "die Eins", "beide
    // Einsen", "drei Zweien". The dice count needs its own singular, "1 Würfel" against "4
    // Würfeln".
    QTest::newRow("de roll on") << "de" << rollOn
                                << "Tipp: Behalte die Eins und die Fünf und würfle dann mit 4 Würfeln "
                                   "(etwa 610 Punkte zu erwarten).";
    QTest::newRow("de a set and a single")
        << "de" << setAndSingle << "Tipp: Behalte die drei Zweien und die Eins und sichere dann 600 Punkte.";
    QTest::newRow("de a pair and one 5 of two")
        << "de" << pairAndOneOfTwo
        << "Tipp: Behalte beide Einsen und eine Fünf und würfle dann mit 3 Würfeln (etwa 460 Punkte zu erwarten).";
    QTest::newRow("de one die")
        << "de" << oneOfTwo << "Tipp: Behalte eine Fünf und würfle dann mit 1 Würfel (etwa 600 Punkte zu erwarten).";
    QTest::newRow("de two of three") << "de" << twoOfThree
                                     << "Tipp: Behalte zwei Fünfen und würfle dann mit 4 Würfeln "
                                        "(etwa 380 Punkte zu erwarten).";
    QTest::newRow("de for the win")
        << "de" << forTheWin
        << QString::fromUtf8("Tipp: Behalte die Eins und würfle dann mit 5 Würfeln (25\u00a0% Siegchance).");

    // French keeps the faces as digits. The space before its colon is a no-break space, written as
    // an escape because it looks like a plain one.
    QTest::newRow("fr roll on") << "fr" << rollOn
                                << QString::fromUtf8("Conseil\u00a0: gardez le 1 et le 5, puis lancez 4 dés "
                                                     "(environ 610 points à espérer).");
    QTest::newRow("fr a set and a single")
        << "fr" << setAndSingle
        << QString::fromUtf8("Conseil\u00a0: gardez les trois 2 et le 1, puis encaissez 600 points.");
    QTest::newRow("fr a pair and one 5 of two")
        << "fr" << pairAndOneOfTwo
        << QString::fromUtf8("Conseil\u00a0: gardez les deux 1 et un 5, puis lancez 3 dés "
                             "(environ 460 points à espérer).");
    QTest::newRow("fr a winning bank")
        << "fr" << winningBank
        << QString::fromUtf8("Conseil\u00a0: gardez le 1, puis encaissez 1100 points, de quoi gagner.");
}

void HintCommandTest::wordsOfAHint()
{
    QFETCH(QString, language);
    QFETCH(GameHint, hint);
    QFETCH(QString, words);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/tumbler_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The words are fetched while the translator is in place. The removal that follows does
    // nothing for the English rows, where none was installed.
    const QString shown = CHintText::Of(hint);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, words);
}

QTEST_MAIN(HintCommandTest)
#include "HintCommandTest.moc"
