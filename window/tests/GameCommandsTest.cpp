/*
 * Drives the game window through its menu items, shortcut keys and close paths, and checks the
 * game, the settings, the files and the dialogs afterwards. Most tests use a WindowTable, whose
 * message boxes are answered from a script and recorded; OnScreenWindow puts up real message boxes
 * for the test of stray keys, and SpeedWindow starts from a stored speed. A modal dialog runs its
 * own event loop and holds up the call that opened it. So a test that expects one starts a timer
 * first, lets the timer's callback read and close the dialog, and makes its checks once the call
 * has returned.
 */
#include "AppMessageBox.h"
#include "ArtCache.h"
#include "ContextHelp.h"
#include "DialogServices.h"
#include "DieButton.h"
#include "FakeNetworkLobby.h"
#include "HighScoresDlg.h"
#include "JoinNetworkGameDlg.h"
#include "RuleBooks.h"
#include "SvgLibrary.h"
#include "MemoryDataFile.h"
#include "WindowTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWhatsThis>
#include <qpa/qwindowsysteminterface.h>

namespace {

const QString kQuitQuestion("A game is in progress.\nDo you want to end it and quit Tumbler?");

// A window's keys work while it is the active one.
void Activate(QWidget* window)
{
    // The window system may grant the activation late, so this waits for it. A QVERIFY that fails
    // here marks the test as failed but returns from this helper alone; the caller runs on.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Every way the player closes the window, as the player does it.
void Close(WindowTable& t, const QString& way)
{
    // The strings are the ones the data rows hand over, so a new way needs a row and a branch
    // here; a string without a branch ends in QFAIL.
    if (way == "Esc on a die") {
        QTest::keyClick(t.dlg->DieButton(0), Qt::Key_Escape);
    } else if (way == "Esc on the list") {
        QTest::keyClick(t.dlg->PlayerList(), Qt::Key_Escape);
    } else if (way == "Enter on the list") {
        QTest::keyClick(t.dlg->PlayerList(), Qt::Key_Return);
    } else if (way == "close box") {
        // The event enters where the platform would put it, at the native window. Synchronous
        // delivery has it handled before the call returns, so the checks after Close already see
        // the outcome.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(t.dlg->windowHandle());
    } else if (way == "File > Exit") {
        t.Trigger("actionExit");
    } else if (way == "Ctrl+Q") {
        // A shortcut is matched through the active window, so this way alone needs activation; the
        // plain keys above go straight to the widget they name.
        Activate(t.dlg.get());
        QTest::keyClick(t.dlg->DieButton(0), Qt::Key_Q, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable("no such way: " + way));
    }
}

// The game window with the program's own message boxes, shown on screen.
struct OnScreenWindow
{
    // The first seat gets Ann and the others are written as inactive, so the game is hers alone
    // and no other player's turn comes in between. The profile has to be filled before the window
    // is built on it.
    OnScreenWindow()
    {
        for (int i = 0; i < PlayerSeats::kSeatCount; ++i)
            profile.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(i)],
                                       i == 0 ? kAnn : "-;INACTIVE;NORMAL");
        dlg = std::make_unique<CGameDlg>(services, seeds, profile, scores);
        dlg->SetTimings(0.0, 0);
        dlg->show();
    }

    // The order of the members matters: help is built on boxes, library on artCache, and services
    // on all three. The window comes last, so it is destroyed first, while everything it was given
    // still exists.
    AppMessageBox boxes;
    CContextHelp help{boxes};
    CArtCache artCache;
    CSvgLibrary library{artCache};
    const DialogServices services{help, library, boxes};
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    std::unique_ptr<CGameDlg> dlg;
};

// The game window over settings that hold the computer's speed as given ("": none).
struct SpeedWindow
{
    // An empty string leaves the key unwritten, so a missing setting is tested and not one stored
    // empty. The value has to be in the profile before the window is built, as the tests check the
    // speed it starts with.
    explicit SpeedWindow(const std::string& stored)
    {
        if (!stored.empty())
            profile.WriteProfileString("", "ComputerSpeed", stored);
        dlg = std::make_unique<CGameDlg>(services, seeds, profile, scores);
    }

    // The window is declared last here too, and so is destroyed before the profile, seeds and
    // scores it was built on.
    FakeDialogServices services;
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    std::unique_ptr<CGameDlg> dlg;
};

// One pause as the hook meets it: whose turn it was, the length asked for, and what PauseLength
// made of that at the same moment.
struct PauseSeen
{
    bool bComputersTurn;
    int nominalMs;
    int lengthMs;
};

} // namespace

