/*
 * Drives the game window with simulated clicks, keys and menu commands, then checks both what it
 * shows and what its game holds. All but the restart test build a WindowTable from seat records,
 * script the dice, act through the widgets and read labels, buttons and the tray's view. Dice have
 * to be scripted before the action that rolls them. Questions the window asks are answered from
 * the answers list and kept in boxes, so a test can check their text and icon afterwards. Anything
 * that happens on a timer or in a modal dialog is awaited with the QTRY macros.
 */
#include "ContextHelp.h"
#include "DialogItems.h"
#include "DieButton.h"
#include "GameChartDlg.h"
#include "GamePositionBuilder.h"
#include "NewHighScoreDlg.h"
#include "SelectPlayersDlg.h"
#include "SettingsStorage.h"
#include "WindowTable.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Acts on the next modal dialog as soon as it is open.
void OnNextModal(std::function<void(QWidget*)> act)
{
    // On the heap because polling goes on after this function returns; the timer deletes itself
    // once it has found a dialog.
    auto* poll = new QTimer;
    // The action is captured by value, since it runs later. Whatever the action itself holds by
    // reference must still be alive then.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before acting: the action may run an event loop of its own, where another
            // tick would start it a second time.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    // Arm this before the dialog opens. A modal dialog blocks its caller, but its event loop still
    // delivers timer ticks, so the action runs from inside that loop.
    poll->start(10);
}

// A mouse click that goes through the window system's queue, like a real one.
void QueueClick(QWidget* target)
{
    // The window handle is null until the native window has been created, so the target's window
    // must already have been shown.
    QWindow* window = target->window()->windowHandle();
    // A window system reports positions relative to the top-level window, and Qt finds the child
    // under the point itself.
    const QPointF local = target->mapTo(target->window(), target->rect().center());
    const QPointF global = window->mapToGlobal(local.toPoint());
    // Asynchronous delivery only queues the event. The press and release take effect when an event
    // loop next runs, after this function has returned.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // On release no button is down any more, hence NoButton as the state; LeftButton names the one
    // that changed.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot with the suffix _data is
// no test: it fills the table whose rows the test of the same name is run with.
class GameDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithNoGame();
    void newGameMakesTheFirstRoll();
    void namesShowAsWritten();
    void dieClicksToggleAndAreUndoneForTheComputer();
    void invalidRollShowsMessageAndChangesNothing();
    void enterAsksBeforeEndingAGame_data();
    void enterAsksBeforeEndingAGame();
    void humanTurnEndsThroughEndTurn();
    void thePickedDieIsTheOneClicked();
    void thirdRollRuleDisablesRoll();
    void greyedRollSaysWhy_data();
    void greyedRollSaysWhy();
    void computerPlaysItsTurnsByItself();
    void menuCommandsAskDuringAGame_data();
    void menuCommandsAskDuringAGame();
    void inputDuringAPauseIsRefused();
    void selectPlayersEditsSeatsInPlace();
    void wonGameIsRecordedAndShown();
    void gameChartFollowsTheGameBesideIt();
    void seatsSurviveARestart();
    void windowGoesWithANoticeOpen();
};

