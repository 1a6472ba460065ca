/*
 * Checks what a screen reader would find in the game window: names and states of dice, rows,
 * fields and menus, the announcements made, and the actions it can perform. A handler installed
 * once receives Qt's accessibility events and stores a snapshot of the object with each one in
 * g_heard. Before each test, listening is switched on and that list emptied. The tests then play
 * with scripted rolls, wait for names or announcements to settle, and compare both the present
 * names and the recorded events. Timings are zero unless a test asks for real frames to see what
 * happens during a roll.
 */
#include "Announcer.h"
#include "DieButton.h"
#include "GameDlgAccessibility.h"
#include "UnnamedControls.h"
#include "WindowTable.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const char* const kHuman1 = "Human #1;HUMAN;NORMAL";

// Assistive technology starting or stopping to listen, as the desktop tells Qt.
void SetListening(bool bOn)
{
    // Going through the platform integration switches Qt's own accessibility state, so the window
    // learns of it as it would on a desktop. This is what needs Qt's private headers.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(bOn);
}

QString NameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// A snapshot and not just the event, because names and states move on: by the time a test looks,
// the object may already say something else.
struct Heard
{
    QObject* object;
    QAccessible::Event type;
    QString name; // the object's name and description when the event went out
    QString description;
    QAccessible::Role role;
    bool bChecked;
};
// Global because Qt takes the handler as a plain function pointer, which cannot carry a test
// object along.
std::vector<Heard> g_heard;

void Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    // An object without an accessible interface has nothing to read out, so its event is dropped.
    if (!iface)
        return;
    // Everything is asked for while the event is being delivered. A name set only after its event
    // went out would therefore be recorded in its old form, and the tests would notice.
    g_heard.push_back({event->object(), event->type(), iface->text(QAccessible::Name),
                       iface->text(QAccessible::Description), iface->role(), iface->state().checked != 0});
}

// What a screen reader says when a notification appears: its name.
QStringList Announced()
{
    QStringList lines;
    for (const Heard& h : g_heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
            lines << h.name;
    return lines;
}

// True while lines are still being collected for one announcement. The tests wait for false before
// they read what was said.
bool IsAnnouncing(const CGameDlg& dlg)
{
    return dlg.findChild<CGameDlgAccessibility*>()->Announcer().IsGathering();
}

// Hidden buttons are left out, so the list is as long as the number of dice in the tray. isHidden
// asks for the button's own flag and does not depend on the window being visible.
QStringList DieNames(const CGameDlg& dlg)
{
    QStringList names;
    for (int slot = 0; slot < 6; ++slot)
        if (!dlg.DieButton(slot)->isHidden())
            names << NameOf(dlg.DieButton(slot));
    return names;
}

// Built the same way for the held row; with no die set aside the list is empty.
QStringList HeldNames(const CGameDlg& dlg)
{
    QStringList names;
    for (int slot = 0; slot < 6; ++slot)
        if (!dlg.HeldButton(slot)->isHidden())
            names << NameOf(dlg.HeldButton(slot));
    return names;
}

// Reads the accessible text from the first column's item data. That the accessibility tree passes
// it on is checked apart, in the test of the player rows.
QStringList RowNames(QTreeWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names << list->topLevelItem(row)->data(0, Qt::AccessibleTextRole).toString();
    return names;
}

} // namespace

class GameDlgAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void diceAndHeldDiceAreNamedAfterTheirFaces_data();
    void diceAndHeldDiceAreNamedAfterTheirFaces();
    void aRollNamesEachDieOnceItSettles();
    void nameAndCheckedStateChangeTogether();
    void playerRowsSayNameScoreAndTurn();
    void commentatorLinesReachAssistiveTechnology();
    void namesCatchUpWhenListeningStarts();
    void everyControlIsNamed();
    void numberFieldsAreReadOnlyText();
    void assistiveActionsSelectLikeAClick_data();
    void assistiveActionsSelectLikeAClick();
};

void GameDlgAccessibilityTest::initTestCase()
{
    // One installation serves the whole run, as the handler belongs to the application and not to
    // a window.
    QAccessible::installUpdateHandler(Hear);
}

