/*
 * Runs the statistics store against real files in a scratch folder, with message boxes that record
 * their texts. Tests play one-turn games into a store, then parse the file itself or open a second
 * store on it, and count the messages told. Some put an unusable thing where the file belongs, or
 * take away permissions. Two tests fork: one lets two processes share the file, stepped by pipes,
 * and the other kills a recording process at random moments. The tests name files by relative
 * paths, so they depend on init entering the scratch folder.
 */
#include "FakeMessageBoxes.h"
#include "FileKinds.h"
#include "GarbageBytes.h"
#include "NoRootOverride.h"
#include "RuleBooks.h"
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

#include <array>
#include <atomic>
#include <csignal>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 150;

// One turn of Ann's: every game recorded adds one to her games.
GameSummary OneTurnOf(const char* name)
{
    // The player's index comes first in the turn, then its 400 points, which a later test looks
    // for in the written line.
    return {{{name, false, "", 400}}, {{0, 400, 2, false}}, false, GameSummary::kNoWinner};
}

std::int64_t GamesOfAnn(const PlayerStatistics& statistics)
{
    const PlayerTotals* ann = statistics.Find("Ann", false);
    return ann ? ann->nGames : 0;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

StatisticsFormat::Parsed ParseFile(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    return StatisticsFormat::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QStringList KeptFiles()
{
    // System is needed to list what is no regular file, such as a FIFO, should one have been moved
    // aside.
    return QDir::current().entryList({"statistics.txt.damaged-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// What killed writes leave beside the file: ".statistics.txt.<pid>-<stamp>-<n>".
QStringList Temporaries()
{
    return QDir::current().entryList({".statistics.txt.*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// One copy of the game in a process of its own: it reads the file as a start does,
// says so on loaded, and at a byte on go plays its games and ends, with status 0 when
// it told the player nothing.
pid_t StartCopy(int loaded, int go, const std::array<const char*, 2>& players, int nGames)
{
    // In the parent this returns at once, with -1 if the fork failed, which the caller checks. The
    // child stays in this function and ends by _exit, so it does not go on with the tests or run
    // the parent's exit handlers.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    // Loading before the signal gives this copy a view of the file that is out of date once the
    // other has played.
    store.Statistics(nullptr);
    char byte = 0;
    // The read blocks until the parent writes its byte; status 2 tells a broken pipe from a
    // message told, which is 1.
    if (::write(loaded, "L", 1) != 1 || ::read(go, &byte, 1) != 1)
        ::_exit(2);
    for (int i = 0; i < nGames; ++i)
        store.Record({{{players[0], false, "", 0}, {players[1], true, "EXPERT", 0}},
                      {{0, 350, 1, false}, {1, 0, 1, true}},
                      false,
                      GameSummary::kNoWinner},
                     nullptr);
    ::_exit(boxes.texts.isEmpty() ? 0 : 1);
}

PlayerStatistics ManyPlayers(std::size_t nPlayers)
{
    std::vector<PlayerTotals> players(nPlayers);
    for (std::size_t i = 0; i < nPlayers; ++i) {
        players[i].strName = "Player " + std::to_string(i);
        players[i].nGames = 1;
    }
    return PlayerStatistics(std::move(players));
}

// Ends by SIGKILL alone. The count goes on from the games in the file, so a new child carries on
// where the last left off.
[[noreturn]] void RecordForever(std::atomic<long>* pStarted)
{
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    long generation = long(GamesOfAnn(store.Statistics(nullptr)));
    for (;;) {
        // Announced before the game is recorded, so the file can never hold more games than the
        // counter says, wherever the kill falls. The other order would let a finished write run
        // ahead of it.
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
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void recordedGamesAreReadNextTime();
    void eachBookIsCountedInAFileOfItsOwn();
    void clearEmptiesTheFile();
    void unusableFileIsKeptAsideToldOnceAndStartedAfresh_data();
    void unusableFileIsKeptAsideToldOnceAndStartedAfresh();
    void unreadableNameIsLeftAloneAndNotWritten_data();
    void unreadableNameIsLeftAloneAndNotWritten();
    void aFailedWriteIsToldOnceAndTriedAgain();
    void aKeptFileIsNeverReplaced();
    void twoCopiesKeepEachOthersGames_data();
    void twoCopiesKeepEachOthersGames();
    void aNewPlayerFindingNoRoomIsToldOnce();
    void killedWritesLeaveOldOrNewFile();

private:
    ScratchFolder m_scratch;
};

void StatisticsStoreTest::recordedGamesAreReadNextTime()
{
    FakeMessageBoxes boxes;
    const QString path = QStringLiteral("data/folder/statistics.txt");
    {
        CStatisticsStore store(boxes, path);
        QVERIFY(store.Statistics(nullptr).Players().empty());
        store.Record(OneTurnOf("Ann"), nullptr);
        // The tab in the name has to be escaped in the file and come back, or the line would split
        // into too many fields.
        store.Record(OneTurnOf("Bo\tb"), nullptr);
    }
    CStatisticsStore later(boxes, path);
    QCOMPARE(later.Statistics(nullptr).Players().size(), std::size_t(2));
    QCOMPARE(GamesOfAnn(later.Statistics(nullptr)), 1);
    QVERIFY(later.Statistics(nullptr).Find("Bo\tb", false));
    QCOMPARE(boxes.texts, QStringList());
}

void StatisticsStoreTest::eachBookIsCountedInAFileOfItsOwn()
{
    FakeMessageBoxes boxes;
    GameSummary farkle = OneTurnOf("Ann");
    farkle.strBook = "Farkle";
    GameSummary custom = OneTurnOf("Ann");
    custom.strBook = "Custom";
    custom.strRules = "goal=5000";
    const QString mark = QString::fromStdString(RuleBooks::RecordsMark("Custom", "goal=5000"));
    {
        CStatisticsStore store(boxes, QStringLiteral("data/statistics.txt"));
        // All four games go to one store, which must sort them by book: one for the default, two
        // for Farkle and one for Custom.
        store.Record(OneTurnOf("Ann"), nullptr);
        store.Record(farkle, nullptr);
        store.Record(farkle, nullptr);
        store.Record(custom, nullptr);
        QCOMPARE(GamesOfAnn(store.Statistics(nullptr)), 1);
    }
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!ReadAll("data/statistics.txt").contains("rules "));
    QVERIFY(ReadAll("data/statistics-Farkle.txt").startsWith("Tumbler statistics 1\nrules Farkle\t\n"));
    QVERIFY(ReadAll("data/statistics" + mark + ".txt").startsWith("Tumbler statistics 1\nrules Custom\tgoal=5000\n"));
    CStatisticsStore farkleStore(boxes, QStringLiteral("data/statistics-Farkle.txt"), {"Farkle", ""});
    QCOMPARE(GamesOfAnn(farkleStore.Statistics(nullptr)), 2);
    // Another book's file is not counted on as this one's.
    CStatisticsStore misplaced(boxes, QStringLiteral("data/statistics-Farkle.txt"));
    // The file names Farkle but this store has the default book, so the file is moved aside, told
    // of once, and the record starts empty.
    QVERIFY(misplaced.Statistics(nullptr).Players().empty());
    QCOMPARE(boxes.texts.size(), 1);
}

void StatisticsStoreTest::clearEmptiesTheFile()
{
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    store.Record(OneTurnOf("Ann"), nullptr);
    QVERIFY(store.Clear(nullptr));
    QVERIFY(store.Statistics(nullptr).Players().empty());
    // Clearing writes a whole file with no players; it does not delete the file.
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
    // The last four of the six bytes of "end 1" and its line feed go, which leaves "en".
    QTest::newRow("cut short") << "" << wholeBytes.left(wholeBytes.size() - 4) << "is damaged";
    QTest::newRow("a count altered") << "" << QByteArray(wholeBytes).replace("\t400\t", "\t-1\t") << "is damaged";
    QTest::newRow("empty") << "" << QByteArray() << "is damaged";
    QTest::newRow("garbage") << "" << GarbageBytes(15) << "not a statistics file";
    QTest::newRow("another program's text") << "" << QByteArray("[Game]\nName=Ann\n") << "not a statistics file";
    QTest::newRow("a later version") << "" << QByteArray("Tumbler statistics 7\nwhatever it holds\n")
                                     << "later version";
    QTest::newRow("over the size limit") << "over the size limit" << QByteArray() << "far larger";
    // About 580 KB, well within the size limit, and whole.
    PlayerStatistics one;
    one.Add(OneTurnOf("Ann"));
    std::vector<PlayerTotals> crowd(PlayerStatistics::kMostPlayers + 1, one.Players().front());
    // Copies of one valid player under different names, one more than the limit, leave the number
    // of players as the one thing to refuse.
    for (std::size_t n = 0; n < crowd.size(); ++n)
        crowd[n].strName = std::string(250, 'p') + std::to_string(n);
    QTest::newRow("more players than are kept")
        << "" << QByteArray::fromStdString(StatisticsFormat::Serialize(PlayerStatistics(std::move(crowd))))
        << "more players than the";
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
    QVERIFY(store.Statistics(nullptr).Players().empty());
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(told), qPrintable(boxes.texts[0]));
    const QStringList kept = KeptFiles();
    QCOMPARE(kept.size(), 1);
    // The file must be moved as it was, and the message must give its new name, or the player
    // could not find it.
    QVERIFY2(boxes.texts[0].contains(kept[0]), qPrintable(boxes.texts[0]));
    QCOMPARE(KindOf(kept[0]), before);
    if (kind.isEmpty())
        QCOMPARE(ReadAll(kept[0]), bytes);

    // Each of these saves reads the file again. One that found it unusable would tell a second
    // time and keep a second file.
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

    // Opening a FIFO to read can block for want of a writer, and /dev/zero never ends, so the
    // store must turn these down without trying to read them whole.
    for (const char* kind : {"FIFO", "folder", "link to /dev/zero", "link to a FIFO", "a file we may not read"})
        QTest::newRow(kind) << kind;
}

void StatisticsStoreTest::unreadableNameIsLeftAloneAndNotWritten()
{
    QFETCH(QString, kind);

    NoRootOverride permissionsApply;
    if (kind == "a file we may not read") {
        // Root reads files whatever their permissions, so the row would prove nothing there.
        if (!permissionsApply.IsActive())
            QSKIP("file permissions do not apply to this process");
        ScratchFolder::Write("statistics.txt", "Tumbler statistics 1\nend 0\n");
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
    QCOMPARE(KindOf("statistics.txt"), before);
    QCOMPARE(KeptFiles(), QStringList());
    QCOMPARE(GamesOfAnn(store.Statistics(nullptr)), 2);
}

void StatisticsStoreTest::aFailedWriteIsToldOnceAndTriedAgain()
{
    NoRootOverride permissionsApply;
    if (!permissionsApply.IsActive())
        QSKIP("file permissions do not apply to this process");
    QVERIFY(QDir().mkdir("locked"));
    // Without write permission the folder takes neither the lock file nor a replacement.
    QVERIFY(QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("locked/statistics.txt"));
    store.Record(OneTurnOf("Ann"), nullptr);
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("could not be saved"), qPrintable(boxes.texts[0]));
    QVERIFY(!QFileInfo::exists("locked/statistics.txt"));

    QVERIFY(QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The first two games waited in the store, so this save writes them with the third: 2 + 1 = 3.
    store.Record(OneTurnOf("Ann"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(GamesOfAnn(ParseFile("locked/statistics.txt").statistics), 3);
}

void StatisticsStoreTest::aKeptFileIsNeverReplaced()
{
    const CStatisticsFile file(QStringLiteral("statistics.txt"));
    // A fixed time makes the three names clash, which the clock would do only by chance.
    const QDateTime when(QDate(2026, 12, 25), QTime(3, 4, 5));
    QStringList kept;
    for (int i = 0; i < 3; ++i) {
        ScratchFolder::Write("statistics.txt", "damaged " + std::to_string(i));
        kept << QFileInfo(file.KeepAside(when)).fileName();
    }
    QCOMPARE(kept, QStringList({"statistics.txt.damaged-20261225-030405", "statistics.txt.damaged-20261225-030405-2",
                                "statistics.txt.damaged-20261225-030405-3"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ReadAll(kept[i]), QByteArray("damaged ") + QByteArray::number(i));
    QVERIFY(!QFileInfo::exists("statistics.txt"));
    // With no file left the rename fails for another reason than a taken name, and the search ends
    // at once with an empty name.
    QCOMPARE(file.KeepAside(when), QString());
}

void StatisticsStoreTest::twoCopiesKeepEachOthersGames_data()
{
    QTest::addColumn<bool>("bFirstClosesFirst");
    QTest::addColumn<int>("nGames"); // each player's, in each copy
    QTest::newRow("the copy started first closes first") << true << 1;
    QTest::newRow("the copy started last closes first") << false << 1;
    QTest::newRow("both play at once, game by game") << true << 60;
}

// Two copies sharing one data folder (one home on two machines, two logins) each
// read the file at their start, before the other has played.
void StatisticsStoreTest::twoCopiesKeepEachOthersGames()
{
    QFETCH(bool, bFirstClosesFirst);
    QFETCH(int, nGames);
    // With one game each the copies run one after the other; with 60 both get their signal before
    // either is waited for, so their writes can overlap.
    const bool bAtOnce = nGames > 1;
    {
        FakeMessageBoxes boxes;
        CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
        store.Record(OneTurnOf("Old"), nullptr);
    }
    // Both children report on the one pipe loaded, and each has its own go pipe so that it can be
    // released alone.
    int loaded[2];
    int go[2][2];
    QVERIFY(::pipe(loaded) == 0 && ::pipe(go[0]) == 0 && ::pipe(go[1]) == 0);
    const pid_t copies[2] = {StartCopy(loaded[1], go[0][0], {"Ann", "Abe"}, nGames),
                             StartCopy(loaded[1], go[1][0], {"Bea", "Bob"}, nGames)};
    QVERIFY(copies[0] > 0 && copies[1] > 0);
    char byte = 0;
    // Two bytes mean both copies have read the file, whichever came first. Without this wait a
    // slow one might start after the other had played and prove nothing.
    QVERIFY(::read(loaded[0], &byte, 1) == 1 && ::read(loaded[0], &byte, 1) == 1);

    const int order[2] = {bFirstClosesFirst ? 0 : 1, bFirstClosesFirst ? 1 : 0};
    for (int copy : order) {
        QVERIFY(::write(go[copy][1], "G", 1) == 1);
        if (bAtOnce)
            continue;
        int status = -1;
        QCOMPARE(::waitpid(copies[copy], &status, 0), copies[copy]);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (bAtOnce) {
        for (pid_t copy : copies) {
            int status = -1;
            QCOMPARE(::waitpid(copy, &status, 0), copy);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a copy told the player of a problem");
        }
    }
    for (int fd : {loaded[0], loaded[1], go[0][0], go[0][1], go[1][0], go[1][1]})
        ::close(fd);

    const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
    QCOMPARE(parsed.verdict, StatisticsFormat::Verdict::Read);
    // Old from before the fork, and two players from each copy: 1 + 2 + 2 = 5. A copy that wrote
    // back its own view without reading again would drop the other's two.
    QCOMPARE(parsed.statistics.Players().size(), std::size_t(5));
    QCOMPARE(parsed.statistics.Find("Old", false)->nGames, 1);
    for (const auto& [name, bComputer] : {std::pair("Ann", false), {"Abe", true}, {"Bea", false}, {"Bob", true}}) {
        const PlayerTotals* player = parsed.statistics.Find(name, bComputer);
        QVERIFY2(player, name);
        QCOMPARE(player->nGames, nGames);
    }
    QCOMPARE(KindOf("statistics.txt.lock"), QString("missing"));
}

void StatisticsStoreTest::aNewPlayerFindingNoRoomIsToldOnce()
{
    const std::size_t nMost = PlayerStatistics::kMostPlayers;
    ScratchFolder::Write("statistics.txt", StatisticsFormat::Serialize(ManyPlayers(nMost)));

    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, QStringLiteral("statistics.txt"));
    // One new player and one already counted, to see that a full table leaves out the first
    // without losing the second's game.
    const GameSummary withKnownPlayer = {
        {{"Zed", false, "", 0}, {"Player 7", false, "", 0}}, {{0, 350, 1, false}, {1, 400, 1, false}}, false, -1};
    store.Record(withKnownPlayer, nullptr);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("\u201CZed\u201D") && boxes.texts[0].contains("2,000"),
             qPrintable(boxes.texts[0]));
    store.Record(OneTurnOf("Zed"), nullptr);
    store.Record(OneTurnOf("Yan"), nullptr);
    QCOMPARE(boxes.texts.size(), 1);

    const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
    QCOMPARE(parsed.statistics.Players().size(), nMost);
    QVERIFY(!parsed.statistics.Find("Zed", false));
    // One game from the file made above and one recorded: 1 + 1 = 2.
    QCOMPARE(parsed.statistics.Find("Player 7", false)->nGames, 2);
}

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
        // The average of 20 writes: 8,000,000 ns in all would give 400 us, and the delays below
        // then run from 0 to 1600 us. The floor of 20 keeps some range on a fast disk.
        nWriteMicroseconds = std::max<qint64>(20, clock.nsecsElapsed() / 20 / 1000);
        QVERIFY(QFile::remove("statistics.txt"));
    }

    // Shared memory, since a fork copies ordinary memory and the child's count would not be seen
    // here. It also outlives the child.
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    auto* pStarted = new (shared) std::atomic<long>(0);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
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
        while (pStarted->load() <= seen && waited.elapsed() < 5000)
            ::usleep(10);
        QVERIFY2(pStarted->load() > seen, "the recording child never started");
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first makes sure that neither the counter nor the file changes while
        // they are compared.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const long started = pStarted->load();
        const qsizetype nTemporaries = Temporaries().size();
        // A new temporary means the child died after making it and before it took the file's
        // place, that is, inside a write. They pile up, so the rise counts, not the number.
        nKilledMidWrite += nTemporaries > nTemporariesLeft;
        nTemporariesLeft = nTemporaries;
        long now = 0;
        // Before the first finished write there may be no file. That counts as 0 games, which
        // passes while seen is 0 and fails once a game was saved.
        if (QFileInfo::exists("statistics.txt")) {
            const StatisticsFormat::Parsed parsed = ParseFile("statistics.txt");
            QVERIFY2(parsed.verdict == StatisticsFormat::Verdict::Read,
                     qPrintable(QString("kill %1 (seed %2) left a file that is not whole").arg(kill).arg(seed)));
            now = long(GamesOfAnn(parsed.statistics));
        }
        // With 12 games seen and 15 announced, 12 to 15 may be in the file. Fewer means a saved
        // game was lost, more that one was counted twice.
        QVERIFY2(now >= seen && now <= started,
                 qPrintable(
                     QString("kill %1: %2 games after %3, child was at %4").arg(kill).arg(now).arg(seen).arg(started)));
        seen = now;
    }
    ::munmap(shared, sizeof(std::atomic<long>));
    // Each child's store would have moved aside a file it found damaged, so a kept file here would
    // show damage that the parent's own check had missed.
    QVERIFY(KeptFiles().isEmpty());
    qInfo("%d kills (seed %u, one write %lld us): %ld games recorded, %d kills left a temporary", kKills, seed,
          nWriteMicroseconds, seen, nKilledMidWrite);
    QVERIFY2(nKilledMidWrite > 0, "no kill fell inside a write");
}

QTEST_GUILESS_MAIN(StatisticsStoreTest)
#include "StatisticsStoreTest.moc"