void GameDlgTest::opensWithNoGame()
{
    WindowTable t{kAnn, kCid};
    QCOMPARE(t.dlg->windowTitle(), QString("Tumbler"));
    QCOMPARE(t.Commentator(), QString("Please start a new game using File->New Game."));
    for (int id : {GameDlgLayout::kRollCount, GameDlgLayout::kTurnScore, GameDlgLayout::kTurnNumber})
        QCOMPARE(t.FieldText(id), QString("0"));
    // With no game the controls are disabled, so a click cannot reach a game that has not begun.
    QVERIFY(!t.dlg->RollButton()->isEnabled());
    QVERIFY(!t.dlg->EndTurnButton()->isEnabled());
    for (int slot = 0; slot < 6; ++slot) {
        // The six dice stay visible though disabled; the held row, by contrast, starts out hidden.
        QVERIFY(t.dlg->DieButton(slot)->isVisible());
        QVERIFY(!t.dlg->DieButton(slot)->isEnabled());
        QVERIFY(!t.dlg->HeldButton(slot)->isVisible());
    }
    QTreeWidget* list = t.dlg->PlayerList();
    QCOMPARE(list->topLevelItemCount(), 2);
    // Column 0 of the list holds the name, column 1 the score.
    QCOMPARE(list->topLevelItem(0)->text(0), QString("Ann"));
    QCOMPARE(list->topLevelItem(1)->text(1), QString("0"));
    QVERIFY(list->selectedItems().isEmpty());
    // The list's own header keeps what a tree view's header has: Score fills the rest, titles sit left.
    QVERIFY(list->header()->stretchLastSection());
    QCOMPARE(list->header()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(list->header()->height() >= list->fontMetrics().height());
    const QStringList menus = {"&File", "&Options", "&Help"};
    QStringList titles;
    // The titles are compared with their ampersands and in order, so the Alt key of each menu is
    // checked as well.
    for (QAction* a : t.dlg->MenuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, menus);
}

void GameDlgTest::newGameMakesTheFirstRoll()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    QCOMPARE(InPlay(*t.dlg), (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.FieldText(GameDlgLayout::kRollCount), QString("1"));
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnNumber), QString("1"));
    QCOMPARE(t.Commentator(), QString("Ann, please select your dice."));
    QVERIFY(t.dlg->RollButton()->isEnabled());
    QVERIFY(t.dlg->EndTurnButton()->isEnabled());
    QVERIFY(t.dlg->DieButton(0)->isEnabled());
    QVERIFY(t.dlg->IsTimerRunning());
    // value(0) yields null for an empty selection where at(0) would assert, so a missing selection
    // fails the comparison instead of ending the run.
    QCOMPARE(t.dlg->PlayerList()->selectedItems().value(0), t.dlg->PlayerList()->topLevelItem(0));
}

// A seat written by hand in a Western single-byte encoding keeps its bytes in
// the record and shows its letters, not U+FFFD.
void GameDlgTest::namesShowAsWritten()
{
    // The byte e9 before a semicolon is not valid UTF-8, so the name has to be read as single-byte
    // text. The bytes e2 80 ae are valid UTF-8 for U+202E and are decoded as such. In the
    // accessible text the name stands between U+2068 and U+2069, which confine the override to it.
    WindowTable t{"Ren\xe9;HUMAN;NORMAL", kCid, "Bob\xe2\x80\xae;HUMAN;NORMAL"};
    QCOMPARE(t.dlg->PlayerList()->topLevelItem(0)->text(0), QStringLiteral(u"Ren\u00e9"));
    // A right-to-left override in a name reverses nothing beyond the name.
    QCOMPARE(t.dlg->PlayerList()->topLevelItem(2)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral(u"\u2068Bob\u202e\u2069, 0 points"));
    t.NewGame({1, 2, 3, 3, 4, 6});
    QCOMPARE(t.Commentator(), QStringLiteral(u"Ren\u00e9, please select your dice."));
}

void GameDlgTest::dieClicksToggleAndAreUndoneForTheComputer()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    CDieButton* die = t.dlg->DieButton(0);
    t.Click(die);
    QVERIFY(die->isChecked());
    // The button and the tray's view are checked separately, because a click has to change both.
    QVERIFY(t.dlg->Display().Tray().View().dice[0].bSelected);
    // Space on a focused die has to select it just as a click does.
    QTest::keyClick(t.dlg->DieButton(1), Qt::Key_Space);
    QVERIFY(t.dlg->Display().Tray().View().dice[1].bSelected);
    t.Click(die);
    QVERIFY(!die->isChecked());
    QVERIFY(!t.dlg->Display().Tray().View().dice[0].bSelected);

    // Passes the turn to row 1, the computer, without playing Ann's turn out. The button checks
    // itself when clicked, so the window has to clear the check again as well as leave the tray's
    // view alone.
    CGamePositionBuilder(t.dlg->Game()).TurnHolder(1, t.dlg->Game().IsTurnInProgress());
    t.Click(t.dlg->DieButton(2));
    QVERIFY(!t.dlg->DieButton(2)->isChecked());
    QVERIFY(!t.dlg->Display().Tray().View().dice[2].bSelected);
}

