/*
 * Tests the statistics store against real files: what it reads back, what it does with a file it
 * cannot use, and whether a kill in the middle of a write can spoil the file. Each run works in
 * its own scratch folder with relative paths, and messages go to a fake that records their texts.
 * The results are mostly checked by parsing the file again outside the store. The last test forks
 * child processes that record without end and kills them at random moments, with a counter in
 * shared memory to say how far each had come.
 */
#include "FakeMessageBoxes.h"
#include "FileKinds.h"
#include "GarbageBytes.h"
#include "NoRootOverride.h"
#include "ScratchFolder.h"
#include "StatisticsFile.h"
#include "StatisticsFormat.h"
#include "StatisticsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <atomic>
#include <csignal>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Rounds of the kill test. Fewer save time but make it less likely that a kill falls inside a
// write.
constexpr int kKills = 150;

// One turn of Ann's: every game recorded adds one to her games.
GameSummary OneTurnOf(const char* name)
{
    // The 400 points matter to the row "a count altered", which looks for 400 between two tabs in
    // the serialized text. With other points that replacement would change nothing.
    return {{{name, false, "", 400}}, {{0, 400, 2, false}}, false, GameSummary::kNoWinner};
}

// A player who is not on record counts as 0 games, so an empty file needs no special case.
std::int64_t GamesOfAnn(const PlayerStatistics& statistics)
{
    const PlayerTotals* ann = statistics.Find("Ann", false);
    return ann ? ann->nGames : 0;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A marker is returned instead of an empty array, so that a file that cannot be opened is not
    // taken for an empty one, which is a case of its own here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

StatisticsFormat::Parsed ParseFile(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    // The view points into bytes, which ends with this function, so the parsed result has to own
    // what it keeps.
    return StatisticsFormat::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QStringList KeptFiles()
{
    // Lists folders, hidden and special files as well, so that anything set aside is counted
    // whatever its kind.
    return QDir::current().entryList({"statistics.txt.damaged-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// What killed writes leave beside the file: "statistics.txt.<random>.new".
QStringList Temporaries()
{
    return QDir::current().entryList({"statistics.txt.*.new"}, QDir::Files | QDir::Hidden | QDir::System);
}

// Body of the killed child. It never returns, so the child cannot run on into the parent's test.
// The counter is raised before the game is recorded, which makes it an upper bound: with 7 games
// in the file it says 8, and a kill then leaves 7 or 8.
[[noreturn]] void RecordForever(std::atomic<long>* pStarted)
{
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    long generation = long(GamesOfAnn(store.Statistics(nullptr)));
    for (;;) {
        pStarted->store(++generation);
        store.Record(OneTurnOf("Ann"), nullptr);
    }
}

} // namespace

// The statistics file as the game meets it: whole, missing, unusable, or cut by a kill.
class StatisticsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each table row, so none of them finds files of another.
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void recordedGamesAreReadNextTime();
    void clearEmptiesTheFile();
    void unusableFileIsKeptAsideToldOnceAndStartedAfresh_data();
    void unusableFileIsKeptAsideToldOnceAndStartedAfresh();
    void unreadableNameIsLeftAloneAndNotWritten_data();
    void unreadableNameIsLeftAloneAndNotWritten();
    void aFailedWriteIsToldOnceAndTriedAgain();
    void aKeptFileIsNeverReplaced();
    void killedWritesLeaveOldOrNewFile();

private:
    ScratchFolder m_scratch;
};

void StatisticsStoreTest::recordedGamesAreReadNextTime()
{
    FakeMessageBoxes boxes;
    // Neither folder is created here, so the store has to make them on its first write.
    const QString path = QStringLiteral("data/folder/statistics.txt");
    {
        CStatisticsStore store(boxes, path);
        QVERIFY(store.Statistics(nullptr).Players().empty());
        store.Record(OneTurnOf("Ann"), nullptr);
        // Tabs separate the fields in the file, so a name with a tab in it must survive being
        // written and read.
        store.Record(OneTurnOf("Bo\tb"), nullptr);
    }
    // A second store on the same path has nothing in memory and must take the games from the file.
    CStatisticsStore later(boxes, path);
    QCOMPARE(later.Statistics(nullptr).Players().size(), std::size_t(2));
    QCOMPARE(GamesOfAnn(later.Statistics(nullptr)), 1);
    QVERIFY(later.Statistics(nullptr).Find("Bo\tb", false));
    // A file that does not exist yet is the normal start and calls for no message.
    QCOMPARE(boxes.texts, QStringList());
}

void StatisticsStoreTest::clearEmptiesTheFile()
{
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    store.Record(OneTurnOf("Ann"), nullptr);
    QVERIFY(store.Clear(nullptr));
    QVERIFY(store.Statistics(nullptr).Players().empty());
    // Clearing leaves a valid file without players rather than no file or an empty one, which
    // would be reported as damaged.
    const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
    QCOMPARE(parsed.verdict, StatisticsFormat::Verdict::Read);
    QVERIFY(parsed.statistics.Players().empty());
}

void StatisticsStoreTest::unusableFileIsKeptAsideToldOnceAndStartedAfresh_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");

    const std::string whole = StatisticsFormat::Serialize([] {
        PlayerStatistics statistics;
        statistics.Add(OneTurnOf("Ann"));
        return statistics;
    }());
    const QByteArray wholeBytes = QByteArray::fromStdString(whole);
    QTest::newRow("cut short") << "" << wholeBytes.left(wholeBytes.size() - 4) << "is damaged";
    // The copy is needed because replace changes the array it is called on, and the rows use the
    // same bytes.
    QTest::newRow("a count altered") << "" << QByteArray(wholeBytes).replace("\t400\t", "\t-1\t") << "is damaged";
    QTest::newRow("empty") << "" << QByteArray() << "is damaged";
    QTest::newRow("garbage") << "" << GarbageBytes(15) << "not a statistics file";
    QTest::newRow("another program's text") << "" << QByteArray("[Game]\nName=Ann\n") << "not a statistics file";
    // The first line alone decides this case: what follows is no valid content, yet the message
    // speaks of a later version and not of damage.
    QTest::newRow("a later version") << "" << QByteArray("Tumbler statistics 7\nwhatever it holds\n")
                                     << "later version";
    // A row with a kind is created by MakeAt; the rows without one are written from their bytes.
    QTest::newRow("over the size limit") << "over the size limit" << QByteArray() << "far larger";
}

void StatisticsStoreTest::unusableFileIsKeptAsideToldOnceAndStartedAfresh()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);

    if (kind.isEmpty())
        ScratchFolder::Write("statistics.txt", bytes.toStdString());
    else
        QVERIFY(!MakeAt("statistics.txt", kind, m_scratch.Path(), bytes).isEmpty());
    const QString before = KindOf("statistics.txt");

    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    // The first request for the statistics reads the file, sets it aside and tells the user.
    // Nothing has been recorded yet.
    QVERIFY(store.Statistics(nullptr).Players().empty());
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(told), qPrintable(boxes.texts[0]));
    const QStringList kept = KeptFiles();
    QCOMPARE(kept.size(), 1);
    // The message must name the kept file, so that the user can find it.
    QVERIFY2(boxes.texts[0].contains(kept[0]), qPrintable(boxes.texts[0]));
    QCOMPARE(KindOf(kept[0]), before);
    if (kind.isEmpty())
        QCOMPARE(ReadAll(kept[0]), bytes);

    // Two further games must bring neither a second message nor a second kept file, and both must
    // reach the new file.
    store.Record(OneTurnOf("Ann"), nullptr);
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(KeptFiles(), kept);
    const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
    QCOMPARE(parsed.verdict, StatisticsFormat::Verdict::Read);
    QCOMPARE(GamesOfAnn(parsed.statistics), 2);
}

