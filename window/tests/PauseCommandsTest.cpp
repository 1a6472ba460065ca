/*
 * Crosses the kinds of pause with the player's commands, one row for each pair. A row opens a
 * fresh WindowTable, EnterPause halts the game in the wanted pause, Position records the state,
 * Act gives the command and CheckAnswer judges what it shows at once. Unless the command replaced
 * the game or closed the window, the state must then be unchanged and the pause still on, and
 * ending the pause must move the game on.
 */
#include "AssistiveActions.h"
#include "DieButton.h"
#include "GameChartDlg.h"
#include "WindowTable.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

namespace {

// Both questions are compared whole with the text the scripted box recorded, so a new wording in
// the game has to be repeated here.
const QString kEndQuestion("A Game is currently in progress.\nDo you wish to end it?");
const QString kQuitQuestion("A game is in progress.\nDo you want to end it and quit Tumbler?");

// Roll to ToggleDie are the game's own input and fall to the default case of CheckAnswer, where no
// box may appear. The others have cases of their own there. A new command also needs a case in Act
// and a row in the data table.
enum class Command {
    Roll,
    EndTurn,
    DieClick,
    DieSpace,
    Hint,
    PressRoll,
    ToggleDie,
    FileMenu,
    GameChart,
    NewGameNo,
    NewGameYes,
    CloseBoxNo,
    CloseBoxYes
};

// What a refused command must leave as it was, as one line to compare.
QString Position(const WindowTable& t)
{
    // The count of rolls drawn tells a new roll apart even when its dice happen to equal the old
    // ones.
    const CGame& game = t.dlg->Game();
    return QStringLiteral("%1; roll %2; turn %3; %4 in turn; phase %5; rolls drawn %6")
        .arg(DiceShown(*t.dlg))
        .arg(game.RollCount())
        .arg(game.TurnScore())
        .arg(QString::fromStdString(game.CurrentPlayer()->GetName()))
        .arg(static_cast<int>(game.Phase()))
        .arg(t.seeds.Used());
}

// Brings the window into a pause of this kind that would not end by itself.
void EnterPause(WindowTable& t, PauseKind kind)
{
    constexpr double kForever = 1000.0; // a pause of 2 s lasts half an hour
    // Where SetTimings is called decides which pause holds. WindowTable starts with zero timings,
    // so earlier pauses pass at once, and the long factor comes just before the step whose pause
    // is wanted. Here that is the first roll itself.
    switch (kind) {
    case PauseKind::RollSpin:
        t.dlg->SetTimings(kForever, 60000);
        t.NewGame({1, 2, 3, 3, 4, 6});
        break;
    case PauseKind::TurnResult:
        t.NewGame({1, 2, 3, 3, 4, 6});
        t.Click(t.dlg->DieButton(0));
        // Set only now, after the roll and the selection have gone through without waiting, so
        // that the pause after End Turn is the one that lasts.
        t.dlg->SetTimings(kForever, 0);
        t.Click(t.dlg->EndTurnButton());
        break;
    case PauseKind::ComputerPick:
        t.dlg->SetTimings(kForever, 0);
        t.seeds.PushRoll({1, 2, 3, 3, 4, 6});
        t.Trigger("actionNewGame");
        // The computer reaches its pick through the event loop, so this keeps processing events
        // until the phase arrives.
        QTRY_COMPARE(t.dlg->Game().Phase(), GamePhase::PickOnShow);
        break;
    }
    QVERIFY(t.dlg->Pacer().IsPausing());
}

void Act(WindowTable& t, Command command)
{
    CGameDlg& dlg = *t.dlg;
    switch (command) {
    case Command::Roll:
        t.Click(dlg.RollButton());
        break;
    case Command::EndTurn:
        t.Click(dlg.EndTurnButton());
        break;
    case Command::DieClick:
        // EnterPause never touches slot 1, so a click that got through would show as a change in
        // DiceShown.
        t.Click(dlg.DieButton(1));
        break;
    case Command::DieSpace:
        dlg.DieButton(1)->setFocus();
        QTest::keyClick(dlg.DieButton(1), Qt::Key_Space);
        break;
    case Command::Hint:
        // trigger() does nothing on a disabled action, so the direct call also checks that the
        // handler itself refuses.
        t.Trigger("actionHint");
        dlg.OnHint();
        break;
    case Command::PressRoll:
        // This reaches the button through the accessibility interface instead of mouse or key
        // events, so blocking those events alone would not refuse it.
        DoAssistiveAction(dlg.RollButton(), QAccessibleActionInterface::pressAction());
        break;
    case Command::ToggleDie:
        DoAssistiveAction(dlg.DieButton(1), QAccessibleActionInterface::toggleAction());
        break;
    case Command::FileMenu:
        QTest::keyClick(&dlg, Qt::Key_F, Qt::AltModifier);
        break;
    case Command::GameChart:
        t.Trigger("actionGameChart");
        break;
    case Command::NewGameNo:
    case Command::NewGameYes:
        // One answer is queued, true for the Yes command and false for the No command. The roll is
        // queued in both cases, but after No it must stay undrawn, which the count in Position
        // checks.
        t.answers = {command == Command::NewGameYes};
        t.seeds.PushRoll({5, 5, 2, 3, 4, 6});
        t.Trigger("actionNewGame");
        break;
    case Command::CloseBoxNo:
    case Command::CloseBoxYes:
        t.answers = {command == Command::CloseBoxYes};
        dlg.close();
        break;
    }
}

// What the command itself shows: its menu, its window, its question, or nothing.
void CheckAnswer(WindowTable& t, Command command, int nAsked)
{
    switch (command) {
    case Command::FileMenu: {
        // Within the pause, which would last half an hour.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 1000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->title(), QString("&File"));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        break;
    }
    case Command::GameChart:
        // The chart must be open without being modal, since the caller requires afterwards that no
        // modal widget is active.
        QVERIFY(t.dlg->GameChart() && t.dlg->GameChart()->isVisible());
        break;
    case Command::NewGameYes:
        // At once: the old pause is dropped and the new game's first roll is on show.
        QCOMPARE(nAsked, 1);
        QCOMPARE(t.boxes.back().text, kEndQuestion);
        QCOMPARE(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[0]);
        QCOMPARE(t.dlg->Game().TurnNumber(), 1);
        QCOMPARE(t.dlg->Game().RollCount(), 1);
        QVERIFY(t.dlg->Game().IsGameInProgress());
        break;
    case Command::CloseBoxYes:
        QCOMPARE(nAsked, 1);
        QCOMPARE(t.boxes.back().text, kQuitQuestion);
        QVERIFY(!t.dlg->isVisible());
        break;
    case Command::NewGameNo:
    case Command::CloseBoxNo:
        QCOMPARE(nAsked, 1);
        QCOMPARE(t.boxes.back().text, command == Command::NewGameNo ? kEndQuestion : kQuitQuestion);
        break;
    default:
        QCOMPARE(nAsked, 0);
        break;
    }
}

} // namespace

