// The game window hosts a game that a tumbler-sim bot joins, and plays its seat of a game
// that tumbler-sim hosts, on the loopback.
#include "FakeDialogServices.h"
#include "GameGuest.h"
#include "LobbyLoader.h"
#include "LobbyModule.h"
#include "MemoryGameWindow.h"
#include "NetworkLobby.h"
#include "RecordSummary.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <map>
#include <memory>

#include <unistd.h>

namespace {

constexpr int kRunMs = 60000; // far beyond any game here

// A tumbler-sim process, killed if still running when it goes.
struct Sim
{
    explicit Sim(const QStringList& args)
    {
        process.start(TUMBLER_SIM_PATH, args);
        process.waitForStarted(10000);
    }
    // A host of these games.
    explicit Sim(int nGames)
        : Sim(QStringList{"--host", "0", "--seats", "NORMAL,NETWORK,CAUTIOUS", "--games", QString::number(nGames),
                          "--seed", "7"})
    {}
    ~Sim()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The first line of standard error: the invitation.
    QString Link()
    {
        process.setReadChannel(QProcess::StandardError);
        QDeadlineTimer deadline(10000);
        while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
        const QString link = QString::fromUtf8(process.readLine()).trimmed();
        // Its log goes on; a full pipe would stop the host.
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { log += process.readAllStandardError(); });
        return link;
    }
    QProcess process;
    QByteArray log;
};

// The window in memory, its pauses short, and the lobby the module makes for it.
struct JoiningWindow
{
    JoiningWindow()
    {
        window.dlg.SetTimings(0.0, 0);
        if (INetworkLobbyFactory* pFactory = CLobbyLoader::Load(TUMBLER_MODULE_PLACE, &problem))
            pLobby = pFactory->Create(window.dlg);
        window.dlg.SetNetworkLobby(pLobby.get());
    }
    ~JoiningWindow() { window.dlg.SetNetworkLobby(nullptr); }

    // Plays the seat at this window as a player would, by clicks: the Hint's
    // dice, then End Turn where it may be pressed, else Roll.
    void PlayOwnTurns()
    {
        CGame& game = window.dlg.Game();
        // The New High Score box a won game may open, answered.
        if (game.Phase() == GamePhase::AwaitingWinnerComment)
            game.OnWinnerComment("");
        const Player* pPlayer = game.CurrentPlayer();
        if (game.Phase() != GamePhase::AwaitingMove || !pPlayer || pPlayer->Type() != SeatType::Human ||
            game.IsPausing())
            return;
        window.dlg.OnHint();
        QPushButton* pButton =
            window.dlg.EndTurnButton()->isEnabled() ? window.dlg.EndTurnButton() : window.dlg.RollButton();
        if (pButton->isEnabled()) {
            QTest::mouseClick(pButton, Qt::LeftButton);
            ++nClicks;
        }
    }

    // Until the window is back at a game of its own, or the time is up.
    bool PlaysUntilBack(int ms = kRunMs)
    {
        QDeadlineTimer deadline(ms);
        while (window.dlg.IsPlayingOnNetwork() && !deadline.hasExpired()) {
            PlayOwnTurns();
            QTest::qWait(5);
        }
        return !window.dlg.IsPlayingOnNetwork();
    }

    FakeDialogServices services;
    MemoryGameWindow window{services};
    QString problem;
    std::unique_ptr<INetworkLobby> pLobby;
    int nClicks = 0;
};

// Each row's total in a one-game trace: the sum of the points it scored.
std::map<int, int> TotalsOf(const QByteArray& trace)
{
    std::map<int, int> totals;
    const QRegularExpression scored(QStringLiteral("^end (\\d+) .* Scored (\\d+) points\\.$"),
                                    QRegularExpression::MultilineOption);
    for (auto match = scored.globalMatch(QString::fromUtf8(trace)); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        totals[line.captured(1).toInt() - 1] += line.captured(2).toInt();
    }
    return totals;
}