// Runs before each test and each data row, so neither events heard earlier nor listening switched
// off by another test can reach the next one.
void GameDlgAccessibilityTest::init()
{
    SetListening(true);
    g_heard.clear();
}

void GameDlgAccessibilityTest::diceAndHeldDiceAreNamedAfterTheirFaces_data()
{
    // Two rolls and the slots kept between them. With slot 0 aside, the five dice of the next roll
    // are numbered anew from Die 1, and the one that was kept is named in the held row.
    QTest::addColumn<Dice>("first");
    QTest::addColumn<QList<int>>("aside");
    QTest::addColumn<Dice>("next");
    QTest::addColumn<QStringList>("dice");
    QTest::addColumn<QStringList>("held");
    QTest::newRow("one die aside") << Dice{1, 2, 3, 3, 4, 6} << QList<int>{0} << Dice{5, 2, 3, 4, 6}
                                   << QStringList{"Die 1: five", "Die 2: two", "Die 3: three", "Die 4: four",
                                                  "Die 5: six"}
                                   << QStringList{"Held die 1: one"};
    QTest::newRow("three dice aside") << Dice{1, 1, 1, 3, 4, 6} << QList<int>{0, 1, 2} << Dice{5, 2, 3}
                                      << QStringList{"Die 1: five", "Die 2: two", "Die 3: three"}
                                      << QStringList{"Held die 1: one", "Held die 2: one", "Held die 3: one"};
    // With all six aside, six dice are rolled again and the held row is empty. In the other rows
    // the dice aside and the dice rolled add up to six.
    QTest::newRow("all six back") << Dice{1, 1, 1, 5, 5, 5} << QList<int>{0, 1, 2, 3, 4, 5} << Dice{1, 2, 3, 4, 6, 6}
                                  << QStringList{"Die 1: one",  "Die 2: two", "Die 3: three",
                                                 "Die 4: four", "Die 5: six", "Die 6: six"}
                                  << QStringList{};
}

void GameDlgAccessibilityTest::diceAndHeldDiceAreNamedAfterTheirFaces()
{
    QFETCH(Dice, first);
    QFETCH(QList<int>, aside);
    QFETCH(Dice, next);
    QFETCH(QStringList, dice);
    QFETCH(QStringList, held);
    WindowTable t{kHuman1};
    t.NewGame(first);
    // The last die is waited for so that the first roll has been named before dice are kept. Its
    // expected word comes from the row: "six" in the first, "five" in the third.
    QTRY_COMPARE(NameOf(t.dlg->DieButton(5)), "Die 6: " + CGameDlgAccessibility::FaceWord(first[5]));
    RollKeeping(t, aside, next);
    QTRY_COMPARE(DieNames(*t.dlg), dice);
    QCOMPARE(HeldNames(*t.dlg), held);

    // The first click adds the suffix and the second takes it off again. The rest of the name
    // stays, so the face can still be heard on a selected die.
    t.Click(t.dlg->DieButton(0));
    QTRY_COMPARE(NameOf(t.dlg->DieButton(0)), dice[0] + ", selected");
    t.Click(t.dlg->DieButton(0));
    QTRY_COMPARE(NameOf(t.dlg->DieButton(0)), dice[0]);
}