void GameDlgTest::enterAsksBeforeEndingAGame_data()
{
    QTest::addColumn<QString>("focus"); // "list", "die" or "roll"
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer"); // to the question, if it comes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // Return and the keypad's Enter are different keys in Qt, so both are tried.
    const int ret = Qt::Key_Return, enter = Qt::Key_Enter;
    // Where no question is expected, the answer column has no effect.
    QTest::newRow("list, no game: closes at once") << "list" << false << ret << true << false << true;
    QTest::newRow("list, no game, keypad") << "list" << false << enter << true << false << true;
    QTest::newRow("list, game, Yes") << "list" << true << ret << true << true << true;
    QTest::newRow("list, game, No") << "list" << true << ret << false << true << false;
    QTest::newRow("die, game, Yes") << "die" << true << ret << true << true << true;
    QTest::newRow("die, game, No") << "die" << true << ret << false << true << false;
    QTest::newRow("die, game, keypad, No") << "die" << true << enter << false << true << false;
    // With the focus on Roll, Enter presses that button and never reaches the dialog, so no
    // question comes.
    QTest::newRow("roll: rolls, asks nothing") << "roll" << true << ret << false << false << false;
    QTest::newRow("roll, keypad") << "roll" << true << enter << false << false << false;
}

void GameDlgTest::enterAsksBeforeEndingAGame()
{
    QFETCH(QString, focus);
    QFETCH(bool, inGame);
    QFETCH(int, key);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    WindowTable t{kAnn, kCid};
    // Die 0 shows a 1, which scores, so Enter on Roll is a valid move. The five dice scripted here
    // are for that roll; the rows that focus the list or a die do not use them.
    if (inGame) {
        t.NewGame({1, 2, 3, 3, 4, 6});
        t.Click(t.dlg->DieButton(0));
        t.seeds.PushRoll({5, 2, 3, 4, 6});
    }
    // A default button would take Enter from the list and the dice, and the question would never
    // be asked.
    QVERIFY(!t.dlg->RollButton()->isDefault());
    // The casts give the three branches one common type, which the conditional operator needs.
    QWidget* target = focus == "die"    ? static_cast<QWidget*>(t.dlg->DieButton(0))
                      : focus == "roll" ? static_cast<QWidget*>(t.dlg->RollButton())
                                        : static_cast<QWidget*>(t.dlg->PlayerList());
    target->setFocus();
    // Makes sure the target accepted the focus; otherwise the key would test some other path.
    QCOMPARE(t.dlg->focusWidget(), target);
    t.answers = {answer};
    // A real keypad Enter carries the keypad modifier, so the simulated one does too.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);

    QCOMPARE(t.boxes.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
        QCOMPARE(t.boxes[0].text, QString("A game is in progress.\nDo you want to end it and quit Tumbler?"));
        QCOMPARE(t.boxes[0].icon, QMessageBox::Question);
    }
    QCOMPARE(t.dlg->isVisible(), !closed);
    // Enter closes the dialog as accepted, not as rejected.
    if (closed)
        QCOMPARE(t.dlg->result(), int(QDialog::Accepted));
    if (inGame && !closed) {
        QVERIFY(t.dlg->Game().IsGameInProgress());
        QVERIFY(t.dlg->IsTimerRunning());
        // Roll took the selected die aside; otherwise it is still selected.
        QCOMPARE(t.FieldText(GameDlgLayout::kRollCount), QString(focus == "roll" ? "2" : "1"));
        // After a roll slot 0 holds a fresh die that nobody has selected. After a refused exit the
        // old selection must still be there.
        QCOMPARE(t.dlg->Display().Tray().View().dice[0].bSelected, focus != "roll");
    }
}

void GameDlgTest::invalidRollShowsMessageAndChangesNothing()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    // Slot 1 holds a single 2, which scores nothing by itself, so rolling with it selected must be
    // refused. No second roll is scripted, since none may happen.
    t.Click(t.dlg->DieButton(1));
    t.Click(t.dlg->RollButton());
    QCOMPARE(t.boxes.size(), std::size_t(1));
    QCOMPARE(t.boxes[0].text, QString("Please select a valid combination of dice.\nSee the on-line help for rules, "
                                      "if necessary.\nThank you."));
    QCOMPARE(t.boxes[0].icon, QMessageBox::Warning);
    // The selection survives the message, so the player can correct it instead of starting again.
    QVERIFY(t.dlg->DieButton(1)->isChecked());
    QCOMPARE(InPlay(*t.dlg), (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.FieldText(GameDlgLayout::kRollCount), QString("1"));
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnScore), QString("0"));
}