// Closing the window ends the program: during a game it asks first, with No
// ready for Enter; otherwise it closes at once. The commands' keys, and the
// computer's speed.
class GameCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the
    // rows for the one without the ending. A renamed test must take its _data slot along.
    void highScoresOpenOnTheBookOfTheNextGame();
    void menuKeysRunTheirCommands_data();
    void menuKeysRunTheirCommands();
    void closingAsksOnlyDuringAGame_data();
    void closingAsksOnlyDuringAGame();
    void aKeyPressedOnceTooOftenKeepsTheGame_data();
    void aKeyPressedOnceTooOftenKeepsTheGame();
    void computerSpeedIsKeptInTheSettings_data();
    void computerSpeedIsKeptInTheSettings();
    void fastShortensOnlyTheComputersPauses_data();
    void fastShortensOnlyTheComputersPauses();
    void networkGamesAreOfferedOnceThereIsALobby();
    void joinStartsFromTheLinkKept();
};

void GameCommandsTest::menuKeysRunTheirCommands_data()
{
    // The action column holds an object name for findChild. The key column is used twice: it is
    // compared with the item's shortcut and then pressed.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Ctrl+N: New Game") << "actionNewGame" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Ctrl+H: High Scores") << "actionHighScores" << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("Ctrl+Q: Exit") << "actionExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Shift+F1: What's This?") << "actionWhatsThis" << QKeySequence(Qt::SHIFT | Qt::Key_F1);
    QTest::newRow("H: Hint") << "actionHint" << QKeySequence(Qt::Key_H);
}

// Each key is the one its menu item shows, and does what the item does, wherever the focus is.
void GameCommandsTest::menuKeysRunTheirCommands()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    WindowTable t{kAnn, kCid};
    QCOMPARE(t.dlg->findChild<QAction*>(action)->shortcut(), key);
    if (action == "actionHint")
        return; // what it does is Help > Hint's own test
    QString modal;
    QTimer poll;
    // The timer repeats until the dialog is up and runs inside the dialog's own event loop, since
    // keyClick does not return before the dialog has closed. The title is taken first, because
    // Escape then closes the dialog. With no dialog, modal stays empty.
    connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            modal = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    poll.start(10);
    // This roll is for the row that starts a game; it has to be queued before the key is pressed.
    t.seeds.PushRoll({1, 2, 3, 3, 4, 6});
    Activate(t.dlg.get());
    // keyClick wants the key and its modifiers apart, so the row's single combination is taken out
    // of the sequence.
    const QKeyCombination combination = key[0];
    QTest::keyClick(t.dlg->PlayerList(), combination.key(), combination.keyboardModifiers());

    // The checks are the same for each command, so a row shows that its key does its own work and
    // not another's. For Ctrl+H they expect no game, a dialog titled "High Scores", a visible
    // window and no What's This mode.
    QCOMPARE(t.dlg->Game().IsGameInProgress(), action == "actionNewGame");
    QCOMPARE(modal, QString(action == "actionHighScores" ? "High Scores" : ""));
    QCOMPARE(t.dlg->isVisible(), action != "actionExit");
    QCOMPARE(QWhatsThis::inWhatsThisMode(), action == "actionWhatsThis");
    // What's This mode belongs to the whole application, not to this window, so left on it would
    // carry over into the next test.
    QWhatsThis::leaveWhatsThisMode();
    QVERIFY(t.boxes.empty());
}

// Both network items depend on the window having a lobby: disabled without one, enabled as soon as
// one is set, with no new window needed. Each then opens its own dialog.
void GameCommandsTest::networkGamesAreOfferedOnceThereIsALobby()
{
    WindowTable t{kAnn, kCid};
    auto* host = t.dlg->findChild<QAction*>("actionHostNetworkGame");
    auto* join = t.dlg->findChild<QAction*>("actionJoinNetworkGame");
    // The ampersand marks the mnemonic letter in an action's text. Taking it out lets the check
    // hold whichever letter is chosen.
    QCOMPARE(host->text().remove('&'), QString("Host Network Game..."));
    QCOMPARE(join->text().remove('&'), QString("Join Network Game..."));
    QVERIFY(!host->isEnabled());
    QVERIFY(!join->isEnabled());

    FakeNetworkLobby lobby;
    t.dlg->SetNetworkLobby(&lobby);
    QVERIFY(host->isEnabled());
    QVERIFY(join->isEnabled());
    QStringList titles;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        // The game window itself is passed over, since Escape sent to it would be a request to
        // close it.
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != t.dlg.get()) {
            titles << dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    poll.start(10);
    // Each trigger returns only when its dialog has been closed by the Escape above, so the second
    // opens after the first has gone and the titles come in this order.
    host->trigger();
    join->trigger();
    QCOMPARE(titles, (QStringList{"Host Network Game", "Join Network Game"}));
    // The fake lobby's log shows that a cancelled dialog also ends what it began: hosting is
    // opened and then cancelled, looking is started and then stopped.
    QCOMPARE(lobby.calls, (QStringList{"open hosting", "cancel hosting", "look", "stop looking"}));

    t.dlg->SetNetworkLobby(nullptr);
    QVERIFY(!host->isEnabled());
}