void GameDlgAccessibilityTest::aRollNamesEachDieOnceItSettles()
{
    WindowTable t{kHuman1};
    t.NewGame({1, 2, 3, 3, 4, 6});
    QTRY_COMPARE(NameOf(t.dlg->DieButton(0)), QString("Die 1: one"));
    // Real frames, so that the event loop runs between the faces as it does on screen.
    t.dlg->SetTimings(0.0, 1);
    // A die has to be picked before the second roll, which then has the five dice scripted below.
    t.Click(t.dlg->DieButton(0));
    // The spin's first frame has been shown by then: what is heard from then on is the roll's.
    std::size_t nFirstFrame = 0;
    // An index into g_heard from which names are counted. It stays 0 until the timer has run, so
    // the later check that it is above 0 shows that the mark was really set.
    QTimer::singleShot(0, [&] { nFirstFrame = g_heard.size(); });
    t.seeds.PushRoll({5, 2, 3, 4, 6});
    t.dlg->RollButton()->click();
    // The phase moves on when the roll has been shown; the names are compared after that without a
    // further wait.
    QTRY_VERIFY(t.dlg->Game().Phase() != GamePhase::RollOnShow);
    QVERIFY(nFirstFrame > 0);
    // As the roll ends: each die once, with its last face.
    QCOMPARE(DieNames(*t.dlg), (QStringList{"Die 1: five", "Die 2: two", "Die 3: three", "Die 4: four", "Die 5: six"}));
    // The name changes are grouped by object. Looking up a die that had none gives an empty list,
    // which passes: Die 2 shows two in both rolls and need not be heard again.
    std::map<QObject*, QStringList> names;
    for (std::size_t i = nFirstFrame; i < g_heard.size(); ++i)
        if (g_heard[i].type == QAccessible::NameChanged)
            names[g_heard[i].object] << g_heard[i].name;
    for (int slot = 0; slot < 5; ++slot) {
        const QStringList& heard = names[t.dlg->DieButton(slot)];
        // Two or more names for one die would mean that passing faces were read out; the joined
        // list in the message shows which.
        QVERIFY2(heard.size() <= 1, qPrintable(heard.join('|')));
    }
}

// A die's name and its checked state are found changed together, whatever a listener asks first.
void GameDlgAccessibilityTest::nameAndCheckedStateChangeTogether()
{
    WindowTable t{kHuman1};
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.dlg->SetTimings(0.0, 1);
    // The clear drops the events of the first roll, so the count at the end covers the clicks and
    // the second roll alone.
    g_heard.clear();
    // Die 1 goes on and stays on, while die 4 goes on and off again. That covers both directions
    // and leaves one die to be kept by the roll.
    t.Click(t.dlg->DieButton(0));
    t.Click(t.dlg->DieButton(3));
    t.Click(t.dlg->DieButton(3));
    t.seeds.PushRoll({5, 5, 3, 4, 6});
    t.dlg->RollButton()->click();
    int nStates = 0;
    for (const Heard& h : g_heard) {
        // Other widgets send state changes too; the cast keeps the dice and leaves the rest out.
        if (h.type != QAccessible::StateChanged || !qobject_cast<CDieButton*>(h.object))
            continue;
        ++nStates;
        // Both sides are truth values: "Die 1: one, selected" must come with a checked button, and
        // a name without the suffix with an unchecked one. A name updated after the state would
        // fail at that event.
        QVERIFY2(h.name.endsWith(", selected") == h.bChecked, qPrintable(h.name));
    }
    QCOMPARE(nStates, 4); // three clicks, and die 1 going into the held row
}

void GameDlgAccessibilityTest::playerRowsSayNameScoreAndTurn()
{
    WindowTable t{kHuman1, kCid};
    QTreeWidget* list = t.dlg->PlayerList();
    // Before a game starts no row is marked as the current player's.
    QCOMPARE(RowNames(list), (QStringList{"Human #1, 0 points", "Cid, 0 points"}));
    t.NewGame({1, 1, 1, 3, 4, 6});
    QCOMPARE(RowNames(list), (QStringList{"Human #1, 0 points, current player", "Cid, 0 points"}));
    for (int slot : {0, 1, 2})
        t.Click(t.dlg->DieButton(slot));
    t.Click(t.dlg->EndTurnButton());
    // Compared without waiting: the three ones are already banked as 1000, but the turn has not
    // yet passed. It does so after the pause, which the next line waits for.
    QCOMPARE(RowNames(list), (QStringList{"Human #1, 1000 points, current player", "Cid, 0 points"}));
    QTRY_VERIFY(RowNames(list)[1].endsWith(", current player"));
    QCOMPARE(RowNames(list)[0], QString("Human #1, 1000 points"));
    // The rows' cells are what a screen reader reads.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
    // The rows are now read through the accessible tree, as a client would. The tree's children
    // are cells, not whole rows, so the wanted text is looked for among them and not compared as a
    // full list.
    QStringList cells;
    for (int i = 0; i < tree->childCount(); ++i)
        cells << tree->child(i)->text(QAccessible::Name);
    QVERIFY2(cells.contains("Human #1, 1000 points"), qPrintable(cells.join('|')));
}