void GameDlgTest::humanTurnEndsThroughEndTurn()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 1, 1, 3, 4, 6});
    // Three 1s are worth 1000 points, the amount announced and then added to the list below.
    for (int slot : {0, 1, 2})
        t.Click(t.dlg->DieButton(slot));
    QString shown;
    // The score message is up only during the pause after the turn, so it is read from inside the
    // pause hook.
    t.dlg->SetPauseHook([&](int) { shown = t.Commentator(); });
    t.Click(t.dlg->EndTurnButton());
    QCOMPARE(shown, QString("Ann Scored 1000 points."));
    QCOMPARE(t.dlg->PlayerList()->topLevelItem(0)->text(1), QString("1000"));
    QVERIFY(!t.dlg->Game().IsTurnInProgress());
    // The held row is empty again once the turn is over.
    QVERIFY(!t.dlg->HeldButton(0)->isVisible());
}

// The game counts the dice; the tray shows the one clicked as picked, and the
// held row and the dice left follow from it.
void GameDlgTest::thePickedDieIsTheOneClicked()
{
    WindowTable t{kAnn, kCid};
    // There are two 1s, in slots 1 and 5. Clicking slot 5 shows whether the window marks the very
    // die clicked or just the first one of that value.
    t.NewGame({5, 1, 6, 6, 3, 1});
    t.Click(t.dlg->DieButton(5));
    t.Click(t.dlg->DieButton(0));
    QCOMPARE(DiceShown(*t.dlg), QStringLiteral("5sc 1 6 6 3 1sc"));
    // Two dice are set aside, so four values are scripted, and they fill slots 0 to 3.
    t.seeds.PushRoll({2, 1, 4, 6});
    t.Click(t.dlg->RollButton());
    // Slots 4 and 5 keep their old values, 3 and 1, but are marked as out of play.
    QCOMPARE(DiceShown(*t.dlg), QStringLiteral("2 1 4 6 3- 1-"));
    // The held row has the 1 before the 5, the reverse of their slots in the tray.
    QCOMPARE(t.dlg->Display().Tray().View().held[0].value, 1);
    QCOMPARE(t.dlg->Display().Tray().View().held[1].value, 5);
    QVERIFY(t.dlg->HeldButton(1)->isVisible());
    QVERIFY(!t.dlg->HeldButton(2)->isVisible());
    // 100 for the 1 and 50 for the 5.
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnScore), QString("150"));
}

void GameDlgTest::thirdRollRuleDisablesRoll()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 4, 6, 6});
    // Sets aside a single 1 for 100 points and leaves five dice to roll.
    t.Click(t.dlg->DieButton(0));
    t.seeds.PushRoll({1, 1, 2, 3, 4});
    t.Click(t.dlg->RollButton());
    QCOMPARE(t.dlg->HeldButton(0)->isVisible(), true);
    // Two more 1s add 200, which makes 300, and leave three dice for the third roll.
    t.Click(t.dlg->DieButton(0));
    t.Click(t.dlg->DieButton(1));
    t.seeds.PushRoll({5, 2, 3});
    t.Click(t.dlg->RollButton());
    QCOMPARE(t.FieldText(GameDlgLayout::kRollCount), QString("3"));
    QCOMPARE(t.FieldText(GameDlgLayout::kTurnScore), QString("300"));
    // The third roll is 5, 2, 3. The 2 and the 3 do not score, so rolling again is barred and only
    // ending the turn is left.
    QVERIFY(!t.dlg->RollButton()->isEnabled());
    QVERIFY(t.dlg->EndTurnButton()->isEnabled());
    // With three dice in play only slots 0 to 2 are shown.
    QVERIFY(!t.dlg->DieButton(3)->isVisible());
    QCOMPARE(t.Commentator(), QString("Ann, please select your dice."));
}

void GameDlgTest::greyedRollSaysWhy_data()
{
    QTest::addColumn<int>("rolls");
    QTest::addColumn<Dice>("third");
    QTest::addColumn<QString>("then"); // "", "bank" or "about"
    QTest::addColumn<bool>("explained");
    QTest::newRow("no game") << 0 << Dice{} << "" << false;
    QTest::newRow("first roll") << 1 << Dice{} << "" << false;
    // Of 5, 2, 3 only the 5 scores, so Roll is greyed and has to say why.
    QTest::newRow("third roll, a die that does not score") << 3 << Dice{5, 2, 3} << "" << true;
    // Two 5s and a 1 all score, so Roll stays available and there is nothing to explain.
    QTest::newRow("third roll, every die scores") << 3 << Dice{5, 5, 1} << "" << false;
    // This row and the next check that the explanation goes away again once its turn, or its game,
    // is over.
    QTest::newRow("banked: the next turn") << 3 << Dice{5, 2, 3} << "bank" << false;
    QTest::newRow("game ended") << 3 << Dice{5, 2, 3} << "about" << false;
}

