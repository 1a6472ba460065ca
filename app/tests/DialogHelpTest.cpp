/*
 * Drives the context help of the game window and its dialogs and checks which topic comes up. A
 * dialog is made by name over the shared fake services, a key, click or context menu event is sent
 * to one of its controls, and the topic is read back from the help viewer's last popup. The last
 * test sends no events: it walks the controls of each listed dialog and looks their help numbers
 * up in the help file. The fake services are one object for the whole run, so the help file and
 * the recorded message boxes are set afresh before each row.
 */
#include "AboutDlg.h"
#include "ContextHelp.h"
#include "DialogHelpFilter.h"
#include "DialogItems.h"
#include "FakeDialogServices.h"
#include "FakeNetworkLobby.h"
#include "GameChartDlg.h"
#include "GameDlg.h"
#include "GameDlgLayout.h"
#include "GameRecord.h"
#include "HelpFile.h"
#include "HelpTables.h"
#include "HighScoresDlg.h"
#include "HouseRulesDlg.h"
#include "HostNetworkGameDlg.h"
#include "JoinNetworkGameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryGameWindow.h"
#include "MemoryProfile.h"
#include "NewHighScoreDlg.h"
#include "SelectPlayersDlg.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QWhatsThis>

#include <functional>

namespace {

using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

using Game = MemoryGameWindow;

// Filled once, from a profile with nothing stored, and then shared: a dialog that changes these
// seats changes them for the dialogs made after it.
PlayerSeats& DefaultSeats()
{
    static PlayerSeats seats;
    if (seats.GetSize() == 0) {
        MemoryProfile none;
        seats.LoadPlayers(none);
    }
    return seats;
}

// Makes a dialog from the name used in the data tables. What the dialogs are handed by reference
// or pointer is static here, so that it outlives the dialog returned. Each static is made when a
// call first gets as far as its line: "HouseRules" returns before any of them, while "About"
// passes them all. The statistics store is made with the message boxes of that first call, which
// is sound as long as callers pass the same services throughout.
std::unique_ptr<QDialog> MakeDialog(const DialogServices& services, const QString& name)
{
    if (name == "SelectPlayers")
        return std::make_unique<CSelectPlayersDlg>(services, DefaultSeats());
    if (name == "HouseRules")
        return std::make_unique<CHouseRulesDlg>(services, RuleSet{});
    static MemoryDataFile scores;
    if (name == "HighScores")
        return std::make_unique<CHighScoresDlg>(services, &scores);
    if (name == "NewHighScore")
        return std::make_unique<CNewHighScoreDlg>(services);
    static CGameRecord record;
    if (name == "GameChart")
        return std::make_unique<CGameChartDlg>(services, record);
    // A file never made: nothing is read and, unless cleared, nothing written.
    static CStatisticsStore statistics(services.boxes, QStringLiteral("no-such-folder/statistics.txt"));
    if (name == "Statistics")
        return std::make_unique<CStatisticsDlg>(services, statistics);
    static FakeNetworkLobby lobby;
    if (name == "HostNetworkGame")
        return std::make_unique<CHostNetworkGameDlg>(services, lobby);
    if (name == "JoinNetworkGame")
        return std::make_unique<CJoinNetworkGameDlg>(services, lobby);
    // Any name not matched above ends here, "About" among them, so a misspelt name in a table
    // gives the About box and not an error.
    return std::make_unique<CAboutDlg>(services);
}

// Sends the event directly, with the centre of the control in both its own and screen coordinates.
// The call returns after the event is handled, so a caller can look for the menu right away.
void RightClick(QWidget* control)
{
    const QPoint local = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, control->mapToGlobal(local));
    QApplication::sendEvent(control, &event);
}

// Searches nested groups too and returns the first whose title matches exactly, or null when there
// is none.
QGroupBox* GroupTitled(QWidget* dialog, const QString& title)
{
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (group->title() == title)
            return group;
    return nullptr;
}