void GameDlgAccessibilityTest::commentatorLinesReachAssistiveTechnology()
{
    WindowTable t{kAnn};
    QWidget* commentator = DialogItems::Find(t.dlg.get(), GameDlgLayout::kCommentator);
    QCOMPARE(NameOf(commentator), QString("Commentator"));
    // The control's name stays the same and the current line is its description, so a reader can
    // tell what the field is from what it says.
    QCOMPARE(QAccessible::queryAccessibleInterface(commentator)->text(QAccessible::Description),
             QString("Please start a new game using File->New Game."));
    // The opening line must have been announced before the list is cleared, or it would turn up
    // among the announcements of the game.
    QTRY_VERIFY(!IsAnnouncing(*t.dlg));
    g_heard.clear();
    t.NewGame({1, 2, 3, 3, 4, 6});
    QCOMPARE(commentator->accessibleDescription(), QString("Ann, please select your dice."));
    // The first roll's announcement must be finished before the next begins, so that the lines of
    // the two are not gathered into one.
    QTRY_VERIFY(!IsAnnouncing(*t.dlg));
    t.Click(t.dlg->DieButton(0));
    // Real frames: the lines of a roll are said together once its dice are in.
    t.dlg->SetTimings(0.0, 1);
    t.seeds.PushRoll({5, 2, 3, 4, 6});
    t.dlg->RollButton()->click();
    QTRY_VERIFY(!IsAnnouncing(*t.dlg));
    // One announcement for each roll, its lines joined in the order they were written. "Ann's
    // turn." is in the first alone, because the second roll belongs to the same turn.
    QCOMPARE(Announced(),
             (QStringList{"Ann's turn. Rolling dice... Rolled: one, two, three, three, four, six. Ann, please select "
                          "your dice.",
                          "Rolling dice... Rolled: five, two, three, four, six. Ann, please select your dice."}));
    // Each line brings the notification up afresh, as a screen reader needs to speak it.
    int nHidden = 0;
    // Each comparison adds 1 or 0. Two hides match the two announcements above.
    for (const Heard& h : g_heard)
        nHidden += h.type == QAccessible::ObjectHide && h.role == QAccessible::Notification;
    QCOMPARE(nHidden, 2);
}

void GameDlgAccessibilityTest::namesCatchUpWhenListeningStarts()
{
    // Switched off before the window is built, so that the window, the first roll and the kept die
    // all come about with nobody listening.
    SetListening(false);
    WindowTable t{kAnn};
    t.NewGame({1, 2, 3, 3, 4, 6});
    RollKeeping(t, {0}, {5, 2, 3, 4, 6});
    QWidget* commentator = DialogItems::Find(t.dlg.get(), GameDlgLayout::kCommentator);
    QVERIFY(g_heard.empty());
    // Without a listener the dice are given no names at all, which is why they have to be filled
    // in later.
    QCOMPARE(NameOf(t.dlg->DieButton(0)), QString());

    SetListening(true);
    // Compared without waiting: the names of dice, held dice and commentary have to be there as
    // soon as listening has started, and for the faces now on the table, not those of the first
    // roll.
    QCOMPARE(DieNames(*t.dlg), (QStringList{"Die 1: five", "Die 2: two", "Die 3: three", "Die 4: four", "Die 5: six"}));
    QCOMPARE(HeldNames(*t.dlg), (QStringList{"Held die 1: one"}));
    QCOMPARE(commentator->accessibleDescription(), QString("Ann, please select your dice."));
}

