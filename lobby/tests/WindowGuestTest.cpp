// The game window plays its seat of a game that tumbler-sim hosts on the loopback.
#include "FakeDialogServices.h"
#include "LobbyLoader.h"
#include "LobbyModule.h"
#include "MemoryGameWindow.h"
#include "NetworkLobby.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

constexpr int kRunMs = 60000; // far beyond any game here

// The host, killed if still running when it goes.
struct Host
{
    explicit Host(int nGames)
    {
        process.start(TUMBLER_SIM_PATH, {"--host", "0", "--seats", "NORMAL,NETWORK,CAUTIOUS", "--games",
                                         QString::number(nGames), "--seed", "7"});
        process.waitForStarted(10000);
    }
    ~Host()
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
        QObject::connect(&process, &QProcess::readyReadStandardError, [this] { log += process.readAllStandardError(); });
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

} // namespace

class WindowGuestTest : public QObject
{
    Q_OBJECT
private slots:
    void windowPlaysItsSeatThroughTheHostsGames();
    void hostGoneTakesTheWindowBack();
};

// The window follows the host's games and plays its own seat by clicks; the
// host's last game over, the window says so and has its own seats again.
void WindowGuestTest::windowPlaysItsSeatThroughTheHostsGames()
{
    Host host(2);
    const QString link = host.Link();
    QVERIFY2(link.startsWith("tumbler://127.0.0.1:"), qPrintable(link));
    JoiningWindow w;
    QVERIFY2(w.pLobby, qPrintable(w.problem));
    const QString localSeats = QString::fromStdString(PlayerSeats::MakePlayerString(w.window.dlg.Game().Seats().GetAt(0)));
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
    QVERIFY2(w.services.boxes.texts.join("|").contains("played every game"), qPrintable(w.services.boxes.texts.join("|")));
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(w.window.dlg.Game().Seats().GetAt(0))), localSeats);
    QCOMPARE(w.window.scores.writes, 0);
}

void WindowGuestTest::hostGoneTakesTheWindowBack()
{
    Host host(1000);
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

QTEST_MAIN(WindowGuestTest)
#include "WindowGuestTest.moc"