// This process's standard error, kept in a file while it lives.
struct CapturedErrors
{
    CapturedErrors()
    {
        file.open();
        std::fflush(stderr);
        nSaved = ::dup(STDERR_FILENO);
        ::dup2(file.handle(), STDERR_FILENO);
    }
    ~CapturedErrors()
    {
        std::fflush(stderr);
        ::dup2(nSaved, STDERR_FILENO);
        ::close(nSaved);
    }
    QByteArray Text()
    {
        std::fflush(stderr);
        QFile written(file.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }
    QTemporaryFile file;
    int nSaved = -1;
};

// A peer that banks before it has set anything aside: no rule allows it.
class BankingAtOnce : public ISeatController
{
public:
    std::optional<TurnMove> MoveFor(const CGame&) const override { return TurnMove{{}, true}; }
};

} // namespace

class NetworkWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void botPlaysItsSeatOfTheWindowsGame_data();
    void botPlaysItsSeatOfTheWindowsGame();
    void hostingWithoutNetworkSeatsIsRefused();
    void windowPlaysItsSeatThroughTheHostsGames();
    void hostGoneTakesTheWindowBack();
    void newGameLeavesTheNetworkGame();
    void windowJoinsAWindow();
    void refusedPeerMoveIsLogged();
    void windowWatchesWithoutASeat();
};

void NetworkWindowTest::initTestCase()
{
    // The invitation names the loopback, and the game listens there alone.
    qputenv("TUMBLER_HOST_ADDRESS", "127.0.0.1");
}

void NetworkWindowTest::botPlaysItsSeatOfTheWindowsGame_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("rows");
    QTest::newRow("the seat nobody took played by a computer") << int(EmptySeatChoice::NormalComputer) << 4;
    QTest::newRow("the seat nobody took left out") << int(EmptySeatChoice::LeftOut) << 3;
}

// The window hosts: its person plays at the window, its computer plays, and
// the network seat waits for the bot that joins; the game ends for both.
void NetworkWindowTest::botPlaysItsSeatOfTheWindowsGame()
{
    QFETCH(int, choice);
    QFETCH(int, rows);
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    PlayerSeats& seats = w.window.dlg.Game().Seats();
    seats.GetAt(2)->SetName("Friend's seat");
    seats.GetAt(2)->SetType("NETWORK");
    seats.GetAt(3)->SetType("NETWORK"); // nobody takes it: a Normal computer plays it
    w.pLobby->OpenHosting();
    const QString link = w.pLobby->InvitationLink();
    QVERIFY2(link.startsWith("tumbler://127.0.0.1:"), qPrintable(link));
    QCOMPARE(w.pLobby->NetworkSeats().size(), std::size_t(2));

    Sim bot({"--join", link, "--skill", "CAUTIOUS"});
    QTRY_VERIFY_WITH_TIMEOUT(!w.pLobby->NetworkSeats().front().strPlayer.isEmpty(), 10000);
    QCOMPARE(w.pLobby->NetworkSeats().at(1).strPlayer, QString());
    QCOMPARE(w.pLobby->StartHostedGame(EmptySeatChoice(choice)), QString());
    QVERIFY(w.window.dlg.Game().IsGameInProgress());
    QCOMPARE(int(w.window.dlg.Game().Rows().size()), rows);
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(2)->GetName(), w.pLobby->NetworkSeats().front().strPlayer.toStdString());

    QVERIFY(w.PlaysUntilBack());
    QVERIFY(w.nClicks > 0);
    QVERIFY(w.window.dlg.Record().IsFinished());
    QTRY_VERIFY_WITH_TIMEOUT(bot.process.state() == QProcess::NotRunning, 10000);
    QCOMPARE(bot.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(bot.process.exitCode(), 0);
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(3)->GetType(), std::string("NETWORK"));
}

void NetworkWindowTest::hostingWithoutNetworkSeatsIsRefused()
{
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    w.pLobby->OpenHosting();
    QVERIFY(w.pLobby->StartHostedGame(EmptySeatChoice::NormalComputer).contains("Network"));
    QVERIFY(!w.window.dlg.IsPlayingOnNetwork());
    w.pLobby->CancelHosting();
    QCOMPARE(w.pLobby->InvitationLink(), QString());
}

