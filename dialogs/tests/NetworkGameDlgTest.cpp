/*
 * Runs the dialogs for hosting and joining a network game against a fake lobby that notes each
 * request as a string in calls. Both dialogs turn to the lobby while they are being constructed,
 * so a test sets the lobby's fields first and builds the dialog afterwards. It then finds controls
 * by their ids, clicks or types, and compares the calls, the texts shown and the message boxes.
 * News travels the other way through lobby.listener, which a test may call itself after changing
 * the lobby's fields.
 */
#include "DialogItems.h"
#include "FakeDialogServices.h"
#include "FakeNetworkLobby.h"
#include "HostNetworkGameDlg.h"
#include "JoinNetworkGameDlg.h"
#include "UnnamedControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Looks a control up by its dialog id. The cast gives null when the control is of another type, so
// the type named must fit the id.
template <typename Control>
Control* Item(const QWidget& dialog, int id)
{
    return qobject_cast<Control*>(DialogItems::Find(&dialog, id));
}

// Reads one column from top to bottom in the order shown, so comparing it checks the order and
// number of rows as well as the texts.
QStringList Column(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

// Address and port are the same for every game, so the rows of a test differ only in what it
// passes here.
NetworkGameListing Listing(const QString& id, const QString& host, int openSeats, bool bSameVersion = true)
{
    return {id, host, "192.0.2.9", 4711, openSeats, bSameVersion};
}

} // namespace

// There is no init(): each test makes its own services and lobby, and so no calls or boxes carry
// over.
class NetworkGameDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void hostSeesTheInvitationAndTheSeatsFill();
    void invitationWithoutAPortCannotBeCopied();
    void portIsChangedOrKept_data();
    void portIsChangedOrKept();
    void startHandsOverTheEmptySeatChoice_data();
    void startHandsOverTheEmptySeatChoice();
    void cancelClosesTheSeats();
    void gamesFoundAreListed();
    void joinGoesByTheLinkOrTheChosenGame_data();
    void joinGoesByTheLinkOrTheChosenGame();
    void watchGoesByTheLink();
    void choiceSurvivesNewsOfOtherGames();
    void screenReadersFindEveryControlNamed();
};

void NetworkGameDlgTest::hostSeesTheInvitationAndTheSeatsFill()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    {
        // The enclosing block ends the dialog's life before the test does, so that the last check
        // can see what its destructor leaves behind.
        CHostNetworkGameDlg dlg(services, lobby);
        QVERIFY(lobby.listener);
        QCOMPARE(lobby.calls, QStringList{"open hosting"});
        auto* link = Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_LINK);
        QCOMPARE(link->text(), lobby.link);
        QVERIFY(link->isReadOnly());
        QCOMPARE(Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_PORT)->text(), QString("4711"));
        auto* seats = Item<QTreeWidget>(dlg, CHostNetworkGameDlg::IDC_SEATS);
        // The list starts at Seat 2 and shows only the seats that others can take.
        QCOMPARE(Column(seats, 0), (QStringList{"Seat 2", "Seat 3"}));
        QCOMPARE(Column(seats, 1), (QStringList{"Waiting for a player", "Waiting for a player"}));

        // Counts from 0, so seat 1 is the second row, "Seat 3", and the first row must stay as it
        // was.
        lobby.FillSeat(1, "Bea");
        QCOMPARE(Column(seats, 1), (QStringList{"Waiting for a player", "Bea"}));

        // Emptied first, so that text left from before cannot pass for a successful copy.
        QGuiApplication::clipboard()->clear();
        Item<QPushButton>(dlg, CHostNetworkGameDlg::IDC_COPY)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), lobby.link);
    }
    // A lobby outlives its dialogs; a listener still set here would point to a destroyed one.
    QCOMPARE(lobby.listener, nullptr);
}

void NetworkGameDlgTest::invitationWithoutAPortCannotBeCopied()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    // No link and port 0 stand for a lobby without an invitation.
    lobby.link.clear();
    lobby.port = 0;
    CHostNetworkGameDlg dlg(services, lobby);
    QVERIFY(!Item<QPushButton>(dlg, CHostNetworkGameDlg::IDC_COPY)->isEnabled());
    // Port 0 appears as an empty field, not as "0".
    QCOMPARE(Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_PORT)->text(), QString());
    // The field may explain the lack of a link, but must not hold anything that looks like one.
    QVERIFY(!Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_LINK)->text().startsWith("tumbler:"));
}

void NetworkGameDlgTest::portIsChangedOrKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bPortsOpen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("boxes");
    QTest::newRow("opened") << "5000" << true << "5000" << 0;
    // The lobby cannot open the new port: one box tells the user and the old number returns.
    QTest::newRow("in use") << "5000" << false << "4711" << 1;
    // An impossible number also brings back 4711, but without a box, unlike a port in use.
    QTest::newRow("beyond 65535") << "70000" << true << "4711" << 0;
}

