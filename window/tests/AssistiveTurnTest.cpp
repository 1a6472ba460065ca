/*
 * Plays short games in a real game window and checks what assistive technology can do and learn
 * there. One test fires Roll, End Turn or a die's toggle from the event loop in the middle of a
 * pause and compares a text snapshot of the game taken before and after. The others use the
 * window's pause hook to sample button states, focus, description and announcements while the
 * computer plays. The hook has to be set before the move whose pauses are wanted, and the waits
 * let the event loop run until play is back where the checks expect it.
 */
#include "Announcer.h"
#include "AssistiveActions.h"
#include "DieButton.h"
#include "GameDlgAccessibility.h"
#include "WindowTable.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// EndOfTurn and ComputersMove are recognised inside the pause hook; RollFrames is reached instead
// by queuing the action just before Roll is clicked.
enum class PauseMoment { EndOfTurn, ComputersMove, RollFrames };
enum class Action { Roll, EndTurn, Toggle };

// Everything an action could change, as one line to compare.
QString Position(const WindowTable& t)
{
    const CGame& game = t.dlg->Game();
    QStringList scores;
    for (const Player* p : game.Rows())
        scores << QString::number(p->m_nScore);
    // Each arg call fills the lowest-numbered marker still left, so the calls must stay in the
    // order of the markers.
    return QStringLiteral("dice %1; roll %2; turn %3 of %4; round %5; %6 in turn; scores %7; boxes %8")
        .arg(DiceShown(*t.dlg))
        .arg(game.RollCount())
        .arg(game.TurnScore())
        .arg(QString::fromStdString(game.CurrentPlayer()->GetName()))
        .arg(game.TurnNumber())
        .arg(game.IsTurnInProgress() ? "still" : "not")
        .arg(scores.join(','))
        .arg(t.boxes.size());
}

// Null when no slot holds a die both visible and enabled; Act then fails the test instead of
// passing with nothing pressed.
QWidget* FirstDieShown(const CGameDlg& dlg)
{
    for (int slot = 0; slot < CGame::kDice; ++slot)
        if (dlg.DieButton(slot)->isVisible() && dlg.DieButton(slot)->isEnabled())
            return dlg.DieButton(slot);
    return nullptr;
}

// The action's Press or Toggle on its control.
void Act(const CGameDlg& dlg, Action action)
{
    QWidget* target = action == Action::Roll      ? dlg.RollButton()
                      : action == Action::EndTurn ? static_cast<QWidget*>(dlg.EndTurnButton())
                                                  : FirstDieShown(dlg);
    // On failure this returns from Act alone, before the null pointer is used; the calling test
    // runs on but is marked failed.
    QVERIFY(target);
    // A die is a two-state control and is driven by the toggle action, while Roll and End Turn
    // take a press.
    DoAssistiveAction(target, action == Action::Toggle ? QAccessibleActionInterface::toggleAction()
                                                       : QAccessibleActionInterface::pressAction());
}

} // namespace

class AssistiveTurnTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void assistiveActionsAreRefusedInPauses_data();
    void assistiveActionsAreRefusedInPauses();
    void theComputersTurnIsShownAndSaid();
    void aComputerOpeningTheGameHasTheButtonsGreyed();
};

void AssistiveTurnTest::initTestCase()
{
    ActivateAccessibility();
}

// Crosses three pauses with three actions into nine rows, named like "end of turn, Roll".
void AssistiveTurnTest::assistiveActionsAreRefusedInPauses_data()
{
    QTest::addColumn<PauseMoment>("pause");
    QTest::addColumn<Action>("action");
    const std::pair<const char*, PauseMoment> pauses[] = {{"end of turn", PauseMoment::EndOfTurn},
                                                          {"computer's move", PauseMoment::ComputersMove},
                                                          {"roll's frames", PauseMoment::RollFrames}};
    const std::pair<const char*, Action> actions[] = {
        {"Roll", Action::Roll}, {"End Turn", Action::EndTurn}, {"Toggle", Action::Toggle}};
    for (const auto& [pauseName, pause] : pauses)
        for (const auto& [actionName, action] : actions)
            QTest::addRow("%s, %s", pauseName, actionName) << pause << action;
}

// Picks a die, then ends the turn or rolls to bring about the wanted pause, and lets the action
// strike once within it. The action counts as refused when the two snapshots are equal and no box
// was opened.
void AssistiveTurnTest::assistiveActionsAreRefusedInPauses()
{
    QFETCH(PauseMoment, pause);
    QFETCH(Action, action);
    WindowTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.dlg->SetTimings(0.1, 2);
    QString before, after;
    bool bActed = false;
    auto actSoon = [&] {
        // From the event loop while the pause is on, as a screen reader's action would come.
        QTimer::singleShot(0, [&] {
            // The hook can queue several actions, and the action itself waits in the event loop,
            // where the next one could start. Setting the flag first lets only one through and
            // keeps the snapshots from being overwritten.
            if (std::exchange(bActed, true))
                return;
            before = Position(t);
            Act(*t.dlg, action);
            after = Position(t);
        });
    };
    t.dlg->SetPauseHook([&](int) {
        // The turn's result is on show through the pause that ends it; a move's pause follows the prompt.
        const bool bMove = t.dlg->Game().Commentary().line == GameCommentary::Line::SelectDice;
        const bool bComputer = t.dlg->Game().IsComputerTurn();
        // The end of the person's turn is a pause without the dice prompt on a person's turn; the
        // computer's move is one with the prompt on the computer's turn. RollFrames matches
        // neither, so the hook stays idle for it.
        if ((pause == PauseMoment::EndOfTurn && !bMove && !bComputer) ||
            (pause == PauseMoment::ComputersMove && bMove && bComputer))
            actSoon();
    });
    t.Click(t.dlg->DieButton(0));
    if (pause == PauseMoment::RollFrames) {
        // Queued before the click, so that it is already waiting when the event loop first runs
        // after Roll is pressed.
        actSoon();
        // Five faces, because one of the six dice has just been picked and is not rolled again.
        t.seeds.PushRoll({5, 2, 3, 4, 6});
        t.dlg->RollButton()->click();
    } else {
        t.dlg->EndTurnButton()->click();
    }
    // The flag goes up before the action is over, but the callback runs nested inside this wait or
    // the click, so both snapshots are filled by the time the next line reads them.
    QTRY_VERIFY(bActed);
    QCOMPARE(after, before);
    // After End Turn, play goes through Cid's turn and back to the first row; after a roll the
    // turn need not pass, so there is nothing to wait for.
    QTRY_VERIFY(t.dlg->Game().CurrentPlayer() == t.dlg->Game().Rows()[0] || pause == PauseMoment::RollFrames);
    QVERIFY(t.boxes.empty());
}