void GameDlgAccessibilityTest::everyControlIsNamed()
{
    WindowTable t{kHuman1, kCid};
    // UnnamedControls gives its findings as text, so an empty result means that it found none, and
    // a failure prints what it found.
    QCOMPARE(UnnamedControls(t.dlg.get()), QString());
    t.NewGame({1, 1, 2, 3, 4, 6});
    // Two dice are set aside so that held dice are on show as well when the window is searched
    // again.
    RollKeeping(t, {0, 1}, {5, 2, 3, 4});
    QTRY_COMPARE(HeldNames(*t.dlg).size(), 2);
    QCOMPARE(UnnamedControls(t.dlg.get()), QString());
    for (QAction* title : t.dlg->MenuBar()->actions()) {
        QMenu* menu = title->menu();
        // popup returns at once, where exec would wait for a choice, so the loop can look at the
        // open menu and hide it again.
        menu->popup(t.dlg->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(NameOf(menu), title->text().remove('&'));
        QCOMPARE(UnnamedControls(menu), QString());
        menu->hide();
    }
}

// Read only, and not also "editable", as Qt's own line edit has it.
void GameDlgAccessibilityTest::numberFieldsAreReadOnlyText()
{
    WindowTable t{kAnn};
    t.NewGame({1, 2, 3, 3, 4, 6});
    for (int id : {GameDlgLayout::kTurnScore, GameDlgLayout::kRollCount, GameDlgLayout::kTurnNumber}) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(DialogItems::Find(t.dlg.get(), id));
        // The role is that of a text field, the same as for one that can be typed in. It is the
        // state below that tells a reader that the value cannot be changed.
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().readOnly);
        QVERIFY(!field->state().editable);
        QVERIFY(field->textInterface());
        // The text is read in full, from 0 to the character count, and has to agree with what the
        // field shows on screen.
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), t.FieldText(id));
    }
}

void GameDlgAccessibilityTest::assistiveActionsSelectLikeAClick_data()
{
    // Each action flips the die, so an odd number of them leaves it selected and an even number
    // does not. Mixing press and toggle shows that both act on the same state.
    QTest::addColumn<QStringList>("actions"); // done on die 1, in turn
    QTest::addColumn<bool>("selected");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("toggle") << QStringList{toggle} << true;
    QTest::newRow("press") << QStringList{press} << true;
    QTest::newRow("toggle twice") << QStringList{toggle, toggle} << false;
    QTest::newRow("press, then toggle") << QStringList{press, toggle} << false;
}

void GameDlgAccessibilityTest::assistiveActionsSelectLikeAClick()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, selected);
    WindowTable t{kHuman1};
    t.NewGame({1, 2, 3, 3, 4, 6});
    CDieButton* die = t.dlg->DieButton(0);
    QAccessibleActionInterface* die1 = QAccessible::queryAccessibleInterface(die)->actionInterface();
    // A null interface would mean that the die offers no actions; the test stops here, before it
    // is used.
    QVERIFY(die1);
    for (const QString& action : actions) {
        // Taken afresh before each action, as the wait below is for the opposite of this state.
        const bool bWasChecked = die->isChecked();
        die1->doAction(action);
        // Press clicks the way a mouse would, after a short show of the button going down.
        QTRY_COMPARE(die->isChecked(), !bWasChecked);
    }
    // The tray's own view of the selection is checked too, since a button could be checked without
    // the game knowing.
    QCOMPARE(t.dlg->Display().Tray().View().dice[0].bSelected, selected);
    QTRY_COMPARE(NameOf(die), QString(selected ? "Die 1: one, selected" : "Die 1: one"));

    // The roll shows whether the selection counts in play. With die 1 selected it goes ahead, the
    // roll count becomes 2 and the die is held. With nothing selected one message box comes up and
    // the count stays at 1.
    t.seeds.PushRoll({5, 2, 3, 4, 6});
    t.dlg->RollButton()->click();
    if (selected) {
        QVERIFY(t.boxes.empty());
        QCOMPARE(t.dlg->Game().RollCount(), 2);
        QTRY_COMPARE(HeldNames(*t.dlg), QStringList{"Held die 1: one"});
    } else {
        QCOMPARE(t.boxes.size(), std::size_t(1));
        QCOMPARE(t.dlg->Game().RollCount(), 1);
    }
}

QTEST_MAIN(GameDlgAccessibilityTest)
#include "GameDlgAccessibilityTest.moc"
