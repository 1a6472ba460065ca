// tumbler-sim hosting and joining with real processes on the loopback.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

constexpr int kRunMs = 60000; // far beyond any run here; each process is killed past it

// One tumbler-sim process, killed if still running when it goes.
struct Sim
{
    explicit Sim(const QStringList& args)
    {
        process.setReadChannel(QProcess::StandardError);
        process.start(TUMBLER_SIM_PATH, args);
        process.waitForStarted(10000);
    }
    ~Sim()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The host's first line: the invitation.
    QString Link()
    {
        QDeadlineTimer deadline(10000);
        while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    // Waits until standard error holds the words, or the time is up.
    bool Says(const QByteArray& words, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!errors.contains(words) && !deadline.hasExpired()) {
            process.waitForReadyRead(50);
            errors += process.readAllStandardError();
        }
        return errors.contains(words);
    }
    bool Ends(int ms = kRunMs)
    {
        // The wait for a line may have seen it end already.
        const bool bEnded = process.state() == QProcess::NotRunning || process.waitForFinished(ms);
        output += process.readAllStandardOutput();
        errors += process.readAllStandardError();
        return bEnded && process.exitStatus() == QProcess::NormalExit;
    }
    // The trace: the output up to the summary.
    QByteArray Trace() const { return output.left(output.indexOf("tumbler-sim: ")); }

    QProcess process;
    QByteArray output;
    QByteArray errors;
};

QByteArray LocalTrace(const QString& seats, int nGames, int seed)
{
    Sim local({"--seats", seats, "--games", QString::number(nGames), "--seed", QString::number(seed), "--trace"});
    if (!local.Ends())
        return "the local run did not end";
    return local.Trace();
}

QStringList Hosted(const QString& address, const QString& seats, int nGames, int seed, int nWaitSeconds = 60)
{
    return {"--host",
            "0",
            "--address",
            address,
            "--seats",
            seats,
            "--games",
            QString::number(nGames),
            "--seed",
            QString::number(seed),
            "--trace",
            "--wait",
            QString::number(nWaitSeconds)};
}

} // namespace

class NetworkPlayTest : public QObject
{
    Q_OBJECT
private slots:
    void hostAndBotsPlayTheLocalGame_data();
    void hostAndBotsPlayTheLocalGame();
    void killedPeerIsTakenOver_data();
    void killedPeerIsTakenOver();
    void killedHostEndsItsPeers();
    void linkThatIsNotOneIsNotQuoted();
    void botWaitsForTheStartAsLongAsItIsTold();
};

void NetworkPlayTest::hostAndBotsPlayTheLocalGame_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("hosted");
    QTest::addColumn<QString>("skill"); // every bot's
    QTest::addColumn<int>("nBots");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("nGames");
    QTest::newRow("one bot, the proof") << "127.0.0.1"
                                        << "NORMAL,NETWORK"
                                        << "NORMAL" << 1 << "NORMAL,NORMAL" << 1 << 20;
    QTest::newRow("two bots over ipv6") << "::1"
                                        << "NETWORK,EXPERT,NETWORK"
                                        << "CAUTIOUS" << 2 << "CAUTIOUS,EXPERT,CAUTIOUS" << 7 << 15;
    QTest::newRow("three bots, six seats") << "127.0.0.1"
                                           << "NETWORK,DARING,NETWORK,NORMAL,NETWORK,EXPERT"
                                           << "DARING" << 3 << "DARING,DARING,DARING,NORMAL,DARING,EXPERT" << 3 << 10;
}

// The host's trace of a networked run is byte for byte the local run's, and
// every bot ends with the host's last game.
void NetworkPlayTest::hostAndBotsPlayTheLocalGame()
{
    QFETCH(QString, address);
    QFETCH(QString, hosted);
    QFETCH(QString, skill);
    QFETCH(int, nBots);
    QFETCH(QString, local);
    QFETCH(int, seed);
    QFETCH(int, nGames);
    Sim host(Hosted(address, hosted, nGames, seed));
    const QString link = host.Link();
    QVERIFY2(link.startsWith("tumbler://"), qPrintable(link));
    std::vector<std::unique_ptr<Sim>> bots;
    for (int i = 0; i < nBots; ++i)
        bots.push_back(std::make_unique<Sim>(QStringList{"--join", link, "--skill", skill}));
    QVERIFY(host.Ends());
    QCOMPARE(host.process.exitCode(), 0);
    QCOMPARE(host.Trace(), LocalTrace(local, nGames, seed));
    for (const auto& bot : bots) {
        QVERIFY(bot->Ends(10000));
        QVERIFY2(bot->process.exitCode() == 0, bot->errors.constData());
    }
    QVERIFY2(!host.errors.contains(link.section('/', -1).toUtf8()), "the secret is in the host's log");
}

