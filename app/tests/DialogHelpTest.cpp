#include "AboutDlg.h"
#include "AppMessageBox.h"
#include "ContextHelp.h"
#include "DialogItems.h"
#include "GameDlg.h"
#include "HighScoresDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "NewHighScoreDlg.h"
#include "ScriptedSeeds.h"
#include "SelectPlayersDlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWhatsThis>

#include <functional>

namespace {

using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

struct Game
{
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    CGameDlg dlg{seeds, profile, scores};
};

PlayerSeats& DefaultSeats()
{
    static PlayerSeats seats;
    if (seats.GetSize() == 0) {
        MemoryProfile none;
        seats.LoadPlayers(none);
    }
    return seats;
}

std::unique_ptr<QDialog> MakeDialog(const QString& name)
{
    if (name == "SelectPlayers") {
        auto dlg = std::make_unique<CSelectPlayersDlg>();
        dlg->m_pPlayers = &DefaultSeats();
        return dlg;
    }
    static MemoryDataFile scores;
    if (name == "HighScores")
        return std::make_unique<CHighScoresDlg>(&scores);
    if (name == "NewHighScore")
        return std::make_unique<CNewHighScoreDlg>();
    return std::make_unique<CAboutDlg>();
}

void RightClick(QWidget* control)
{
    const QPoint local = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, control->mapToGlobal(local));
    QApplication::sendEvent(control, &event);
}

QGroupBox* GroupTitled(QWidget* dialog, const QString& title)
{
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (group->title() == title)
            return group;
    return nullptr;
}

quint32 LastPopup()
{
    const auto& popup = CContextHelp::Instance().Viewer().LastPopup();
    return popup ? popup->contextId : 0;
}

} // namespace

class DialogHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OnRollShowsItsPopup();
    void f1OnTheNameFieldShowsItsPopup();
    void rightClickLeadsThroughTheTable_data();
    void rightClickLeadsThroughTheTable();
    void everyGroupIsExplainedWhereItIsPointedAt_data();
    void everyGroupIsExplainedWhereItIsPointedAt();
    void missingHelpFileSaysSo();

private:
    QStringList m_boxes;
};

void DialogHelpTest::init()
{
    CContextHelp::Instance().SetHelpFile(TUMBLER_HELP_FILE);
    m_boxes.clear();
    AppMessageBox::SetResponder([this](const QString& text, QMessageBox::Icon) {
        m_boxes << text;
        return QMessageBox::Ok;
    });
}

void DialogHelpTest::cleanup()
{
    AppMessageBox::SetResponder({});
}

void DialogHelpTest::f1OnRollShowsItsPopup()
{
    Game game;
    game.dlg.show();
    game.dlg.findChild<QAction*>("actionNewGame")->trigger();
    game.dlg.StopTimer(1);
    game.dlg.RollButton()->setFocus();
    QTest::keyClick(game.dlg.RollButton(), Qt::Key_F1);
    QCOMPARE(LastPopup(), 0x806603E8u);
    QVERIFY(game.dlg.Game().IsGameInProgress());
}

void DialogHelpTest::f1OnTheNameFieldShowsItsPopup()
{
    const auto dlg = MakeDialog("SelectPlayers");
    dlg->show();
    QWidget* name = DialogItems::Find(dlg.get(), 1015);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_F1);
    QCOMPARE(LastPopup(), 0x808703F7u);
}

void DialogHelpTest::rightClickLeadsThroughTheTable_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("control");
    QTest::addColumn<quint32>("topic");
    QTest::newRow("High Scores Exit") << "HighScores" << 1 << 0x80640001u;
    QTest::newRow("Select Players Exit") << "SelectPlayers" << 1 << 0x80640001u;
    QTest::newRow("About OK") << "About" << 1 << 0x80640001u;
    QTest::newRow("New High Score Done") << "NewHighScore" << 1 << 0x80640001u;
    QTest::newRow("Select Players list") << "SelectPlayers" << 1002 << 0x806603EAu;
}

void DialogHelpTest::rightClickLeadsThroughTheTable()
{
    QFETCH(QString, dialog);
    QFETCH(int, control);
    QFETCH(quint32, topic);
    const auto dlg = MakeDialog(dialog);
    dlg->show();
    RightClick(DialogItems::Find(dlg.get(), control));
    QMenu* menu = CContextHelp::Instance().Viewer().ContextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    QCOMPARE(LastPopup(), topic);
}

void DialogHelpTest::everyGroupIsExplainedWhereItIsPointedAt_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("group");
    QTest::addColumn<quint32>("menuTopic"); // 0: the right-click offers no menu
    QTest::addColumn<quint32>("whatsThisTopic");
    // "Properties" frames the other two and lies above them.
    QTest::newRow("Select Players: Properties") << "SelectPlayers" << "Properties" << 0u << 0x8064FFFFu;
    QTest::newRow("Select Players: Type") << "SelectPlayers" << "Type" << 0u << 0x8064FFFFu;
    QTest::newRow("Select Players: Computer Skill Level") << "SelectPlayers" << "Computer Skill Level" << 0x808703FCu
                                                          << 0x808703FCu;
    QTest::newRow("game window: Current Turn") << "Game" << "Current Turn" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Current Dice") << "Game" << "Current Dice" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Held Dice") << "Game" << "Held Dice" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Commentator") << "Game" << "Commentator" << 0x8064FFFFu << 0x8064FFFFu;
    QTest::newRow("game window: Players") << "Game" << "Players" << 0x8064FFFFu << 0x8064FFFFu;
}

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
        game = std::make_unique<Game>();
        dlg = &game->dlg;
    } else {
        other = MakeDialog(dialog);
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
    const QPoint local = under->mapFrom(dlg, at);

    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(under, Qt::LeftButton, {}, local);
    const auto& popup = CContextHelp::Instance().Viewer().LastPopup();
    QVERIFY(popup);
    QCOMPARE(popup->control.data(), box);
    QCOMPARE(popup->contextId, whatsThisTopic);
    QWhatsThis::hideText();

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &rightClick);
    QMenu* menu = CContextHelp::Instance().Viewer().ContextMenu();
    QCOMPARE(menu != nullptr, menuTopic != 0);
    if (menu) {
        menu->actions().first()->trigger();
        QCOMPARE(LastPopup(), menuTopic);
        menu->close();
    }
}

void DialogHelpTest::missingHelpFileSaysSo()
{
    CContextHelp::Instance().SetHelpFile(QDir::temp().filePath("no-such-help-file.HLP"));
    Game game;
    game.dlg.show();
    game.dlg.findChild<QAction*>("actionHelpIndex")->trigger();
    QCOMPARE(m_boxes, QStringList{"Failed to launch help."});

    const auto players = MakeDialog("SelectPlayers");
    players->show();
    QTest::mouseClick(qobject_cast<QPushButton*>(DialogItems::Find(players.get(), 9)), Qt::LeftButton);
    QWidget* name = DialogItems::Find(players.get(), 1015);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_F1);
    QCOMPARE(m_boxes.size(), 3);
    RightClick(DialogItems::Find(players.get(), 1));
    QCOMPARE(m_boxes.size(), 3);
}

QTEST_MAIN(DialogHelpTest)
#include "DialogHelpTest.moc"