// Roll and End Turn are greyed while the computer plays, the window says whose
// turn it is, and a person's turn looks as it did before.
void AssistiveTurnTest::theComputersTurnIsShownAndSaid()
{
    WindowTable t{kAnn, kCid};
    t.dlg->activateWindow();
    // Qt reports a focus widget only for an active window, and the focus checks below depend on
    // it.
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));
    t.NewGame({1, 2, 3, 3, 4, 6});
    QVERIFY(t.dlg->RollButton()->isEnabled() && t.dlg->EndTurnButton()->isEnabled());
    QCOMPARE(t.dlg->accessibleDescription(), QString("Ann's turn."));
    t.Click(t.dlg->DieButton(0));
    // Focus starts on a button that is about to be greyed, so the test can see where the keyboard
    // goes meanwhile and that it comes back.
    t.dlg->EndTurnButton()->setFocus(Qt::TabFocusReason);

    QStringList seen; // during each of Cid's pauses
    QWidget* focusInCidsTurn = nullptr;
    QStringList said;
    t.dlg->SetPauseHook([&](int) {
        if (!t.dlg->Game().IsComputerTurn())
            return;
        seen << QStringLiteral("%1 %2 %3")
                    .arg(t.dlg->RollButton()->isEnabled())
                    .arg(t.dlg->EndTurnButton()->isEnabled())
                    .arg(t.dlg->accessibleDescription());
        // Overwritten at each pause, so the check below sees the focus of Cid's last one.
        focusInCidsTurn = QApplication::focusWidget();
        said << t.dlg->findChild<CGameDlgAccessibility*>()->Announcer().LastSaid();
    });
    QTest::keyClick(t.dlg->EndTurnButton(), Qt::Key_Space);
    QTRY_VERIFY(!seen.isEmpty());
    QTRY_VERIFY(t.dlg->Game().CurrentPlayer() == t.dlg->Game().Rows()[0] && t.dlg->Game().CanPersonSelectDice());
    QCOMPARE(seen.first(), QString("0 0 Cid's turn (computer player)."));
    // With the first entry known to be right, this shows that every other pause gave the same one.
    QCOMPARE(seen.count(seen.first()), seen.size());
    QCOMPARE(focusInCidsTurn, t.dlg->PlayerList());
    QVERIFY2(said.first().startsWith("Cid's turn (computer player). Rolling dice..."), qPrintable(said.first()));

    // Ann's dice are in: her buttons as the turn has them, the keyboard back where she left it.
    QCOMPARE(t.dlg->RollButton()->isEnabled(), t.dlg->Game().IsRollEnabled());
    QCOMPARE(t.dlg->EndTurnButton()->isEnabled(), t.dlg->Game().IsEndTurnEnabled());
    // The comparison above would also hold with both sides false; this requires the button to be
    // enabled.
    QVERIFY(t.dlg->EndTurnButton()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), t.dlg->EndTurnButton());
    QCOMPARE(t.dlg->accessibleDescription(), QString("Ann's turn."));
}

// Its first roll comes within New Game, before the game counts as started.
void AssistiveTurnTest::aComputerOpeningTheGameHasTheButtonsGreyed()
{
    WindowTable t{kCid, kAnn};
    std::vector<bool> enabled;
    // Set before New Game, since the opening computer's pauses may begin inside that call.
    t.dlg->SetPauseHook([&](int) {
        if (t.dlg->Game().IsComputerTurn())
            enabled.push_back(t.dlg->RollButton()->isEnabled() || t.dlg->EndTurnButton()->isEnabled());
    });
    t.NewGame({1, 2, 3, 3, 4, 6});
    QVERIFY(t.dlg->Game().IsComputerTurn());
    QVERIFY(!t.dlg->RollButton()->isEnabled() && !t.dlg->EndTurnButton()->isEnabled());
    QCOMPARE(t.dlg->accessibleDescription(), QString("Cid's turn (computer player)."));
    // Without an entry, the comparison below would match two empty vectors and prove nothing.
    QTRY_VERIFY(!enabled.empty());
    QCOMPARE(enabled, std::vector<bool>(enabled.size(), false));
}

// Creates the QApplication that the window and its widgets need.
QTEST_MAIN(AssistiveTurnTest)
#include "AssistiveTurnTest.moc"
