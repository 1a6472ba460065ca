/*
 * Checks game discovery from the text record up to a host and a joiner meeting over a real Avahi
 * daemon. The record tests only call Encode and Decode. The others hand a listener to a discovery
 * object and let the event loop run until the expected news has been stored there. Tests that need
 * a daemon start one on a bus of their own and are skipped where that fails. Where a host and a
 * joiner meet, the host must have heard that its game is announced before the next step builds on
 * it.
 */
#include "AvahiDiscovery.h"
#include "DiscoveryLoader.h"
#include "PrivateAvahi.h"
#include "ServiceRecord.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// An upper bound, not a delay: the QTRY macros go on as soon as their condition holds.
constexpr int kNewsTimeoutMs = 10000;

// Keeps news in the order it came and removes nothing, so a lost game is still in found. Each test
// declares it before the discovery that reports to it, so that it is destroyed after it.
class RecordingListener : public IDiscoveryListener
{
public:
    void OnAnnounced(const QString& serviceName) override { announced << serviceName; }
    void OnGameFound(const FoundGame& game) override { found << game; }
    void OnGameLost(const QString& serviceName) override { lost << serviceName; }
    void OnProblem(DiscoveryProblem problem) override { problems << problem; }

    // The first game of that service name, or null. The pointer leads into found and holds only
    // until another game is added.
    const FoundGame* Found(const QString& name) const
    {
        for (const FoundGame& game : found)
            if (game.serviceName == name)
                return &game;
        return nullptr;
    }

    QStringList announced;
    QList<FoundGame> found;
    QStringList lost;
    QList<DiscoveryProblem> problems;
};

GameAnnouncement Announcement(const QString& name, int openSeats)
{
    return {name, openSeats, 1};
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test it is named after.
class DiscoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void recordIsReadStrictly_data();
    void recordIsReadStrictly();
    void longNameIsCutAtAWholeCharacter();
    void missingFinderIsSaidSo_data();
    void missingFinderIsSaidSo();
    void moduleIsFoundBesideTheProgram();
    void announcedGameIsFoundThenLost();
    void gamesOfOneNameAreBothFound();
    void openSeatsReachLaterLooks();

private:
    // Null, and why in problem, where the machine cannot run a daemon of the test's own.
    std::unique_ptr<PrivateAvahi> StartAvahi(QString& problem);
};

void DiscoveryTest::recordIsReadStrictly_data()
{
    QTest::addColumn<QByteArrayList>("record");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("version");
    QTest::newRow("as announced") << QByteArrayList{"txtvers=1", "player=Ada", "seats=2", "proto=1"} << true << "Ada"
                                  << 2 << 1;
    // Zero seats is valid, an unknown key is passed over, and a missing proto reads as version 0.
    QTest::newRow("UTF-8 name, unknown keys") << QByteArrayList{"player=J\xc3\xbcrgen", "seats=0", "colour=red"} << true
                                              << QString::fromUtf8("J\xc3\xbcrgen") << 0 << 0;
    QTest::newRow("keys in capitals") << QByteArrayList{"PLAYER=Bo", "Seats=6", "proto=12"} << true << "Bo" << 6 << 12;
    // A bad version does not spoil the record; it reads as 0, just as a missing one does.
    QTest::newRow("version not a number")
        << QByteArrayList{"player=Bo", "seats=1", "proto=x"} << true << "Bo" << 1 << 0;
    // From here on the record must be refused. The last three columns are fillers, as the test
    // returns before it reads them.
    QTest::newRow("no player") << QByteArrayList{"seats=1"} << false << "" << 0 << 0;
    QTest::newRow("no seats") << QByteArrayList{"player=Bo"} << false << "" << 0 << 0;
    QTest::newRow("seven seats") << QByteArrayList{"player=Bo", "seats=7"} << false << "" << 0 << 0;
    QTest::newRow("negative seats") << QByteArrayList{"player=Bo", "seats=-1"} << false << "" << 0 << 0;
    // strtol would read +1 as 1, so this row fails if the sign is let through.
    QTest::newRow("seats with a sign") << QByteArrayList{"player=Bo", "seats=+1"} << false << "" << 0 << 0;
    QTest::newRow("blank player") << QByteArrayList{"player=  ", "seats=1"} << false << "" << 0 << 0;
    QTest::newRow("player with a line break") << QByteArrayList{"player=a\nb", "seats=1"} << false << "" << 0 << 0;
    QTest::newRow("player not UTF-8") << QByteArrayList{"player=\xff\xfe", "seats=1"} << false << "" << 0 << 0;
    // 64 bytes is one more than a name may have.
    QTest::newRow("player too long") << QByteArrayList{"player=" + QByteArray(64, 'a'), "seats=1"} << false << "" << 0
                                     << 0;
    // A repeated key refuses the whole record; neither the first nor the last value wins.
    QTest::newRow("player twice") << QByteArrayList{"player=Bo", "player=Al", "seats=1"} << false << "" << 0 << 0;
    QTest::newRow("no value") << QByteArrayList{"player", "seats=1"} << false << "" << 0 << 0;
}