// Every pause of the game's flow against every command a player has: the
// game's own input is refused there without a word, everything else answers
// at once, and no box is left behind.
class PauseCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsDuringAPause_data();
    void commandsDuringAPause();
};

void PauseCommandsTest::initTestCase()
{
    // Done before the first window exists, ahead of the rows that act through the accessibility
    // interface.
    ActivateAccessibility();
}

void PauseCommandsTest::commandsDuringAPause_data()
{
    QTest::addColumn<PauseKind>("pause");
    QTest::addColumn<Command>("command");
    const std::pair<const char*, PauseKind> pauses[] = {{"roll's spin", PauseKind::RollSpin},
                                                        {"computer's pick", PauseKind::ComputerPick},
                                                        {"turn's result", PauseKind::TurnResult}};
    const std::pair<const char*, Command> commands[] = {
        {"Roll", Command::Roll},
        {"End Turn", Command::EndTurn},
        {"die clicked", Command::DieClick},
        {"Space on a die", Command::DieSpace},
        {"Hint", Command::Hint},
        {"assistive Press on Roll", Command::PressRoll},
        {"assistive Toggle on a die", Command::ToggleDie},
        {"File menu", Command::FileMenu},
        {"Game Chart", Command::GameChart},
        {"New Game, No", Command::NewGameNo},
        {"New Game, Yes", Command::NewGameYes},
        {"close box, No", Command::CloseBoxNo},
        {"close box, Yes", Command::CloseBoxYes},
    };
    // Three pauses and thirteen commands give 39 rows, with names such as "roll's spin, End Turn".
    for (const auto& [pauseName, pause] : pauses)
        for (const auto& [commandName, command] : commands)
            QTest::addRow("%s, %s", pauseName, commandName) << pause << command;
}

void PauseCommandsTest::commandsDuringAPause()
{
    QFETCH(PauseKind, pause);
    QFETCH(Command, command);
    // The computer's pick comes up without any human move only if the computer has the first seat.
    // The other two pauses need the human there.
    const bool bComputerFirst = pause == PauseKind::ComputerPick;
    WindowTable t = bComputerFirst ? WindowTable{kCid, kAnn} : WindowTable{kAnn, kCid};
    t.dlg->activateWindow();
    // Focus and key clicks depend on an active window, so the row waits for it.
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));
    EnterPause(t, pause);
    // A failed check inside a helper returns from the helper only, so the caller has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;
    const QString before = Position(t);
    // Counting from here keeps boxes raised on the way into the pause out of the command's
    // account.
    const int nBoxesBefore = static_cast<int>(t.boxes.size());

    Act(t, command);

    const int nAsked = static_cast<int>(t.boxes.size()) - nBoxesBefore;
    CheckAnswer(t, command, nAsked);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (command == Command::NewGameYes || command == Command::CloseBoxYes)
        return;

    // Refused or answered beside the game: the pause is still on, the game as it was.
    QCOMPARE(Position(t), before);
    QVERIFY(t.dlg->Pacer().IsPausing());
    QVERIFY(t.dlg->isVisible());
    // And the flow goes on from there.
    t.dlg->Pacer().EndPauseNow();
    QVERIFY(Position(t) != before);
    // No further box may come up now, so a refused command was not merely put off until the pause
    // ended.
    QVERIFY(t.boxes.size() == static_cast<std::size_t>(nBoxesBefore + nAsked));
}

QTEST_MAIN(PauseCommandsTest)
#include "PauseCommandsTest.moc"