void GameDlgTest::greyedRollSaysWhy()
{
    QFETCH(int, rolls);
    QFETCH(Dice, third);
    QFETCH(QString, then);
    QFETCH(bool, explained);
    // With a single seat the turn comes straight back to Ann after she banks.
    WindowTable t{kAnn};
    // An empty handler takes the place of the About box, which this test has no need to show.
    t.dlg->SetAboutHandler([] {});
    if (rolls >= 1)
        t.NewGame({1, 2, 3, 4, 6, 6});
    // Keeps 100 from the first roll and 200 from the second, so that the third roll is the one
    // given by the row.
    if (rolls >= 3) {
        t.Click(t.dlg->DieButton(0));
        t.seeds.PushRoll({1, 1, 2, 3, 4});
        t.Click(t.dlg->RollButton());
        t.Click(t.dlg->DieButton(0));
        t.Click(t.dlg->DieButton(1));
        t.seeds.PushRoll(third);
        t.Click(t.dlg->RollButton());
        QCOMPARE(t.FieldText(GameDlgLayout::kRollCount), QString("3"));
    }
    if (then == "bank") {
        // Slot 0 holds the 5, so the bank is 300 plus 50, or 350.
        t.Click(t.dlg->DieButton(0));
        // The next turn begins without any click, so its first roll has to be scripted before End
        // Turn is pressed.
        t.seeds.PushRoll({1, 2, 3, 3, 4, 6});
        t.Click(t.dlg->EndTurnButton());
        QCOMPARE(t.dlg->Game().Rows()[0]->m_nScore, 350);
        // The new turn starts only after the pause, so the roll count is awaited, not read at
        // once.
        QTRY_COMPARE(t.FieldText(GameDlgLayout::kRollCount), QString("1"));
    } else if (then == "about") {
        t.Trigger("actionAbout");
        QVERIFY(!t.dlg->Game().IsGameInProgress());
    }

    QPushButton* roll = t.dlg->RollButton();
    const QString why("From the third roll on, you may roll again only while every die in play scores.");
    // Without a reason to give, the tooltip must be empty, so no old explanation lingers.
    QCOMPARE(roll->toolTip(), explained ? why : QString());
    // The accessible description is never empty: it falls back to what the button does.
    QCOMPARE(QAccessible::queryAccessibleInterface(roll)->text(QAccessible::Description),
             explained ? why : QString("Sets the selected dice aside and rolls the others."));
    QCOMPARE(t.Commentator(), QString(rolls == 0 || then == "about" ? "Please start a new game using File->New Game."
                                                                    : "Ann, please select your dice."));
    if (explained) {
        QVERIFY(!roll->isEnabled());
        QVERIFY(t.dlg->EndTurnButton()->isEnabled());
        // The greyed button still shows its tooltip under the pointer.
        QHelpEvent hover(QEvent::ToolTip, roll->rect().center(), roll->mapToGlobal(roll->rect().center()));
        // Sent straight to the button, because the test has no pointer resting there to trigger
        // it.
        QApplication::sendEvent(roll, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), why);
        // The tooltip is shared by the whole application, so it is hidden before the next row
        // runs.
        QToolTip::hideText();
    }
}

void GameDlgTest::computerPlaysItsTurnsByItself()
{
    WindowTable t{kCid, kAnn};
    // Only the first roll is scripted here, so the checks below rely on whose turn it is and not
    // on a score.
    t.NewGame({1, 2, 3, 3, 4, 6});
    QCOMPARE(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[0]);
    // The timer drives the computer, one decision per tick, until Ann's turn.
    QTRY_COMPARE_WITH_TIMEOUT(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1], 15000);
    // The computer's choices must not raise a message box, which would hold up the game.
    QVERIFY(t.boxes.empty());
    QVERIFY(t.dlg->Game().IsTurnInProgress());
    QCOMPARE(t.dlg->PlayerList()->selectedItems().value(0), t.dlg->PlayerList()->topLevelItem(1));
}

void GameDlgTest::menuCommandsAskDuringAGame_data()
{
    QTest::addColumn<QString>("action");
    // Each action's name serves both as the row's name and as its data.
    for (const char* a : {"actionNewGame", "actionAbout", "actionHighScores", "actionSelectPlayers"})
        QTest::newRow(a) << a;
}