void DiscoveryTest::recordIsReadStrictly()
{
    QFETCH(QByteArrayList, record);
    QFETCH(bool, valid);
    const auto announcement = ServiceRecord::Decode(record);
    QCOMPARE(announcement.has_value(), valid);
    // A refused record leaves the optional empty, so nothing below may touch it.
    if (!valid)
        return;
    QTEST(announcement->playerName, "player");
    QTEST(announcement->openSeats, "seats");
    QTEST(announcement->protocolVersion, "version");
}

void DiscoveryTest::longNameIsCutAtAWholeCharacter()
{
    // 31 two-byte letters and one more: 64 bytes, one too many.
    const QString name = QString(32, QChar(0xfc));
    // Nine seats is more than allowed; Encode must lower it to kMaxSeats, as Decode would refuse
    // the record otherwise.
    const QByteArrayList record = ServiceRecord::Encode(Announcement(name, 9));
    const auto read = ServiceRecord::Decode(record);
    QVERIFY(read);
    // A cut at 63 bytes would split the last letter, and Decode refuses what is not UTF-8. So 31
    // letters, 62 bytes, remain.
    QCOMPARE(read->playerName, QString(31, QChar(0xfc)));
    QCOMPARE(read->openSeats, GameAnnouncement::kMaxSeats);
    for (const QByteArray& string : record)
        QVERIFY(!string.startsWith("secret"));
}

void DiscoveryTest::missingFinderIsSaidSo_data()
{
    QTest::addColumn<bool>("bBus"); // a bus without the daemon, or no bus at all
    QTest::addColumn<bool>("bAnnounce");
    QTest::newRow("no daemon, look") << true << false;
    QTest::newRow("no daemon, announce") << true << true;
    QTest::newRow("no bus, look") << false << false;
    QTest::newRow("no bus, announce") << false << true;
}

void DiscoveryTest::missingFinderIsSaidSo()
{
    QFETCH(bool, bBus);
    QFETCH(bool, bAnnounce);
    // Without StartBus() its address still names a socket in its own temporary folder, where
    // nothing listens: that is the case of no bus.
    PrivateAvahi avahi;
    if (bBus) {
        const QString problem = avahi.StartBus();
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
    }
    RecordingListener listener;
    CAvahiDiscovery discovery(listener, avahi.BusAddress());
    if (bAnnounce)
        discovery.Announce(4711, Announcement("Ada", 1));
    else
        discovery.Browse();
    QCOMPARE(listener.problems.size(), 0); // told later, never from within the call
    QTRY_COMPARE_WITH_TIMEOUT(listener.problems.size(), 1, kNewsTimeoutMs);
    QCOMPARE(listener.problems.first(), DiscoveryProblem::NoFinder);
}

void DiscoveryTest::moduleIsFoundBesideTheProgram()
{
    QTemporaryDir empty;
    QString problem;
    QVERIFY(!CDiscoveryLoader::Load(empty.path(), &problem));
    QVERIFY(!problem.isEmpty());

    IGameDiscoveryFactory* factory = CDiscoveryLoader::Load(QStringLiteral(TUMBLER_PROGRAM_FOLDER), &problem);
    QVERIFY2(factory, qPrintable(problem));
    RecordingListener listener;
    // No socket exists at this address, so Browse() must end in a problem. Its arrival shows that
    // an object made inside the module reaches a listener outside it.
    const auto discovery = factory->Create(listener, QStringLiteral("unix:path=") + empty.filePath("no-bus"));
    discovery->Browse();
    QTRY_COMPARE_WITH_TIMEOUT(listener.problems.size(), 1, kNewsTimeoutMs);

    // Installed: the program in games/, the module in lib/games/tumbler/.
    const QString module = QString::fromLatin1(CDiscoveryLoader::kModuleName) + ".so";
    // QFile::copy() makes no folders, so both must exist first.
    QVERIFY(QDir(empty.path()).mkpath("prefix/games"));
    QVERIFY(QDir(empty.path()).mkpath("prefix/lib/games/tumbler"));
    QVERIFY(QFile::copy(QStringLiteral(TUMBLER_PROGRAM_FOLDER "/") + module,
                        empty.filePath("prefix/lib/games/tumbler/") + module));
    // prefix/games holds no module itself, so the loader has to go from there to
    // prefix/lib/games/tumbler.
    QVERIFY2(CDiscoveryLoader::Load(empty.filePath("prefix/games"), &problem), qPrintable(problem));
}

// The bus comes first, since the daemon is given its address and asked for its state over it. On
// failure the object is destroyed on return, which ends whatever had started.
std::unique_ptr<PrivateAvahi> DiscoveryTest::StartAvahi(QString& problem)
{
    auto avahi = std::make_unique<PrivateAvahi>();
    problem = avahi->StartBus();
    if (problem.isEmpty())
        problem = avahi->StartDaemon();
    if (!problem.isEmpty())
        return nullptr;
    return avahi;
}