// The window follows the host's games and plays its own seat by clicks; the
// host's last game over, the window says so and has its own seats again.
void NetworkWindowTest::windowPlaysItsSeatThroughTheHostsGames()
{
    Sim host(2);
    const QString link = host.Link();
    QVERIFY2(link.startsWith("tumbler://127.0.0.1:"), qPrintable(link));
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    const QString localSeats =
        QString::fromStdString(PlayerSeats::MakePlayerString(w.window.dlg.Game().Seats().GetAt(0)));
    w.pLobby->JoinByLink(link);
    QTRY_VERIFY_WITH_TIMEOUT(w.window.dlg.IsPlayingOnNetwork(), 10000);
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(1)->GetType(), std::string("HUMAN"));
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(0)->GetType(), std::string("NETWORK"));

    QVERIFY(w.PlaysUntilBack());
    QVERIFY(w.nClicks > 0);
    QVERIFY(w.window.dlg.Record().IsFinished());
    QCOMPARE(int(w.window.dlg.Record().LineUp().size()), 3);
    QTRY_VERIFY_WITH_TIMEOUT(host.process.state() == QProcess::NotRunning, 10000);
    QCOMPARE(host.process.exitCode(), 0);
    QVERIFY2(w.services.boxes.texts.join("|").contains("played every game"),
             qPrintable(w.services.boxes.texts.join("|")));
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(w.window.dlg.Game().Seats().GetAt(0))), localSeats);
    QCOMPARE(w.window.scores.writes, 0);
}

void NetworkWindowTest::hostGoneTakesTheWindowBack()
{
    Sim host(1000);
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    w.pLobby->JoinByLink(host.Link());
    QTRY_VERIFY_WITH_TIMEOUT(w.window.dlg.Game().IsGameInProgress(), 10000);
    host.process.kill();
    QVERIFY(w.PlaysUntilBack(20000));
    QVERIFY2(w.services.boxes.texts.join("|").contains("host has left"), qPrintable(w.services.boxes.texts.join("|")));
    QVERIFY(!w.window.dlg.Game().IsGameInProgress());
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(1)->GetType(), std::string("COMPUTER"));
}

// New Game during a joined game asks, leaves the host's game and starts one
// of the player's own seats; the host waits for the seat it lost.
void NetworkWindowTest::newGameLeavesTheNetworkGame()
{
    Sim host(1000);
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    w.pLobby->JoinByLink(host.Link());
    QTRY_VERIFY_WITH_TIMEOUT(w.window.dlg.Game().IsGameInProgress(), 10000);
    w.services.boxes.script = [](const QString&, QMessageBox::Icon) { return QMessageBox::Yes; };
    w.window.dlg.findChild<QAction*>("actionNewGame")->trigger();
    QVERIFY(!w.window.dlg.IsPlayingOnNetwork());
    QVERIFY(w.window.dlg.Game().IsGameInProgress());
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(0)->GetType(), std::string("HUMAN"));
    QCOMPARE(w.window.dlg.Game().Seats().GetAt(1)->GetType(), std::string("COMPUTER"));
    QTRY_VERIFY_WITH_TIMEOUT(host.log.contains("dropped the peer"), 10000);
}