void StatisticsStoreTest::unreadableNameIsLeftAloneAndNotWritten_data()
{
    QTest::addColumn<QString>("kind");

    for (const char* kind : {"FIFO", "folder", "link to /dev/zero", "link to a FIFO", "a file we may not read"})
        QTest::newRow(kind) << kind;
}

void StatisticsStoreTest::unreadableNameIsLeftAloneAndNotWritten()
{
    QFETCH(QString, kind);

    // Permission bits do not bind root, so this object has to stay alive for the whole test. Where
    // it cannot take effect, the permission row is skipped.
    NoRootOverride permissionsApply;
    if (kind == "a file we may not read") {
        if (!permissionsApply.IsActive())
            QSKIP("file permissions do not apply to this process");
        // The content is a valid empty record, so the permission is the one thing that keeps it
        // from being read.
        ScratchFolder::Write("statistics.txt", "Tumbler statistics 1\nend 0\n");
        // The file can still be written but not read. A store that went ahead would replace
        // contents it had never seen.
        QVERIFY(QFile::setPermissions("statistics.txt", QFileDevice::WriteOwner));
    } else {
        QVERIFY(!MakeAt("statistics.txt", kind, m_scratch.Path(), {}).isEmpty());
    }
    const QString before = KindOf("statistics.txt");

    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    store.Record(OneTurnOf("Ann"), nullptr);
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("could not be read"), qPrintable(boxes.texts[0]));
    // What stood under the name is neither moved nor overwritten, and no kept file appears.
    QCOMPARE(KindOf("statistics.txt"), before);
    QCOMPARE(KeptFiles(), QStringList());
    // The games still count in memory for as long as the store lives.
    QCOMPARE(GamesOfAnn(store.Statistics(nullptr)), 2);
}

void StatisticsStoreTest::aFailedWriteIsToldOnceAndTriedAgain()
{
    NoRootOverride permissionsApply;
    if (!permissionsApply.IsActive())
        QSKIP("file permissions do not apply to this process");
    QVERIFY(QDir().mkdir("locked"));
    // Without the write permission the folder can be entered and listed, but no file can be
    // created in it.
    QVERIFY(QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("locked/statistics.txt"));
    store.Record(OneTurnOf("Ann"), nullptr);
    // The second failure is silent, since the user has already been told.
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("could not be saved"), qPrintable(boxes.texts[0]));
    QVERIFY(!QFileInfo::exists("locked/statistics.txt"));

    QVERIFY(QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    // All three games are in the file, so a write saves the whole total and the two failed ones
    // have lost nothing.
    QCOMPARE(GamesOfAnn(ParseFile("locked/statistics.txt").statistics), 3);
}