void NetworkGameDlgTest::portIsChangedOrKept()
{
    QFETCH(QString, typed);
    QFETCH(bool, bPortsOpen);
    QFETCH(QString, shown);
    QFETCH(int, boxes);
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    lobby.bPortsOpen = bPortsOpen;
    CHostNetworkGameDlg dlg(services, lobby);
    dlg.show();
    // The field reacts to losing the focus, and it can have the focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* port = Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_PORT);
    port->setFocus();
    // Typing then replaces the old number; otherwise the digits would be added to 4711.
    port->selectAll();
    QTest::keyClicks(port, typed);
    // Leaving the field is what puts the new port into effect.
    QTest::keyClick(port, Qt::Key_Tab);
    // Passes on the lobby's news by hand. In the 70000 row this happens as well, and the field
    // must still show 4711.
    if (lobby.listener && bPortsOpen)
        lobby.listener->OnInvitationChanged();
    QCOMPARE(port->text(), shown);
    QCOMPARE(services.boxes.texts.size(), boxes);
    if (boxes)
        QVERIFY(services.boxes.texts.first().contains("5000"));
    // Whether the port changed or not, the link shown must be the one the lobby now has.
    QCOMPARE(Item<QLineEdit>(dlg, CHostNetworkGameDlg::IDC_LINK)->text(), lobby.link);
}

void NetworkGameDlgTest::startHandsOverTheEmptySeatChoice_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("call");
    QTest::newRow("a Normal computer") << int(CHostNetworkGameDlg::IDC_EMPTY_COMPUTER) << ""
                                       << "start, computer";
    QTest::newRow("left out") << int(CHostNetworkGameDlg::IDC_EMPTY_LEFT_OUT) << ""
                              << "start, left out";
    // The lobby is still asked to start; the refusal is its answer, so the call is the same as in
    // the row above.
    QTest::newRow("refused") << int(CHostNetworkGameDlg::IDC_EMPTY_LEFT_OUT) << "Too few players."
                             << "start, left out";
}

void NetworkGameDlgTest::startHandsOverTheEmptySeatChoice()
{
    QFETCH(int, radio);
    QFETCH(QString, refusal);
    QFETCH(QString, call);
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    lobby.startRefusal = refusal;
    CHostNetworkGameDlg dlg(services, lobby);
    dlg.show();
    Item<QRadioButton>(dlg, radio)->click();
    QTest::keyClick(&dlg, Qt::Key_Return); // Start is the default
    QCOMPARE(lobby.calls.last(), call);
    // An empty refusal means the game started and the dialog closes. After "Too few players." it
    // stays open, so the host can choose again.
    QCOMPARE(dlg.isVisible(), !refusal.isEmpty());
    QCOMPARE(services.boxes.texts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // Closing by Start must not take the path of Cancel, which would close the seats of the game
    // just started.
    QVERIFY(!lobby.calls.contains("cancel hosting"));
}

void NetworkGameDlgTest::cancelClosesTheSeats()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    CHostNetworkGameDlg dlg(services, lobby);
    dlg.show();
    // Escape stands for Cancel here: the dialog closes and its last call gives up the hosting.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(lobby.calls.last(), QString("cancel hosting"));
}