// Where a control's help falls short: no number, no popup for it in the
// shipped file, or a right-click that leads elsewhere than F1.
QStringList HelpGaps(const QDialog& dialog, const CHelpFile& file)
{
    // Only a filter that is the dialog's own child counts; one deeper down would belong to some
    // other widget.
    const auto* filter = dialog.findChild<CDialogHelpFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter)
        return {QStringLiteral("no help attached")};
    QStringList gaps;
    // Direct children only: the inner parts of a compound control, such as a list's viewport, have
    // no number of their own to check.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const QMenuBar*>(control))
            continue;
        const int id = DialogItems::IdOf(control);
        const quint32 helpId = DialogItems::HelpIdOf(control);
        const QString name = QStringLiteral("%1 %2").arg(control->metaObject()->className()).arg(id);
        // The file's popup for 0 stands in for any number it lacks, so 0 itself is a gap.
        if (helpId == 0)
            gaps << name + QStringLiteral(": no help number");
        else if (!file.PopupText(helpId))
            gaps << name + QStringLiteral(": no popup for %1").arg(helpId, 0, 16);
        // Only table entries for this control's number are compared; a control the table does not
        // mention is no gap here. Numbers are reported in hexadecimal, so 0x80640001 reads
        // "80640001" in the message.
        for (const HelpPair& pair : filter->Table())
            if (pair.controlId == id && pair.helpId != helpId)
                gaps << name + QStringLiteral(": right-click leads to %1").arg(pair.helpId, 0, 16);
        // Controls without an id cannot be told apart by a table, so they must share the one help
        // number kept for them.
        if (id == DialogRow::kNoId && helpId != kStaticControlHelp)
            gaps << name + QStringLiteral(": not the number of controls without an id");
    }
    return gaps;
}

// Gives 0 when there is no popup. The topics it is compared with are nonzero, so a missing popup
// fails the comparison instead of being read through.
quint32 LastPopup(CContextHelp& help)
{
    const auto& popup = help.Viewer().LastPopup();
    return popup ? popup->contextId : 0;
}

} // namespace

class DialogHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void f1OnRollShowsItsPopup();
    void f1OnASelectPlayersControlShowsItsPopup_data();
    void f1OnASelectPlayersControlShowsItsPopup();
    void shiftF1ThenAClickExplainsTheControl_data();
    void shiftF1ThenAClickExplainsTheControl();
    void rightClickLeadsThroughTheTable_data();
    void rightClickLeadsThroughTheTable();
    void everyGroupIsExplainedWhereItIsPointedAt_data();
    void everyGroupIsExplainedWhereItIsPointedAt();
    void missingHelpFileSaysSo();
    void everyControlHasItsPopup_data();
    void everyControlHasItsPopup();

private:
    FakeDialogServices m_services;
};

// Qt Test calls this before each test function and each data row. The test that sets a missing
// help file relies on it to have the real one back for whatever runs next, and the tests that
// count message boxes rely on starting from none.
void DialogHelpTest::init()
{
    m_services.help.SetHelpFile(TUMBLER_HELP_FILE);
    m_services.boxes.Clear();
}

void DialogHelpTest::f1OnRollShowsItsPopup()
{
    Game game(m_services);
    game.dlg.show();
    game.dlg.findChild<QAction*>("actionNewGame")->trigger();
    // Stops the timed steps of the new game, so that none of them runs while the popup is looked
    // at.
    game.dlg.Pacer().StopTimer();
    game.dlg.RollButton()->setFocus();
    QTest::keyClick(game.dlg.RollButton(), Qt::Key_F1);
    QCOMPARE(LastPopup(m_services.help), 0x806603E8u);
    // Asking for help on Roll must leave the game as it was.
    QVERIFY(game.dlg.Game().IsGameInProgress());
    // A screen reader says a notification as it appears: the popup is one, named with its text.
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(popup);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    // The popup is kept as HTML, while the accessible name is plain text. The markup is dropped
    // and runs of white space become single blanks before the two are compared.
    const QString text =
        QTextDocumentFragment::fromHtml(m_services.help.Viewer().LastPopup()->html).toPlainText().simplified();
    // Without this, two empty texts would compare equal below and the check would prove nothing.
    QVERIFY(text.size() > 10);
    QCOMPARE(spoken->text(QAccessible::Name), text);
    // The first popup is put away before the list is asked about, so the second check starts with
    // none on screen.
    QWhatsThis::hideText();
    game.dlg.PlayerList()->setFocus();
    QTest::keyClick(game.dlg.PlayerList(), Qt::Key_F1);
    QCOMPARE(LastPopup(m_services.help), 0x806603EAu);
    QWhatsThis::hideText();
}