void NetworkPlayTest::killedPeerIsTakenOver_data()
{
    QTest::addColumn<QString>("hosted");
    QTest::addColumn<int>("nGames");
    QTest::addColumn<int>("nWaitSeconds");
    QTest::addColumn<bool>("bStoodIn"); // the computer plays the seat before the new peer comes
    // A second peer keeps the run at the network's pace while the computer plays.
    QTest::newRow("back while waited for") << "NORMAL,NETWORK" << 400 << 30 << false;
    QTest::newRow("back after the computer stood in") << "NETWORK,NETWORK" << 1000 << 1 << true;
}

// Killed mid-run (mid-roll or mid-bank, as it falls), the peer's seat is
// waited for, perhaps played by the computer, then taken over by a new peer
// with the same link: the game is still the local one, nothing lost or doubled.
void NetworkPlayTest::killedPeerIsTakenOver()
{
    QFETCH(QString, hosted);
    QFETCH(int, nGames);
    QFETCH(int, nWaitSeconds);
    QFETCH(bool, bStoodIn);
    Sim host(Hosted("127.0.0.1", hosted, nGames, 2, nWaitSeconds));
    const QString link = host.Link();
    auto first = std::make_unique<Sim>(QStringList{"--join", link});
    std::unique_ptr<Sim> other;
    if (hosted.count("NETWORK") == 2)
        other = std::make_unique<Sim>(QStringList{"--join", link});
    QVERIFY(host.Says("the games begin"));
    QTest::qWait(100);
    first.reset(); // SIGKILL
    QVERIFY(host.Says("Waiting for Seat "));
    if (bStoodIn)
        QVERIFY(host.Says("The computer plays for Seat ", 5000));
    Sim second({"--join", link});
    QVERIFY(host.Says("is back at the table"));
    QVERIFY(host.Ends());
    QCOMPARE(host.process.exitCode(), 0);
    QCOMPARE(host.errors.contains("The computer plays for"), bStoodIn);
    QCOMPARE(host.Trace(), LocalTrace("NORMAL,NORMAL", nGames, 2));
    QVERIFY(second.Ends(10000));
    QCOMPARE(second.process.exitCode(), 0);
}

void NetworkPlayTest::killedHostEndsItsPeers()
{
    auto host = std::make_unique<Sim>(Hosted("127.0.0.1", "NETWORK,NORMAL", 100000, 3));
    const QString link = host->Link();
    Sim bot({"--join", link});
    QVERIFY(host->Says("the games begin"));
    QTest::qWait(200);
    host.reset();
    QVERIFY(bot.Ends(8000));
    QCOMPARE(bot.process.exitCode(), 1);
    QVERIFY2(bot.errors.contains("the host is gone"), bot.errors.constData());
}

// The link holds the secret: a command line with a bad one does not echo it.
void NetworkPlayTest::linkThatIsNotOneIsNotQuoted()
{
    Sim bot({"--join", "tumbler://127.0.0.1:1/abcdefghijklmnopqrstuvwxyzX"});
    QVERIFY(bot.Ends(10000));
    QCOMPARE(bot.process.exitCode(), 2);
    QVERIFY(!bot.errors.contains("abcdefghij"));
}

// A host that takes the connection and never welcomes, as one whose player
// has not pressed Start: the bot keeps waiting until its --wait is over.
void NetworkPlayTest::botWaitsForTheStartAsLongAsItIsTold()
{
    QTcpServer silentHost;
    QVERIFY(silentHost.listen(QHostAddress::LocalHost));
    const QString link =
        QStringLiteral("tumbler://127.0.0.1:%1/abcdefghijklmnopqrstuvwxyz").arg(silentHost.serverPort());
    Sim bot({"--join", link, "--wait", "2"});
    QVERIFY2(!bot.process.waitForFinished(1000), bot.process.readAllStandardError().constData());
    QVERIFY(bot.Ends(8000));
    QCOMPARE(bot.process.exitCode(), 1);
    QVERIFY2(bot.errors.contains("did not welcome this copy in time"), bot.errors.constData());
}

QTEST_GUILESS_MAIN(NetworkPlayTest)
#include "NetworkPlayTest.moc"
