#include "ComputerPlayer.h"
#include "GameGuest.h"
#include "GameHost.h"
#include "GameRecorder.h"
#include "NetworkTls.h"

#include <QProcess>
#include <QSslCipher>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTest>

#include <memory>

namespace {

// The trace of the games a guest's copy plays, as the simulator writes it.
struct CopyTrace
{
    explicit CopyTrace(CGameGuest& guest)
    {
        guest.onGameStart = [this](CGameCopy& copy, std::uint32_t nGame) { Start(copy, nGame); };
        QObject::connect(&guest, &CGameGuest::ended, [this](CGameGuest::Outcome outcome, const QString& why) {
            End();
            this->outcome = outcome;
            reason = why;
            bEnded = true;
        });
    }
    void Start(CGameCopy& copy, std::uint32_t nGame)
    {
        End();
        pRecorder = std::make_unique<GameRecorder>(copy.Game(), totals, &text);
        pGame = &copy.Game();
        pGame->SetEvents(pRecorder.get());
        text += "game " + std::to_string(nGame) + "\n";
    }
    // A game's end is seen at the next one's start, or at the last message.
    void End()
    {
        if (!pRecorder)
            return;
        pGame->SetEvents(nullptr);
        if (!pGame->IsGameInProgress())
            pRecorder->GameWon();
        pRecorder.reset();
    }

    SimTotals totals;
    std::string text;
    std::unique_ptr<GameRecorder> pRecorder;
    CGame* pGame = nullptr;
    CGameGuest::Outcome outcome = CGameGuest::Outcome::Failed;
    QString reason;
    bool bEnded = false;
};

CGameHost::Settings HostSettings(std::uint64_t nGames)
{
    CGameHost::Settings settings;
    settings.seats = {"Ann;COMPUTER;NORMAL", "Bob;NETWORK;NORMAL", "Cid;COMPUTER;EXPERT",
                      "-;INACTIVE;NORMAL",   "-;INACTIVE;NORMAL",  "-;INACTIVE;NORMAL"};
    settings.runSeed = 9;
    settings.nGames = nGames;
    settings.address = QHostAddress::LocalHostIPv6;
    settings.bTrace = true;
    return settings;
}

} // namespace

class GameGuestTest : public QObject
{
    Q_OBJECT
private slots:
    void everyCopyPlaysTheHostsGames();
    void lateWatcherCatchesUp();
    void sessionIsPskOverTls12();
};

// A watcher from the start and the seated player, both in the host's own
// process: each copy's dice, turns and lines are the host's, game for game.
void GameGuestTest::everyCopyPlaysTheHostsGames()
{
    SimTotals totals;
    CGameHost host(HostSettings(12), totals);
    std::string hostTrace;
    host.onTrace = [&hostTrace](const std::string& trace) { hostTrace += trace; };
    QVERIFY(host.Listen());
    const auto link = CInvitationLink::Parse(host.Invitation());
    QVERIFY(link);
    CGameGuest watcher(*link, nullptr, "Watcher");
    CopyTrace watched(watcher);
    watcher.Join();
    QVERIFY(QTest::qWaitFor([&] { return watcher.Copy() != nullptr; }, 5000));
    const CComputerPlayer computer(MakeComputerStrategy(Skill::Normal));
    CGameGuest player(*link, &computer, "Bob");
    CopyTrace played(player);
    player.Join();
    QVERIFY(QTest::qWaitFor([&] { return watched.bEnded && played.bEnded; }, 30000));
    QCOMPARE(int(played.outcome), int(CGameGuest::Outcome::Finished));
    QCOMPARE(int(watched.outcome), int(CGameGuest::Outcome::Finished));
    QVERIFY(hostTrace.find("game 11\n") != std::string::npos);
    QCOMPARE(played.text, hostTrace);
    QCOMPARE(watched.text, hostTrace);
}

// A watcher that comes in during a game gets the game so far and follows to
// the end; the host and its player are processes of their own.
void GameGuestTest::lateWatcherCatchesUp()
{
    QProcess host;
    host.setReadChannel(QProcess::StandardError);
    host.start(TUMBLER_SIM_PATH, {"--host", "0", "--address", "::1", "--seats", "NORMAL,NETWORK", "--games", "300",
                                  "--seed", "5", "--trace"});
    QVERIFY(host.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return host.canReadLine(); }, 10000));
    const auto link = CInvitationLink::Parse(host.readLine().trimmed().toStdString());
    QVERIFY(link);
    QProcess player;
    player.start(TUMBLER_SIM_PATH, {"--join", QString::fromStdString(link->Format())});
    QByteArray log;
    QVERIFY(QTest::qWaitFor(
        [&] {
            log += host.readAllStandardError();
            return log.contains("the games begin");
        },
        10000));
    QTest::qWait(50);
    CGameGuest late(*link, nullptr, "Late");
    CopyTrace watched(late);
    late.Join();
    QVERIFY(QTest::qWaitFor([&] { return watched.bEnded; }, 60000));
    QVERIFY2(watched.outcome == CGameGuest::Outcome::Finished, qPrintable(watched.reason));
    QVERIFY(host.state() == QProcess::NotRunning || host.waitForFinished(10000));
    const std::string hostTrace = host.readAllStandardOutput().toStdString();
    // The late copy's games, from the first it saw begin, are the host's.
    const std::size_t firstWhole = watched.text.find("game ");
    QVERIFY(firstWhole != std::string::npos);
    const std::string seen = watched.text.substr(firstWhole);
    QVERIFY(seen.size() > 1000);
    QVERIFY(hostTrace.find(seen) != std::string::npos);
    QVERIFY(player.state() == QProcess::NotRunning || player.waitForFinished(10000));
    QCOMPARE(player.exitCode(), 0);
}

// What Qt's OpenSSL backend negotiates with the host, as the protocol says.
void GameGuestTest::sessionIsPskOverTls12()
{
    SimTotals totals;
    CGameHost host(HostSettings(1), totals);
    QVERIFY(host.Listen());
    const auto link = CInvitationLink::Parse(host.Invitation());
    QSslSocket socket;
    socket.setSslConfiguration(NetworkTls::Configuration());
    const QByteArray key = NetworkTls::KeyOf(QByteArray::fromStdString(link->Secret()));
    connect(&socket, &QSslSocket::preSharedKeyAuthenticationRequired,
            [&key](QSslPreSharedKeyAuthenticator* p) { NetworkTls::AnswerAsGuest(p, key); });
    socket.connectToHostEncrypted(QString::fromStdString(link->Host()), link->Port(), "tumbler");
    QVERIFY(QTest::qWaitFor([&] { return socket.isEncrypted(); }, 5000));
    QCOMPARE(socket.sessionCipher().name(), QString("ECDHE-PSK-CHACHA20-POLY1305"));
    QCOMPARE(socket.sessionProtocol(), QSsl::TlsV1_2);
}

QTEST_GUILESS_MAIN(GameGuestTest)
#include "GameGuestTest.moc"