void DialogHelpTest::f1OnASelectPlayersControlShowsItsPopup_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<quint32>("topic");
    QTest::newRow("name field") << CSelectPlayersDlg::IDC_NAME << 0x808703F7u;
    QTest::newRow("seat list") << CSelectPlayersDlg::IDC_PLAYERS << 0x808703EAu;
}

// The control is found by its number, not its class or label, so the row holds as long as the
// numbers do.
void DialogHelpTest::f1OnASelectPlayersControlShowsItsPopup()
{
    QFETCH(int, control);
    QFETCH(quint32, topic);
    const auto dlg = MakeDialog(m_services, "SelectPlayers");
    dlg->show();
    QWidget* widget = DialogItems::Find(dlg.get(), control);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_F1);
    QCOMPARE(LastPopup(m_services.help), topic);
}

void DialogHelpTest::shiftF1ThenAClickExplainsTheControl_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("control");
    QTest::addColumn<quint32>("topic");
    QTest::newRow("game window: Players") << "Game" << GameDlgLayout::kPlayers << 0x806603EAu;
    QTest::newRow("Select Players: Exit") << "SelectPlayers" << CSelectPlayersDlg::IDC_EXIT << 0x80640001u;
    // int() gives the value the type of its column, which Qt Test checks as a row is filled.
    QTest::newRow("High Scores: Clear") << "HighScores" << int(CHighScoresDlg::IDC_CLEAR_HIGH_SCORES) << 0x80A103FFu;
    QTest::newRow("New High Score: comment") << "NewHighScore" << int(CNewHighScoreDlg::IDC_COMMENT) << 0x80A203F7u;
    QTest::newRow("Game Chart: Close") << "GameChart" << int(CGameChartDlg::IDC_CLOSE) << 0x80AA0002u;
    QTest::newRow("Statistics: Clear") << "Statistics" << int(CStatisticsDlg::IDC_CLEAR_STATISTICS) << 0x80AB0413u;
    QTest::newRow("About: OK") << "About" << int(CAboutDlg::IDC_OK) << 0x80640001u;
}

// Shift+F1 is What's This? in every window: the next click explains what it lands on.
void DialogHelpTest::shiftF1ThenAClickExplainsTheControl()
{
    QFETCH(QString, dialog);
    QFETCH(int, control);
    QFETCH(quint32, topic);
    std::unique_ptr<Game> game;
    std::unique_ptr<QDialog> other;
    if (dialog == "Game")
        game = std::make_unique<Game>(m_services);
    else
        other = MakeDialog(m_services, dialog);
    // Just one of the two pointers above is set, and both live to the end of the test, so this
    // plain pointer stays valid throughout.
    QDialog* dlg = game ? &game->dlg : other.get();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // A failure would otherwise leave the next row in What's This mode.
    const auto leave = qScopeGuard([] {
        // The guard is declared after the dialogs and therefore runs before they are destroyed,
        // also when a check returns early.
        QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
    });
    // A dialog in which no control has the focus gets the key itself.
    QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());

    QTest::mouseClick(DialogItems::Find(dlg, control), Qt::LeftButton);
    QCOMPARE(LastPopup(m_services.help), topic);
    // The mode lasts for one click; if it stayed on, the next click would be swallowed as well.
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QVERIFY(m_services.boxes.texts.isEmpty()); // the click explained, and did nothing else
}