// Both ends windows: each plays its own seat by clicks, and both come out
// of the game with the same scores.
void NetworkWindowTest::windowJoinsAWindow()
{
    JoiningWindow host;
    JoiningWindow guest;
    QVERIFY2(host.pLobby && guest.pLobby, qPrintable(host.problem));
    host.window.dlg.Game().Seats().GetAt(2)->SetType("NETWORK");
    guest.window.dlg.Game().Seats().GetAt(0)->SetName("Guest");
    host.pLobby->OpenHosting();
    guest.pLobby->JoinByLink(host.pLobby->InvitationLink());
    QTRY_COMPARE_WITH_TIMEOUT(host.pLobby->NetworkSeats().front().strPlayer, QString("Guest"), 10000);
    QCOMPARE(host.pLobby->StartHostedGame(EmptySeatChoice::LeftOut), QString());
    QTRY_VERIFY_WITH_TIMEOUT(guest.window.dlg.IsPlayingOnNetwork(), 10000);

    QDeadlineTimer deadline(kRunMs);
    while ((host.window.dlg.IsPlayingOnNetwork() || guest.window.dlg.IsPlayingOnNetwork()) && !deadline.hasExpired()) {
        host.PlayOwnTurns();
        guest.PlayOwnTurns();
        QTest::qWait(5);
    }
    QVERIFY(!host.window.dlg.IsPlayingOnNetwork() && !guest.window.dlg.IsPlayingOnNetwork());
    QVERIFY(host.nClicks > 0 && guest.nClicks > 0);
    const CGameRecord& hosted = host.window.dlg.Record();
    const CGameRecord& joined = guest.window.dlg.Record();
    QVERIFY(hosted.IsFinished() && joined.IsFinished());
    QCOMPARE(int(joined.LineUp().size()), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(joined.Score(row), hosted.Score(row));
    QCOMPARE(joined.WinnerRow(), hosted.WinnerRow());
    QCOMPARE(guest.window.scores.writes, 0);
}

// The refusal is logged in a headless host's words, naming the peer's
// address and never the link's secret; the move is not played.
void NetworkWindowTest::refusedPeerMoveIsLogged()
{
    JoiningWindow host;
    QVERIFY2(host.pLobby, qPrintable(host.problem));
    host.window.dlg.Game().Seats().GetAt(2)->SetType("NETWORK");
    host.pLobby->OpenHosting();
    const QString link = host.pLobby->InvitationLink();
    const BankingAtOnce cheat;
    CGameGuest peer(*CInvitationLink::Parse(link.toStdString()), &cheat, "Cheat");
    peer.Join();
    QTRY_COMPARE_WITH_TIMEOUT(host.pLobby->NetworkSeats().front().strPlayer, QString("Cheat"), 10000);
    CapturedErrors errors;
    QCOMPARE(host.pLobby->StartHostedGame(EmptySeatChoice::LeftOut), QString());
    QDeadlineTimer deadline(20000);
    while (!errors.Text().contains("tumbler: refused ") && !deadline.hasExpired()) {
        host.PlayOwnTurns();
        QTest::qWait(5);
    }
    const QByteArray text = errors.Text();
    QVERIFY2(text.contains("tumbler: refused an impossible move: those dice cannot be set aside from 127.0.0.1 port "),
             text.constData());
    QVERIFY(!text.contains(QByteArray::fromStdString(CInvitationLink::Parse(link.toStdString())->Secret())));
    QVERIFY(host.window.dlg.IsPlayingOnNetwork());
    QCOMPARE(host.window.dlg.Game().Seats().SeatOf(host.window.dlg.Game().CurrentPlayer()), 2);
}

// Watching a game whose seats bots play: nothing to press, nothing counted
// or kept at this window, and the host's scores once it ends.
void NetworkWindowTest::windowWatchesWithoutASeat()
{
    Sim host({"--host", "0", "--seats", "NORMAL,NETWORK", "--games", "1", "--seed", "7", "--trace"});
    const QString link = host.Link();
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    w.pLobby->WatchByLink(link);
    QTRY_VERIFY_WITH_TIMEOUT(w.window.dlg.IsPlayingOnNetwork(), 10000);
    Sim bot({"--join", link, "--skill", "CAUTIOUS"});
    QAction* pHint = w.window.dlg.findChild<QAction*>("actionHint");
    bool bAnythingToPress = false;
    QDeadlineTimer deadline(kRunMs);
    while (w.window.dlg.IsPlayingOnNetwork() && !deadline.hasExpired()) {
        bAnythingToPress = bAnythingToPress || w.window.dlg.RollButton()->isEnabled() ||
                           w.window.dlg.EndTurnButton()->isEnabled() || pHint->isEnabled();
        QTest::qWait(5);
    }
    QVERIFY(!w.window.dlg.IsPlayingOnNetwork());
    QVERIFY(!bAnythingToPress);
    QVERIFY2(w.services.boxes.texts.join("|").contains("played every game"),
             qPrintable(w.services.boxes.texts.join("|")));
    QVERIFY(host.process.state() == QProcess::NotRunning || host.process.waitForFinished(10000));
    const std::map<int, int> totals = TotalsOf(host.process.readAllStandardOutput());
    const CGameRecord& watched = w.window.dlg.Record();
    QVERIFY(watched.IsFinished());
    QCOMPARE(int(watched.LineUp().size()), 2);
    QCOMPARE(int(totals.size()), 2);
    for (const auto& [row, total] : totals)
        QCOMPARE(watched.Score(row), total);
    for (const GameSummary::Seat& seat : SummaryOf(watched).seats)
        QVERIFY(seat.bElsewhere);
    QCOMPARE(w.window.scores.writes, 0);
}

QTEST_MAIN(NetworkWindowTest)
#include "NetworkWindowTest.moc"