void GameDlgTest::menuCommandsAskDuringAGame()
{
    QFETCH(QString, action);
    WindowTable t{kAnn, kCid};
    int abouts = 0;
    t.dlg->SetAboutHandler([&] { ++abouts; });
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.Click(t.dlg->DieButton(0));
    // A single answer, No: the command has to leave everything as it was.
    t.answers = {false};
    t.Trigger(action.toLatin1().constData());
    QCOMPARE(t.boxes.size(), std::size_t(1));
    QCOMPARE(t.boxes[0].text, QString("A Game is currently in progress.\nDo you wish to end it?"));
    QCOMPARE(t.boxes[0].icon, QMessageBox::Question);
    QVERIFY(t.dlg->isVisible());
    QVERIFY(t.dlg->Game().IsGameInProgress());
    QVERIFY(t.dlg->IsTimerRunning());
    // Not even the selection made before the question may be lost.
    QVERIFY(t.dlg->DieButton(0)->isChecked());
    // In the About row this shows that the question comes before the handler; in the others the
    // handler plays no part.
    QCOMPARE(abouts, 0);

    // Help Index neither asks nor ends the game.
    t.services.help.SetHelpFile(TUMBLER_HELP_FILE);
    t.Trigger("actionHelpIndex");
    QCOMPARE(t.boxes.size(), std::size_t(1));
    QVERIFY(t.dlg->IsTimerRunning());
}

void GameDlgTest::inputDuringAPauseIsRefused()
{
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.Click(t.dlg->DieButton(0));
    std::vector<GamePhase> phaseWhenClicked;
    // This slot records every click that reaches the button, including a refused one, with the
    // phase the game was in.
    QObject::connect(t.dlg->EndTurnButton(), &QPushButton::clicked,
                     [&] { phaseWhenClicked.push_back(t.dlg->Game().Phase()); });
    // The hook can run more than once, so the flag lets only the first pause queue a click.
    bool bQueued = false;
    t.dlg->SetPauseHook([&](int) {
        if (!bQueued)
            QueueClick(t.dlg->EndTurnButton());
        bQueued = true;
    });
    // Gives the pause some length, so that the queued click can arrive within it.
    t.dlg->SetTimings(0.05, 0);
    t.Click(t.dlg->EndTurnButton());
    // The queued second click came during the pause, and was refused without a word.
    QTRY_COMPARE(phaseWhenClicked.size(), std::size_t(2));
    QCOMPARE(phaseWhenClicked[1], GamePhase::ResultOnShow);
    QTRY_COMPARE(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1]);
    // One selected 1 is worth 100, yet nothing is banked here, whereas the 350 in an earlier test
    // is.
    QCOMPARE(t.dlg->Game().Rows()[0]->m_nScore, 0);
    QVERIFY(t.boxes.empty());
}