// A link kept by the window is offered in the join dialog, goes to the lobby when Enter accepts
// it, and is then gone from the window.
void GameCommandsTest::joinStartsFromTheLinkKept()
{
    WindowTable t{kAnn, kCid};
    FakeNetworkLobby lobby;
    t.dlg->SetNetworkLobby(&lobby);
    const QString link = "tumbler://192.0.2.7:4711/abc";
    t.dlg->KeepJoinLink(link);
    t.dlg->KeepJoinLink(QString()); // nothing new: the link stays
    QString shown;
    // The call is queued before the dialog exists and runs once the dialog's event loop starts.
    // The field is read before Return is sent, as Return closes the dialog.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        shown = qobject_cast<QLineEdit*>(DialogItems::Find(dialog, CJoinNetworkGameDlg::IDC_LINK))->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    t.Trigger("actionJoinNetworkGame");
    QCOMPARE(shown, link);
    QVERIFY(lobby.calls.contains("join by link " + link));
    QCOMPARE(t.dlg->JoinLink(), QString()); // used
}

void GameCommandsTest::closingAsksOnlyDuringAGame_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<bool>("yes"); // the answer, if asked
    // Each way gives three rows, so the six ways make eighteen. Without a game no question is
    // expected, and the false in the answer column has no effect on the outcome.
    for (const char* way :
         {"Esc on a die", "Esc on the list", "Enter on the list", "close box", "File > Exit", "Ctrl+Q"}) {
        QTest::addRow("%s, no game", way) << way << false << false;
        QTest::addRow("%s, game, No", way) << way << true << false;
        QTest::addRow("%s, game, Yes", way) << way << true << true;
    }
}