// Exit, OK and Done are different controls in different dialogs, yet the same topic explains them.
// The last row covers the opposite case, one control number that has a topic of its own in this
// dialog.
void DialogHelpTest::rightClickLeadsThroughTheTable_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("control");
    QTest::addColumn<quint32>("topic");
    QTest::newRow("High Scores Exit") << "HighScores" << int(CHighScoresDlg::IDC_EXIT) << 0x80640001u;
    QTest::newRow("Select Players Exit") << "SelectPlayers" << CSelectPlayersDlg::IDC_EXIT << 0x80640001u;
    QTest::newRow("About OK") << "About" << int(CAboutDlg::IDC_OK) << 0x80640001u;
    QTest::newRow("New High Score Done") << "NewHighScore" << int(CNewHighScoreDlg::IDC_DONE) << 0x80640001u;
    // It shares the game window's list number, and is explained as its own list of seats.
    QTest::newRow("Select Players list") << "SelectPlayers" << CSelectPlayersDlg::IDC_PLAYERS << 0x808703EAu;
}

// A right-click does not show the popup itself. It opens a menu with a single entry, and the popup
// comes when that entry is triggered; both steps are checked.
void DialogHelpTest::rightClickLeadsThroughTheTable()
{
    QFETCH(QString, dialog);
    QFETCH(int, control);
    QFETCH(quint32, topic);
    const auto dlg = MakeDialog(m_services, dialog);
    dlg->show();
    RightClick(DialogItems::Find(dlg.get(), control));
    QMenu* menu = m_services.help.Viewer().ContextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    QCOMPARE(LastPopup(m_services.help), topic);
}

void DialogHelpTest::everyGroupIsExplainedWhereItIsPointedAt_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("group");
    QTest::addColumn<quint32>("menuTopic"); // 0: the right-click offers no menu
    QTest::addColumn<quint32>("whatsThisTopic");
    // "Properties" frames the other two and lies above them.
    QTest::newRow("Select Players: Properties") << "SelectPlayers"
                                                << "Properties" << 0u << 0x8064FFFFu;
    QTest::newRow("Select Players: Type") << "SelectPlayers"
                                          << "Type" << 0u << 0x8064FFFFu;
    QTest::newRow("Select Players: Computer Skill Level") << "SelectPlayers"
                                                          << "Computer Skill Level" << 0x808703FCu << 0x808703FCu;
    QTest::newRow("game window: Current Turn") << "Game"
                                               << "Current Turn" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Current Dice") << "Game"
                                               << "Current Dice" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Held Dice") << "Game"
                                            << "Held Dice" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Commentator") << "Game"
                                              << "Commentator" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Players") << "Game"
                                          << "Players" << 0x8064FFFFu << 0x8064FFFFu;
}