void NetworkGameDlgTest::gamesFoundAreListed()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    CJoinNetworkGameDlg dlg(services, lobby);
    // The search begins with the dialog itself, without a button.
    QCOMPARE(lobby.calls, QStringList{"look"});
    auto* state = Item<QLabel>(dlg, CJoinNetworkGameDlg::IDC_STATE);
    QVERIFY(state->text().startsWith("Looking"));
    auto* games = Item<QTreeWidget>(dlg, CJoinNetworkGameDlg::IDC_GAMES);
    lobby.Find(Listing("a", "Ada", 2));
    lobby.Find(Listing("b", "Bo", 1, false));
    lobby.Find(Listing("c", "Cy", 0));
    QCOMPARE(Column(games, 0), (QStringList{"Ada", "Bo", "Cy"}));
    // For another version the words replace the number, so Bo's one open seat is not shown.
    QCOMPARE(Column(games, 1), (QStringList{"2", "another version", "0"}));
    QCOMPARE(Column(games, 2), (QStringList{"192.0.2.9", "192.0.2.9", "192.0.2.9"}));
    // Neither another version nor a full game can be chosen.
    QVERIFY(games->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
    QVERIFY(!(games->topLevelItem(1)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(games->topLevelItem(2)->flags() & Qt::ItemIsSelectable));
    // Counts every game listed, including the two that cannot be chosen.
    QCOMPARE(state->text(), QString("Games found: 3"));

    lobby.localNetwork = LocalNetworkState::Unavailable;
    lobby.games.clear();
    // Changing the fake's fields tells nobody, so the dialog has to be notified here before its
    // text is read.
    lobby.listener->OnGamesFoundChanged();
    QVERIFY(state->text().contains("a link still joins"));
}

void NetworkGameDlgTest::joinGoesByTheLinkOrTheChosenGame_data()
{
    QTest::addColumn<QString>("given"); // the link the dialog is opened with
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bChoose"); // the first game of the list chosen
    QTest::addColumn<QString>("call"); // empty: Join is greyed
    const QString link = "tumbler://[::1]:4711/q7-Zx";
    QTest::newRow("link given") << link << "" << false << "join by link " + link;
    QTest::newRow("link typed") << "" << link << false << "join by link " + link;
    // With both a link and a chosen game, the link decides.
    QTest::newRow("link before the choice") << link << "" << true << "join by link " + link;
    QTest::newRow("game chosen") << ""
                                 << "" << true << "join found a";
    // Port 99999 is above 65535. Although a game is chosen, Join stays greyed: a faulty link is
    // not passed over in favour of the choice.
    QTest::newRow("malformed link") << ""
                                    << "tumbler://[::1]:99999/q" << true << "";
    QTest::newRow("nothing") << ""
                             << "" << false << "";
}

void NetworkGameDlgTest::joinGoesByTheLinkOrTheChosenGame()
{
    QFETCH(QString, given);
    QFETCH(QString, typed);
    QFETCH(bool, bChoose);
    QFETCH(QString, call);
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    // Already there when the dialog is built, so row 0 exists without any news from the lobby.
    lobby.games = {Listing("a", "Ada", 2)};
    CJoinNetworkGameDlg dlg(services, lobby, given);
    dlg.show();
    QCOMPARE(Item<QLineEdit>(dlg, CJoinNetworkGameDlg::IDC_LINK)->text(), given);
    if (!typed.isEmpty())
        QTest::keyClicks(Item<QLineEdit>(dlg, CJoinNetworkGameDlg::IDC_LINK), typed);
    auto* games = Item<QTreeWidget>(dlg, CJoinNetworkGameDlg::IDC_GAMES);
    if (bChoose)
        games->setCurrentItem(games->topLevelItem(0));
    auto* join = Item<QPushButton>(dlg, CJoinNetworkGameDlg::IDC_JOIN);
    QCOMPARE(join->isEnabled(), !call.isEmpty());
    // A game is watched by its link only: its host is not asked.
    QCOMPARE(Item<QPushButton>(dlg, CJoinNetworkGameDlg::IDC_WATCH)->isEnabled(), call.startsWith("join by link"));
    // Return presses Join. While Join is greyed it must do nothing, so the dialog stays open and
    // "look" remains the only call.
    QTest::keyClick(&dlg, Qt::Key_Return);
    if (call.isEmpty()) {
        QVERIFY(dlg.isVisible());
        QCOMPARE(lobby.calls, QStringList{"look"});
        return;
    }
    QVERIFY(!dlg.isVisible());
    // The whole sequence counts: the join is requested before the search ends, and the search ends
    // once.
    QCOMPARE(lobby.calls, (QStringList{"look", call, "stop looking"}));
}

void NetworkGameDlgTest::watchGoesByTheLink()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    lobby.games = {Listing("a", "Ada", 2)};
    const QString link = "tumbler://127.0.0.1:4711/q7-Zx";
    CJoinNetworkGameDlg dlg(services, lobby, link);
    dlg.show();
    auto* games = Item<QTreeWidget>(dlg, CJoinNetworkGameDlg::IDC_GAMES);
    // Chosen only to show that Watch still goes by the link.
    games->setCurrentItem(games->topLevelItem(0));
    QTest::mouseClick(Item<QPushButton>(dlg, CJoinNetworkGameDlg::IDC_WATCH), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(lobby.calls, (QStringList{"look", "watch by link " + link, "stop looking"}));
}

void NetworkGameDlgTest::choiceSurvivesNewsOfOtherGames()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    lobby.games = {Listing("a", "Ada", 2), Listing("b", "Bo", 1)};
    CJoinNetworkGameDlg dlg(services, lobby);
    auto* games = Item<QTreeWidget>(dlg, CJoinNetworkGameDlg::IDC_GAMES);
    games->setCurrentItem(games->topLevelItem(1));
    // The new game goes in front and moves Bo from row 1 to row 2. A choice remembered by row
    // number would now fall on Ada.
    lobby.games.insert(lobby.games.begin(), Listing("c", "Cy", 3));
    lobby.listener->OnGamesFoundChanged();
    QCOMPARE(games->currentItem()->text(0), QString("Bo"));
    // The choice has to survive as a usable one, not just as a highlighted row.
    QVERIFY(Item<QPushButton>(dlg, CJoinNetworkGameDlg::IDC_JOIN)->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(lobby.calls.last(), QString("stop looking"));
}

void NetworkGameDlgTest::screenReadersFindEveryControlNamed()
{
    FakeDialogServices services;
    FakeNetworkLobby lobby;
    lobby.games = {Listing("a", "Ada", 2)};
    CHostNetworkGameDlg host(services, lobby);
    host.show();
    // The result is text instead of a yes or no, so a failure prints what was found.
    QCOMPARE(UnnamedControls(&host), QString());
    CJoinNetworkGameDlg join(services, lobby);
    join.show();
    QCOMPARE(UnnamedControls(&join), QString());
}

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(NetworkGameDlgTest)
#include "NetworkGameDlgTest.moc"