void GameCommandsTest::closingAsksOnlyDuringAGame()
{
    QFETCH(QString, way);
    QFETCH(bool, inGame);
    QFETCH(bool, yes);
    WindowTable t{kAnn, kCid};
    if (inGame) {
        t.NewGame({1, 2, 3, 3, 4, 6});
        // A die is picked so that the No rows can show that the selection outlives the question.
        t.Click(t.dlg->DieButton(0));
    }
    // The scripted answer must be in place before the window is closed, as the question is
    // answered during Close.
    t.answers = {yes};
    Close(t, way);

    // Without a game the window closes whatever the answer. In a game, No gives false || false, so
    // it stays open, and Yes gives false || true, so it closes.
    const bool bClosed = !inGame || yes;
    QCOMPARE(t.dlg->isVisible(), !bClosed);
    if (!inGame) {
        QVERIFY(t.boxes.empty());
        return;
    }
    // Exactly one box is expected: a way that asked twice would fail here even if the window ended
    // up in the right state.
    QCOMPARE(t.boxes.size(), std::size_t(1));
    QCOMPARE(t.boxes[0].text, kQuitQuestion);
    QCOMPARE(t.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(t.services.boxes.defaultButtons, QList<QMessageBox::StandardButton>{QMessageBox::No});
    if (!yes) {
        // No leaves the game as it was, the die still picked.
        QVERIFY(t.dlg->Game().IsGameInProgress());
        QVERIFY(t.dlg->IsTimerRunning());
        QVERIFY(t.dlg->DieButton(0)->isChecked());
    }
}

void GameCommandsTest::aKeyPressedOnceTooOftenKeepsTheGame_data()
{
    QTest::addColumn<QString>("way");
    // Zero is free to stand for the click on Yes because no row presses a key with that value. The
    // four real keys must leave the window open whichever key raised the question.
    QTest::addColumn<int>("key"); // pressed on the question; 0: a click on Yes
    QTest::addColumn<bool>("closed");
    for (const char* way : {"Enter on the list", "Esc on the list"}) {
        QTest::addRow("%s, then Enter", way) << way << int(Qt::Key_Return) << false;
        QTest::addRow("%s, then keypad Enter", way) << way << int(Qt::Key_Enter) << false;
        QTest::addRow("%s, then Esc", way) << way << int(Qt::Key_Escape) << false;
        QTest::addRow("%s, then Space", way) << way << int(Qt::Key_Space) << false;
        QTest::addRow("%s, then Yes", way) << way << 0 << true;
    }
}

void GameCommandsTest::aKeyPressedOnceTooOftenKeepsTheGame()
{
    QFETCH(QString, way);
    QFETCH(int, key);
    QFETCH(bool, closed);
    // The box's own focus and key handling is what is tested here, so a real message box is
    // needed; scripted answers would pass it by.
    OnScreenWindow w;
    w.seeds.PushRoll({1, 2, 3, 3, 4, 6});
    w.dlg->findChild<QAction*>("actionNewGame")->trigger();
    QVERIFY(w.dlg->Game().IsGameInProgress());

    QString asked;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null while no modal window is up and for one that is not a message box;
        // the timer then tries again at its next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping the timer first limits the callback to one question and one key press. The text
        // is copied before the press closes the box.
        poll.stop();
        asked = box->text();
        // Keypad Enter is a key code of its own and carries the keypad modifier, as a real
        // keyboard sends it, so it gets a row beside Return.
        if (key == 0)
            box->button(QMessageBox::Yes)->click();
        else // to the focused button, as a key goes
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    poll.start(10);
    QTest::keyClick(w.dlg->PlayerList(), way.startsWith("Esc") ? Qt::Key_Escape : Qt::Key_Return);

    // If the question never came up, asked would still be empty and fail here; without this the
    // open window alone could pass for a right answer.
    QCOMPARE(asked, kQuitQuestion);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(w.dlg->isVisible(), !closed);
    // This holds for the Yes rows too: closing the window does not end the game object's game.
    QCOMPARE(w.dlg->Game().IsGameInProgress(), true);
}

void GameCommandsTest::computerSpeedIsKeptInTheSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fast"); // as the window starts
    QTest::newRow("nothing stored: Normal") << "" << false;
    QTest::newRow("Normal") << "Normal" << false;
    QTest::newRow("Fast") << "Fast" << true;
    QTest::newRow("fast, written by hand") << "fast" << true;
    QTest::newRow("a word it does not know: Normal") << "Turbo" << false;
    QTest::newRow("a number: Normal") << "4" << false;
}

void GameCommandsTest::computerSpeedIsKeptInTheSettings()
{
    QFETCH(QString, stored);
    QFETCH(bool, fast);
    SpeedWindow w(stored.toStdString());
    auto* normal = w.dlg->findChild<QAction*>("actionSpeedNormal");
    auto* quick = w.dlg->findChild<QAction*>("actionSpeedFast");
    // The speed and the two menu marks are checked together, so they cannot drift apart: exactly
    // one item is checked, and it is the one in force.
    QCOMPARE(w.dlg->Speed(), fast ? ComputerSpeed::Fast : ComputerSpeed::Normal);
    QCOMPARE(quick->isChecked(), fast);
    QCOMPARE(normal->isChecked(), !fast);
    // The fallback "none" tells a missing key from a stored value. Starting the window must write
    // nothing: with no setting it is still missing, and "fast" or "Turbo" stays as it was written.
    QCOMPARE(w.profile.GetProfileString("", "ComputerSpeed", "none"), stored.isEmpty() ? "none" : stored.toStdString());

    // The other choice, in the menu as the player makes it: one item checked, and stored at once.
    (fast ? normal : quick)->trigger();
    // The row "Turbo" starts at Normal, so the Fast item is triggered and "Fast" is stored in its
    // place; the row "fast" goes the other way and ends with "Normal".
    QCOMPARE(w.dlg->Speed(), fast ? ComputerSpeed::Normal : ComputerSpeed::Fast);
    QCOMPARE(quick->isChecked(), !fast);
    QCOMPARE(normal->isChecked(), fast);
    QCOMPARE(w.profile.GetProfileString("", "ComputerSpeed", "none"), std::string(fast ? "Normal" : "Fast"));
    // A second window built on the stored text shows that what the menu writes is also what the
    // start understands.
    SpeedWindow next(w.profile.GetProfileString("", "ComputerSpeed", ""));
    QCOMPARE(next.dlg->Speed(), w.dlg->Speed());
}

void GameCommandsTest::fastShortensOnlyTheComputersPauses_data()
{
    QTest::addColumn<bool>("fast");
    QTest::newRow("Normal") << false;
    QTest::newRow("Fast") << true;
}