void StatisticsStoreTest::aKeptFileIsNeverReplaced()
{
    const CStatisticsFile file(QStringLiteral("statistics.txt"));
    // The time is fixed so that the three names collide. The first takes the plain name, the next
    // ones get -2 and -3.
    const QDateTime when(QDate(2026, 12, 25), QTime(3, 4, 5));
    QStringList kept;
    for (int i = 0; i < 3; ++i) {
        ScratchFolder::Write("statistics.txt", "damaged " + std::to_string(i));
        kept << QFileInfo(file.KeepAside(when)).fileName();
    }
    QCOMPARE(kept, QStringList({"statistics.txt.damaged-20261225-030405", "statistics.txt.damaged-20261225-030405-2",
                                "statistics.txt.damaged-20261225-030405-3"}));
    // Each kept file still has its own content, so no later one has replaced an earlier one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ReadAll(kept[i]), QByteArray("damaged ") + QByteArray::number(i));
    QVERIFY(!QFileInfo::exists("statistics.txt"));
    // With no file left to move, the result is an empty string.
    QCOMPARE(file.KeepAside(when), QString());
}

// Starts a child that keeps recording, kills it after a random delay and checks the file, 150
// times over. After each kill the file must parse as whole, hold no fewer games than before and no
// more than the child had announced.
void StatisticsStoreTest::killedWritesLeaveOldOrNewFile()
{
    // How long one write takes here, so that the kills fall all over it.
    qint64 nWriteMicroseconds = 0;
    {
        FakeMessageBoxes boxes;
        CStatisticsStore probe(boxes, QStringLiteral("statistics.txt"));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 20; ++i)
            probe.Record(OneTurnOf("Probe"), nullptr);
        // The average time of one of 20 writes: 8 ms in total gives 8,000,000 / 20 / 1000 = 400
        // microseconds. The lower bound of 20 keeps the range of delays from shrinking to nothing
        // on a fast disk.
        nWriteMicroseconds = std::max<qint64>(20, clock.nsecsElapsed() / 20 / 1000);
        // Removes the probe's file, so that the count begins at 0 with no file at all.
        QVERIFY(QFile::remove("statistics.txt"));
    }

    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    // The counter is built in a shared mapping, because after a fork an ordinary variable would be
    // a separate copy in each process.
    auto* pStarted = new (shared) std::atomic<long>(0);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Up to four times the length of a write, so kills can land in the first writes, between them
    // or somewhat later.
    std::uniform_int_distribution<qint64> delay(0, 4 * nWriteMicroseconds);

    long seen = 0; // the games in the file
    int nKilledMidWrite = 0;
    qsizetype nTemporariesLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
            RecordForever(pStarted);
        QElapsedTimer waited;
        waited.start();
        // Waits until the counter is past the games in the file, but gives up after 5 seconds so
        // that a stuck child cannot hang the test.
        while (pStarted->load() <= seen && waited.elapsed() < 5000)
            ::usleep(10);
        QVERIFY2(pStarted->load() > seen, "the recording child never started");
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before anything is read; from here on neither the counter nor the
        // file can change.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const long started = pStarted->load();
        const qsizetype nTemporaries = Temporaries().size();
        // One more temporary than before means that this kill came between creating the new file
        // and putting it in place. The comparison adds 0 or 1.
        nKilledMidWrite += nTemporaries > nTemporariesLeft;
        nTemporariesLeft = nTemporaries;
        long now = 0;
        // No file is accepted as 0 games, which can happen only until one has been seen: after
        // that, 0 would fall below seen.
        if (QFileInfo::exists("statistics.txt")) {
            const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
            QVERIFY2(parsed.verdict == StatisticsFormat::Verdict::Read,
                     qPrintable(QString("kill %1 (seed %2) left a file that is not whole").arg(kill).arg(seed)));
            now = long(GamesOfAnn(parsed.statistics));
        }
        // With 7 games seen and a counter of 12, a file with 7 to 12 games passes. Fewer would
        // mean lost games, more would mean games never begun.
        QVERIFY2(now >= seen && now <= started,
                 qPrintable(
                     QString("kill %1: %2 games after %3, child was at %4").arg(kill).arg(now).arg(seen).arg(started)));
        seen = now;
    }
    ::munmap(shared, sizeof(std::atomic<long>));
    // Each new child reads the file that the last kill left, so a kept file would show that one of
    // them had found it unusable.
    QVERIFY(KeptFiles().isEmpty());
    qInfo("%d kills (seed %u, one write %lld us): %ld games recorded, %d kills left a temporary", kKills, seed,
          nWriteMicroseconds, seen, nKilledMidWrite);
    // Without a kill inside a write the checks above would have proved nothing, so that counts as
    // a failure.
    QVERIFY2(nKilledMidWrite > 0, "no kill fell inside a write");
}

// No window is opened here, so the program runs with a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(StatisticsStoreTest)
#include "StatisticsStoreTest.moc"