// Points at one spot of a group and asks twice, first by What's This and then by right-click. The
// two may differ: "Type" is explained by What's This but offers no menu, while "Computer Skill
// Level" leads to one topic both ways.
void DialogHelpTest::everyGroupIsExplainedWhereItIsPointedAt()
{
    QFETCH(QString, dialog);
    QFETCH(QString, group);
    QFETCH(quint32, menuTopic);
    QFETCH(quint32, whatsThisTopic);
    std::unique_ptr<Game> game;
    std::unique_ptr<QDialog> other;
    QDialog* dlg = nullptr;
    if (dialog == "Game") {
        game = std::make_unique<Game>(m_services);
        dlg = &game->dlg;
    } else {
        other = MakeDialog(m_services, dialog);
        dlg = other.get();
    }
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QGroupBox* box = GroupTitled(dlg, group);
    QVERIFY(box);
    // Inside the group's own frame, clear of the controls and groups it holds.
    const QPoint at = box->mapTo(dlg, QPoint(box->width() - 4, box->height() - 4));
    // What the pointer is over, as the window system finds it: maybe a group lying above.
    QWidget* under = dlg->childAt(at);
    QVERIFY(qobject_cast<QGroupBox*>(under));
    // The spot in the coordinates of the group that receives the event. For a box of 200 by 100 at
    // (10, 20) in the dialog, the spot is (196, 96) in the box and (206, 116) in the dialog; if
    // the group found there starts at (0, 10), it is clicked at (206, 106).
    const QPoint local = under->mapFrom(dlg, at);

    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(under, Qt::LeftButton, {}, local);
    const auto& popup = m_services.help.Viewer().LastPopup();
    QVERIFY(popup);
    // The group named in the row must be the one explained, even when another lies above it and
    // received the click: pointing at "Type" may hit "Properties".
    QCOMPARE(popup->control.data(), box);
    QCOMPARE(popup->contextId, whatsThisTopic);
    QWhatsThis::hideText();

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &rightClick);
    QMenu* menu = m_services.help.Viewer().ContextMenu();
    // Checked both ways: a topic of 0 demands that there is no menu, any other that there is one.
    QCOMPARE(menu != nullptr, menuTopic != 0);
    if (menu) {
        menu->actions().first()->trigger();
        QCOMPARE(LastPopup(m_services.help), menuTopic);
        menu->close();
    }
}

// Counts the messages as the help is asked for in different ways. The menu's help index gives the
// first, the Help button the second and F1 the third. The right-click must add none, so the count
// stays at 3.
void DialogHelpTest::missingHelpFileSaysSo()
{
    m_services.help.SetHelpFile(QDir::temp().filePath("no-such-help-file.HLP"));
    Game game(m_services);
    game.dlg.show();
    game.dlg.findChild<QAction*>("actionHelpIndex")->trigger();
    QCOMPARE(m_services.boxes.texts, QStringList{"Failed to launch help."});

    const auto players = MakeDialog(m_services, "SelectPlayers");
    players->show();
    auto* help = qobject_cast<QPushButton*>(DialogItems::Find(players.get(), CSelectPlayersDlg::IDC_HELP));
    QTest::mouseClick(help, Qt::LeftButton);
    QWidget* name = DialogItems::Find(players.get(), CSelectPlayersDlg::IDC_NAME);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_F1);
    QCOMPARE(m_services.boxes.texts.size(), 3);
    RightClick(DialogItems::Find(players.get(), CSelectPlayersDlg::IDC_EXIT));
    QCOMPARE(m_services.boxes.texts.size(), 3);
}

// Apart from "Game", the names must be ones that MakeDialog knows.
void DialogHelpTest::everyControlHasItsPopup_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* dialog : {"Game", "SelectPlayers", "HouseRules", "HighScores", "NewHighScore", "GameChart",
                               "Statistics", "HostNetworkGame", "JoinNetworkGame", "About"})
        QTest::newRow(dialog) << dialog;
}

void DialogHelpTest::everyControlHasItsPopup()
{
    QFETCH(QString, dialog);
    // The test loads the file itself instead of asking the services, so a file that cannot be read
    // is reported as such and not as a gap for each control.
    CHelpFile file;
    QVERIFY2(file.Load(QStringLiteral(TUMBLER_HELP_FILE)), qPrintable(file.Error()));
    QStringList gaps;
    if (dialog == "Game") {
        Game game(m_services);
        gaps = HelpGaps(game.dlg, file);
    } else {
        // The dialog is a temporary that lives until the whole statement is done, which is long
        // enough for HelpGaps to walk it. It is not shown; its controls and filter must be there
        // once it is built.
        gaps = HelpGaps(*MakeDialog(m_services, dialog), file);
    }
    // The gaps are collected first and reported together, so one run names them all for the
    // dialog.
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QStringLiteral("; "))));
}

QTEST_MAIN(DialogHelpTest)
#include "DialogHelpTest.moc"
