// The game played from the keyboard: the tab stops of the tray, where the focus
// stays after a roll, a whole turn without the mouse, and Alt on each menu.
#include "AssistiveActions.h"
#include "DieButton.h"
#include "WindowTable.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <qpa/qwindowsysteminterface.h>

namespace {

const char* const kHuman1 = "Human #1;HUMAN;NORMAL";

QString NameOf(QObject* object)
{
    // Asks for the name through the accessibility interface, so a test sees what a screen reader
    // is told and not the widget's own text.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The tab stops by what they are: "die 1" ... "die 6", "roll", "end turn", "players".
QString StopName(const CGameDlg& dlg, const QWidget* w)
{
    // Slots count from 0 and the names from 1, so slot 0 is "die 1".
    for (int slot = 0; slot < 6; ++slot)
        if (w == dlg.DieButton(slot))
            return QStringLiteral("die %1").arg(slot + 1);
    if (w == dlg.RollButton())
        return QStringLiteral("roll");
    if (w == dlg.EndTurnButton())
        return QStringLiteral("end turn");
    if (w == dlg.PlayerList())
        return QStringLiteral("players");
    // Any other widget is given by its class name, so a failed comparison tells where the focus
    // really went.
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
}

void Activate(QWidget* window)
{
    // QApplication has no focus widget while the window is inactive, so each test activates it
    // before looking at the focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class GameKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // As for the screen reader's tests: the names a reader hears are built.
    void init() { ActivateAccessibility(); }
    void tabVisitsTheTraysStops_data();
    void tabVisitsTheTraysStops();
    void focusStaysOnADieInPlayAfterARoll_data();
    void focusStaysOnADieInPlayAfterARoll();
    void aTurnIsPlayedWithTheKeyboardAlone();
    void altOpensEachMenu_data();
    void altOpensEachMenu();
};

void GameKeyboardTest::tabVisitsTheTraysStops_data()
{
    QTest::addColumn<int>("rolls"); // 0: no game yet; then the rolls of the first turn
    QTest::addColumn<QStringList>("stops");
    // The list is the only stop left, so Tab leads from it back to itself.
    QTest::newRow("no game: the disabled tray is skipped") << 0 << QStringList{"players", "players"};
    // The lists end with the stop they began with, which proves that the tab order closes into a
    // ring.
    QTest::newRow("first roll") << 1 << QStringList{"die 1", "die 2", "die 3",    "die 4",   "die 5",
                                                    "die 6", "roll",  "end turn", "players", "die 1"};
    QTest::newRow("second roll: two dice aside")
        << 2 << QStringList{"die 1", "die 2", "die 3", "die 4", "roll", "end turn", "players", "die 1"};
    // End Turn follows the last die directly, because the disabled Roll button takes no focus.
    QTest::newRow("third roll: Roll is off")
        << 3 << QStringList{"die 1", "die 2", "die 3", "end turn", "players", "die 1"};
}

void GameKeyboardTest::tabVisitsTheTraysStops()
{
    QFETCH(int, rolls);
    QFETCH(QStringList, stops);
    WindowTable t{kHuman1};
    Activate(t.dlg.get());
    // The steps build on each other. The first roll has two 1s, which are kept; the second has one
    // more in slot 0; the third is 2, 3, 5, where the 2 and 3 do not score.
    if (rolls >= 1)
        t.NewGame({1, 1, 2, 3, 4, 6});
    if (rolls >= 2)
        RollKeeping(t, {0, 1}, {1, 2, 3, 4});
    if (rolls >= 3)
        RollKeeping(t, {0}, {2, 3, 5});
    // Confirms that the dice led to the state the row describes before any key is pressed.
    QCOMPARE(t.dlg->Game().IsRollEnabled(), rolls == 1 || rolls == 2);
    // With no game the dice are disabled and cannot take the focus, so that row starts wherever
    // the window put it.
    if (rolls >= 1)
        t.dlg->DieButton(0)->setFocus(Qt::TabFocusReason);
    QStringList visited{StopName(*t.dlg, QApplication::focusWidget())};
    // Bounded by the expected length, so a focus that gets stuck fails the comparison instead of
    // looping forever.
    while (visited.size() < stops.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << StopName(*t.dlg, QApplication::focusWidget());
    }
    QCOMPARE(visited, stops);
}

void GameKeyboardTest::focusStaysOnADieInPlayAfterARoll_data()
{
    QTest::addColumn<Dice>("first");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QList<int>>("aside");
    QTest::addColumn<Dice>("next");
    QTest::addColumn<QString>("stop");
    // Three dice remain, in slots 0 to 2, so the focus on slot 1 can stay where it is.
    QTest::newRow("focused die stays in play")
        << Dice{1, 1, 1, 3, 4, 6} << 1 << QList<int>{0, 1, 2} << Dice{5, 2, 3} << "die 2";
    // Five dice remain and slot 5 is gone, so the focus moves to the last one, slot 4.
    QTest::newRow("last die taken out") << Dice{1, 2, 3, 3, 4, 6} << 5 << QList<int>{0} << Dice{5, 2, 3, 4, 6}
                                        << "die 5";
    // Slot 4 is past the three that remain, so the focus goes to slot 2, not to a neighbour.
    QTest::newRow("die beyond those left")
        << Dice{1, 1, 1, 3, 4, 6} << 4 << QList<int>{0, 1, 2} << Dice{5, 2, 3} << "die 3";
    // All six dice score and are rolled again, so the slot never disappears for good, yet the
    // focus is expected on Roll.
    QTest::newRow("all six set aside and back")
        << Dice{1, 1, 1, 5, 5, 5} << 0 << QList<int>{0, 1, 2, 3, 4, 5} << Dice{1, 2, 3, 4, 6, 6} << "roll";
}

void GameKeyboardTest::focusStaysOnADieInPlayAfterARoll()
{
    QFETCH(Dice, first);
    QFETCH(int, focused);
    QFETCH(QList<int>, aside);
    QFETCH(Dice, next);
    QFETCH(QString, stop);
    WindowTable t{kHuman1};
    Activate(t.dlg.get());
    t.NewGame(first);
    for (int slot : aside)
        t.Click(t.dlg->DieButton(slot));
    // Set after the clicks, which could move the focus themselves. The roll that follows names no
    // dice to keep, because they are already selected.
    t.dlg->DieButton(focused)->setFocus(Qt::TabFocusReason);
    // As when the computer sets dice aside while the keyboard rests on a die.
    RollKeeping(t, {}, next);
    QCOMPARE(StopName(*t.dlg, QApplication::focusWidget()), stop);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

void GameKeyboardTest::aTurnIsPlayedWithTheKeyboardAlone()
{
    WindowTable t{kHuman1};
    Activate(t.dlg.get());
    // Scripted before the menu opens, because New Game makes the first roll itself.
    t.seeds.PushRoll({1, 1, 1, 3, 4, 6});
    QTest::keyClick(t.dlg.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    // Sent to the open menu, where N alone is enough to choose New Game.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_VERIFY(t.dlg->Game().IsGameInProgress());
    // A desktop hands activation back to the window when its menu closes; the offscreen platform does not.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::qWait(50);
    // Delivered synchronously, so the focus is already back when the next line reads it.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(t.dlg->windowHandle());
    QCOMPARE(StopName(*t.dlg, QApplication::focusWidget()), QString("die 1"));

    // The focus starts on die 1, so Tab is needed only before the second and third dice.
    for (int slot = 0; slot < 3; ++slot) {
        if (slot > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QVERIFY(t.dlg->Display().Tray().View().dice[0].bSelected && t.dlg->Display().Tray().View().dice[1].bSelected &&
            t.dlg->Display().Tray().View().dice[2].bSelected);
    t.seeds.PushRoll({5, 2, 3});
    QTest::keyClick(t.dlg.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(t.dlg->Game().RollCount(), 2);
    // Three dice are left and the focus was on the third, so it stays there.
    QCOMPARE(StopName(*t.dlg, QApplication::focusWidget()), QString("die 3"));

    // Two steps back lead from die 3 to die 1, which now shows the 5.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The name a reader hears has to give both the new value and the selection.
    QTRY_COMPARE(NameOf(t.dlg->DieButton(0)), QString("Die 1: five, selected"));
    QTest::keyClick(t.dlg.get(), Qt::Key_E, Qt::AltModifier);
    // 1000 for the three 1s and 50 for the 5.
    QTRY_COMPARE(t.dlg->Game().Rows()[0]->m_nScore, 1050);
}

void GameKeyboardTest::altOpensEachMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("firstItem");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "File"
                           << "&New Game";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "Options"
                           << "&Select Players";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "Help"
                           << "Help &Index";
}

void GameKeyboardTest::altOpensEachMenu()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    QFETCH(QString, firstItem);
    WindowTable t{kHuman1};
    Activate(t.dlg.get());
    QTest::keyClick(t.dlg.get(), Qt::Key(key), Qt::AltModifier);
    QMenu* open = nullptr;
    // The assignment is repeated on each try, so the pointer is set as soon as the menu appears.
    QTRY_VERIFY((open = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(open->accessibleName(), menu);
    // A menu opened by key must already have its first item active, or the next key would have
    // nothing to start from.
    QVERIFY(open->activeAction());
    QCOMPARE(open->activeAction()->text(), firstItem);
    // Closes the menu before its window is destroyed and the next row begins.
    open->hide();
}

QTEST_MAIN(GameKeyboardTest)
#include "GameKeyboardTest.moc"