// Ann banks (a person's pause), then Cid plays a whole turn (the computer's pauses).
void GameCommandsTest::fastShortensOnlyTheComputersPauses()
{
    QFETCH(bool, fast);
    WindowTable t{kAnn, kCid};
    if (fast)
        t.Trigger("actionSpeedFast");
    std::vector<PauseSeen> pauses;
    // The hook runs as a pause comes up, so the turn is read at that moment and not after it has
    // passed on.
    t.dlg->SetPauseHook([&](int ms) {
        pauses.push_back({t.dlg->Game().IsComputerTurn(), ms, t.dlg->PauseLength(ms)});
    });
    // The three ones are picked and banked, which ends Ann's turn without a second roll and makes
    // hers a single pause.
    t.NewGame({1, 1, 1, 3, 4, 6});
    for (int slot : {0, 1, 2})
        t.Click(t.dlg->DieButton(slot));
    t.Click(t.dlg->EndTurnButton());
    // The wait is in two steps because Ann is still the current player just after her click.
    // Waiting for her alone would succeed at once, before Cid had played.
    QTRY_COMPARE_WITH_TIMEOUT(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[1], 5000);
    QTRY_COMPARE_WITH_TIMEOUT(t.dlg->Game().CurrentPlayer(), t.dlg->Game().Rows()[0], 15000);

    // Ann's pause as it always was; every one of Cid's, its bank or bust included, shortened at Fast.
    QVERIFY(pauses.size() >= 2);
    QCOMPARE(pauses[0].bComputersTurn, false);
    QCOMPARE(pauses[0].nominalMs, CGame::kEndTurnPauseMs);
    QCOMPARE(pauses[0].lengthMs, pauses[0].nominalMs);
    // From the second entry on the pauses are Cid's. At Fast a nominal 1000 ms would have to come
    // out as 250, at Normal as 1000.
    for (std::size_t i = 1; i < pauses.size(); ++i) {
        QVERIFY(pauses[i].bComputersTurn);
        QCOMPARE(pauses[i].lengthMs, fast ? pauses[i].nominalMs / 4 : pauses[i].nominalMs);
    }
    // Cid's last pause has the same nominal length as Ann's first, so the two differ at Fast by
    // whose turn it is and not by the kind of pause.
    QCOMPARE(pauses.back().nominalMs, CGame::kEndTurnPauseMs);
}

// The list offers the game's own table, the book chosen and those found beside,
// and opens on the book chosen; a clear takes that book's file alone.
void GameCommandsTest::highScoresOpenOnTheBookOfTheNextGame()
{
    WindowTable t{kAnn, kCid};
    // The file is closed when the QFile goes out of scope at the end of the call, so the bytes are
    // on disk before the dialog looks for them.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(t.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Each table holds one entry under a name of its own, so the name in the top row tells which
    // book is on show.
    write("Tumbler.dat", "Ann;20000;10;own\r\n");
    write("Tumbler-Farkle.dat", "Bea;12000;20;farkle\r\n");
    write("Tumbler-Custom-0000abcd.dat", "Cid;9000;30;custom\r\n");
    // The rules are set on the game without starting one; the dialog has to open on the book that
    // goes with them.
    t.dlg->Game().SetRules(*RuleBooks::Find("Farkle"));

    QStringList books;
    QString firstName;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CHighScoresDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The books and the first name are read before the clear, while Bea's entry is still
        // there.
        for (int i = 0; i < dialog->m_comboBook->count(); ++i)
            books << dialog->m_comboBook->itemText(i);
        firstName = dialog->m_listScores->topLevelItem(0)->text(0);
        dialog->OnClearHighScores();
        dialog->accept();
    });
    poll.start(10);
    t.Trigger("actionHighScores");

    // The program's own table comes first, then the chosen book. The third label is made from the
    // file name: Tumbler-Custom-0000abcd.dat is shown as "Custom (0000abcd)".
    QCOMPARE(books, (QStringList{"Tumbler", "Farkle", "Custom (0000abcd)"}));
    QCOMPARE(firstName, QString("Bea"));
    QVERIFY(!QFile::exists(t.Path("Tumbler-Farkle.dat")));
    QVERIFY(QFile::exists(t.Path("Tumbler.dat")));
    QVERIFY(QFile::exists(t.Path("Tumbler-Custom-0000abcd.dat")));
}

// The macro supplies a main with a QApplication, which widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(GameCommandsTest)
#include "GameCommandsTest.moc"