void GameDlgTest::selectPlayersEditsSeatsInPlace()
{
    WindowTable t{kAnn, kCid};
    // Set up before the command is triggered, because the modal dialog holds Trigger up until it
    // is closed.
    OnNextModal([](QWidget* dialog) {
        auto* name = qobject_cast<QLineEdit*>(DialogItems::Find(dialog, CSelectPlayersDlg::IDC_NAME));
        // Selects the old name so that typing replaces it instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "Zed");
        // Escape only closes the dialog. The edit has already gone into the seat, so there is
        // nothing to cancel.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    t.Trigger("actionSelectPlayers");
    QCOMPARE(t.dlg->Game().Seats().GetAt(0)->GetName(), std::string("Zed"));
    // The game's seat and the list in the window are separate, and both have to show the new name.
    QCOMPARE(t.dlg->PlayerList()->topLevelItem(0)->text(0), QString("Zed"));
}

void GameDlgTest::wonGameIsRecordedAndShown()
{
    WindowTable t{kAnn};
    t.NewGame({1, 1, 1, 3, 4, 6});
    // Puts Ann just short of winning: 9500 plus 1000 for the three 1s makes the 10500 found in the
    // file below.
    t.dlg->Game().Rows()[0]->m_nScore = 9500;
    for (int slot : {0, 1, 2})
        t.Click(t.dlg->DieButton(slot));
    t.Click(t.dlg->EndTurnButton());

    QStringList shown;
    // Set up only after the click has returned, so the dialogs have to open later, from the event
    // loop, and not inside the click.
    OnNextModal([&](QWidget* comment) {
        shown << comment->windowTitle();
        QTest::keyClicks(DialogItems::Find(comment, CNewHighScoreDlg::IDC_COMMENT), "lucky");
        // The wait for the second dialog begins before Return closes the first, so the table
        // cannot open unnoticed and block the test.
        OnNextModal([&](QWidget* table) {
            shown << table->windowTitle();
            QTest::keyClick(table, Qt::Key_Escape);
        });
        QTest::keyClick(comment, Qt::Key_Return);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!t.dlg->Game().IsGameInProgress(), 5000);
    QTRY_COMPARE(shown.size(), 2);
    QCOMPARE(shown, (QStringList{"New High Score", "High Scores"}));
    // Then the game's story, in a window of its own.
    QVERIFY(t.dlg->GameChart() != nullptr);
    QVERIFY(t.dlg->GameChart()->isVisible());
    QVERIFY(t.dlg->Record().IsFinished());
    QCOMPARE(t.Commentator(), QString("Game Over.\nWinner is Ann"));
    QFile file(t.Path("Tumbler.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the carriage return is kept and the line ending is
    // checked too.
    QCOMPARE(file.readLine(), QByteArray("Ann;10500;1;lucky\r\n"));
}

void GameDlgTest::gameChartFollowsTheGameBesideIt()
{
    WindowTable t{kCid, kAnn};
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.Trigger("actionGameChart");
    CGameChartDlg* chart = t.dlg->GameChart();
    QVERIFY(chart != nullptr);
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // No turn has been finished yet, so the chart has no rows.
    QCOMPARE(chart->Table()->rowCount(), 0);

    // The computer plays on while the chart is open, and the chart follows.
    QTRY_COMPARE_WITH_TIMEOUT(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1], 15000);
    // One finished turn gives one row, and column 0 holds the score of the first player.
    QCOMPARE(chart->Table()->rowCount(), 1);
    QCOMPARE(chart->Table()->item(0, 0)->text(), QString::number(t.dlg->Game().Rows()[0]->m_nScore));

    // The menu brings the same window forward.
    t.Trigger("actionGameChart");
    QCOMPARE(t.dlg->GameChart(), chart);
    // The same pointer alone would not rule out a second chart, so the window's children are
    // counted too.
    QCOMPARE(t.dlg->findChildren<CGameChartDlg*>().size(), 1);
}

void GameDlgTest::seatsSurviveARestart()
{
    QTemporaryDir config;
    // Both scopes point into the temporary folder before any settings object exists, so the test
    // neither reads nor changes the settings of the machine it runs on.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.filePath("user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, config.filePath("system"));
    FakeDialogServices services;
    ScriptedSeeds seeds;
    DataFile scores;
    {
        // The inner block destroys the first window and its settings before the second pair is
        // built, as closing the program would. The settings are declared first because the window
        // refers to them and must go before them.
        CSettingsStorage settings;
        CGameDlg first(services, seeds, settings, scores);
        first.Game().Seats().GetAt(0)->SetName("Zoe");
        // Seat 2 is given a type but no name, which adds a third player to the list.
        first.Game().Seats().GetAt(2)->SetType("COMPUTER");
    }
    CSettingsStorage settings;
    CGameDlg second(services, seeds, settings, scores);
    QCOMPARE(second.Game().Seats().GetAt(0)->GetName(), std::string("Zoe"));
    QCOMPARE(second.PlayerList()->topLevelItemCount(), 3);
    QCOMPARE(second.PlayerList()->topLevelItem(2)->text(0), QString("Compact Computer"));
}

// A notice still open when the window goes (a signal's exit) goes with it,
// and its answer reaches no game that is gone.
void GameDlgTest::windowGoesWithANoticeOpen()
{
    WindowTable t{kAnn};
    // Both calls return at once. The notices open from the event loop, which is why the next check
    // waits.
    t.dlg->Notices().AskWinnerComment();
    t.dlg->Notices().ShowHighScores();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    // Destroys the window while a notice is still open and another has been asked for.
    t.dlg.reset();
    // Objects given to deleteLater go only when their event is delivered, and no event loop runs
    // here to do that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first notice must be gone, and the second must not have opened in its place.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The class is declared in a source file, so the generated moc code has to be included after it
// for the test to link.
QTEST_MAIN(GameDlgTest)
#include "GameDlgTest.moc"