// Skips the test where the machine cannot run the daemon.
#define START_AVAHI(avahi)                                                                                             \
    QString whyNot;                                                                                                    \
    const auto avahi = StartAvahi(whyNot);                                                                             \
    if (!avahi)                                                                                                        \
    QSKIP(qPrintable(whyNot))

void DiscoveryTest::announcedGameIsFoundThenLost()
{
    // A macro because QSKIP has to return from the test function itself. avahi is declared first,
    // so the discoveries below are gone before their bus is.
    START_AVAHI(avahi);
    RecordingListener host, joiner;
    CAvahiDiscovery hosting(host, avahi->BusAddress());
    CAvahiDiscovery looking(joiner, avahi->BusAddress());
    hosting.Announce(4711, Announcement("Ada", 2));
    QTRY_COMPARE_WITH_TIMEOUT(host.announced, QStringList{"Ada"}, kNewsTimeoutMs);
    looking.Browse();
    QTRY_COMPARE_WITH_TIMEOUT(joiner.found.size(), 1, kNewsTimeoutMs);
    // A reference into the list, so it is read only before Withdraw() lets more news come in.
    const FoundGame& game = joiner.found.first();
    QCOMPARE(game.serviceName, QString("Ada"));
    // The private daemon uses only the loopback interface and IPv4.
    QCOMPARE(game.address, QString("127.0.0.1"));
    QCOMPARE(game.port, quint16(4711));
    QCOMPARE(game.announcement.playerName, QString("Ada"));
    QCOMPARE(game.announcement.openSeats, 2);
    QCOMPARE(game.announcement.protocolVersion, 1);

    hosting.Withdraw();
    QTRY_COMPARE_WITH_TIMEOUT(joiner.lost, QStringList{"Ada"}, kNewsTimeoutMs);
    // Still one: the withdrawal was not followed by a second find.
    QCOMPARE(joiner.found.size(), 1);
    QCOMPARE(host.problems.size() + joiner.problems.size(), 0);
}

// Two hosts of one name: the later takes the daemon's next variant of it.
void DiscoveryTest::gamesOfOneNameAreBothFound()
{
    START_AVAHI(avahi);
    RecordingListener first, second, joiner;
    CAvahiDiscovery firstHost(first, avahi->BusAddress());
    CAvahiDiscovery secondHost(second, avahi->BusAddress());
    CAvahiDiscovery looking(joiner, avahi->BusAddress());
    firstHost.Announce(5000, Announcement("Ada", 1));
    // Without this wait it would be open which host gets the plain name.
    QTRY_COMPARE_WITH_TIMEOUT(first.announced.size(), 1, kNewsTimeoutMs);
    secondHost.Announce(5001, Announcement("Ada", 3));
    QTRY_COMPARE_WITH_TIMEOUT(second.announced.size(), 1, kNewsTimeoutMs);
    QCOMPARE(first.announced.first(), QString("Ada"));
    // The wording of the variant is the daemon's choice, so only the difference is checked.
    QVERIFY(second.announced.first() != QString("Ada"));

    looking.Browse();
    QTRY_COMPARE_WITH_TIMEOUT(joiner.found.size(), 2, kNewsTimeoutMs);
    QVERIFY(joiner.Found("Ada"));
    QCOMPARE(joiner.Found("Ada")->port, quint16(5000));
    const FoundGame* other = joiner.Found(second.announced.first());
    QVERIFY(other);
    QCOMPARE(other->port, quint16(5001));
    // The player's name travels in the record, so it stays Ada although the service was renamed.
    QCOMPARE(other->announcement.playerName, QString("Ada"));
    QCOMPARE(other->announcement.openSeats, 3);
}

void DiscoveryTest::openSeatsReachLaterLooks()
{
    START_AVAHI(avahi);
    RecordingListener host, joiner;
    CAvahiDiscovery hosting(host, avahi->BusAddress());
    hosting.Announce(4711, Announcement("Ada", 3));
    QTRY_COMPARE_WITH_TIMEOUT(host.announced.size(), 1, kNewsTimeoutMs);
    hosting.UpdateOpenSeats(1);
    // No call of the listener tells of an update, so there is nothing to wait for but time.
    QTest::qWait(300);
    // Made only now, so that its first find must already show 1 seat, not the 3 announced.
    CAvahiDiscovery looking(joiner, avahi->BusAddress());
    looking.Browse();
    QTRY_COMPARE_WITH_TIMEOUT(joiner.found.size(), 1, kNewsTimeoutMs);
    QCOMPARE(joiner.found.first().announcement.openSeats, 1);
    QCOMPARE(host.problems.size(), 0);
}

QTEST_GUILESS_MAIN(DiscoveryTest)
#include "DiscoveryTest.moc"
