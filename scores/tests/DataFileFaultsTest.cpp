/*
 * Puts DataFile and HighScoreTable through failures on real files: saves cut off by SIGKILL, a
 * full tmpfs, huge sparse files under a memory limit, and files that cannot be written or read.
 * The tests compare the complete file and the folder's contents with what must be there, and
 * mostly check the table in memory as well. In the kill test, parent and children share one
 * counter, and the expected file follows from a generation number alone. Tests skip themselves
 * where the system refuses the mount, attribute or limit they need.
 */
#include "AddressSanitizer.h"
#include "DataFile.h"
#include "FillDisk.h"
#include "HighScoreTable.h"
#include "ImmutableFlag.h"
#include "NoRootOverride.h"
#include "PrivateMount.h"
#include "ScratchFolder.h"
#include "StdStringToString.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets std::string serve as the type of a test data column.
Q_DECLARE_METATYPE(std::string)

namespace {

// Repeats the default turns that HighScoreTable.cpp keeps to itself. Whole files are compared, so
// a change there must be made here too.
const int kDefaultTurns[HighScoreTable::kEntries] = {40, 45, 50, 55, 60, 65, 70, 75, 80, 90};
constexpr int kKills = 250;
const QString kTempPrefix = QStringLiteral(".Tumbler.dat.");

// Save number g of the saving child puts "Gen;20000+g;1;generation g" at rank 1,
// so the whole file after save g is known from g alone.
std::string TableOfGeneration(long g)
{
    std::string bytes;
    int nDefault = 0;
    for (int rank = 0; rank < HighScoreTable::kEntries; ++rank) {
        // Each rank down is one save older, and defaults fill the rest from the front. After save
        // 3 the scores are 20003, 20002 and 20001, followed by the defaults with 40 to 70 turns.
        const long k = g - rank;
        if (k >= 1)
            bytes += "Gen;" + std::to_string(20000 + k) + ";1;generation " + std::to_string(k) + "\r\n";
        else
            bytes += "Computer;10000;" + std::to_string(kDefaultTurns[nDefault++]) + ";I won.\r\n";
    }
    return bytes;
}

// 0 when there is no file yet, -1 when the file is none of the tables.
long GenerationOf(const std::string& bytes)
{
    if (bytes == "<unreadable>")
        return 0;
    const std::string marker = ";1;generation ";
    const size_t at = bytes.find(marker);
    const size_t lineEnd = bytes.find("\r\n");
    // The newest generation has the highest score, so the marker must be in the first line;
    // further down it would mean that something else took rank 1.
    if (at == std::string::npos || lineEnd == std::string::npos || at > lineEnd)
        return -1;
    const long g = std::stol(bytes.substr(at + marker.size(), lineEnd - at - marker.size()));
    // The number found only proposes a generation. Comparing the complete text is what exposes a
    // file that is cut short or mixed from two saves.
    return bytes == TableOfGeneration(g) ? g : -1;
}

// Runs in the forked child until it is killed. It has to start from the generation the file holds,
// so that its first save is the next number and the file keeps matching TableOfGeneration().
[[noreturn]] void SaveForever(long generation, std::atomic<long>* pStarted)
{
    HighScoreTable table;
    table.GetHighScores();
    for (;;) {
        ++generation;
        // Announced before the save begins, so the counter is an upper limit for what the file may
        // hold: a kill during this save leaves either this generation or the one before.
        pStarted->store(generation);
        table.AddHighScore("Gen", 20000 + static_cast<int>(generation), 1, "generation " + std::to_string(generation));
    }
}

QStringList Temporaries(const QString& folder = QStringLiteral("."))
{
    // The names start with a dot, so without QDir::Hidden the list would leave them out.
    return QDir(folder).entryList({kTempPrefix + "*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The process that made a temporary, from its name ".Tumbler.dat.<pid>-<stamp>-<n>".
pid_t OwnerOf(const QString& temporary)
{
    // The part before the first '-': ".Tumbler.dat.1234-567-0" gives 1234. A name without a number
    // there gives 0, which is the pid of no child.
    return temporary.mid(kTempPrefix.size()).section('-', 0, 0).toInt();
}

constexpr bool kAddressSpaceCanBeLimited = !kUnderAddressSanitizer;

// Runs check in a child process that may map no more than `headroom` bytes
// beyond what it has at the fork; the child's exit status, or 128 + the
// signal that killed it.
int StatusUnderMemoryLimit(size_t headroom, const std::function<bool()>& check)
{
    // The child leaves through _exit(), so exit handlers and buffered output copied by the fork
    // are not run or written a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        long nPages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &nPages) != 1)
                nPages = 0;
            std::fclose(statm);
        }
        // RLIMIT_AS caps the whole address space and not its growth, so the pages already mapped
        // are added. With 50000 pages of 4096 bytes and 256 MiB of headroom the limit is 204800000
        // + 268435456 = 473235456 bytes.
        const rlimit limit{static_cast<rlim_t>(nPages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + headroom,
                           RLIM_INFINITY};
        ::_exit(nPages > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0 ? (check() ? 0 : 1) : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // An exit status of 0 means the check held, 1 that it did not, and 2 that the limit could not
    // be set. An uncaught bad_alloc aborts the child, which gives 128 + 6 = 134.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Lines nFrom up to but not including nTo, each ending in a bare LF. The line number is also the
// score and part of the comment, so any line shows where it came from.
std::string Lines(int nFrom, int nTo)
{
    std::string bytes;
    for (int i = nFrom; i < nTo; ++i)
        bytes += "n;" + std::to_string(i) + ";1;line " + std::to_string(i) + "\n";
    return bytes;
}

// QVERIFY returns from this helper only: a file that cannot be removed is recorded as a failure,
// but the calling test runs on.
void MakeRoom(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({"filler*"}, QDir::Files))
        QVERIFY(QFile::remove(folder + "/" + name));
}

} // namespace

// What the data file and the table do when the process dies mid-save, the disk
// fills up, or the folder or file cannot be used.
class DataFileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row too,
    // so no row sees the files of another.
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void killedSavesLeaveOldOrNewFile();
    void saveRemovesOnlyTemporariesOfEndedProcesses();
    void fullDiskKeepsOldFileAndTable_data();
    void fullDiskKeepsOldFileAndTable();
    void hugeFileIsReadInLittleMemory_data();
    void hugeFileIsReadInLittleMemory();
    void unusableFolderOrFileKeepsItAndTheTable_data();
    void unusableFolderOrFileKeepsItAndTheTable();

private:
    ScratchFolder m_scratch;
};

// Each round forks a child that saves without pause, kills it at a random moment and checks what
// is left. The next child goes on from the generation in the file, so the numbers rise across all
// rounds.
void DataFileFaultsTest::killedSavesLeaveOldOrNewFile()
{
    // How long one save takes here, so that the kills fall all over it.
    qint64 nSaveMicroseconds = 0;
    {
        HighScoreTable probe;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 20; ++i)
            probe.SaveHighScores();
        // The average of 20 saves, but at least 20 microseconds, so that even on a very fast disk
        // the delays below spread over 0 to 80.
        nSaveMicroseconds = std::max<qint64>(20, clock.nsecsElapsed() / 20 / 1000);
        // The probe left a table of defaults only, which GenerationOf() reports as -1. Without the
        // file the first child starts from generation 0.
        QVERIFY(QFile::remove("Tumbler.dat"));
    }

    // MAP_SHARED lets the parent see what a child stores; ordinary memory would become a private
    // copy at the fork.
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    auto* pStarted = new (shared) std::atomic<long>(0);
    // The delays are drawn from this seed, so it is printed with the results.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Up to four times the length of a save, so that a child may die in its first save or after
    // several.
    std::uniform_int_distribution<qint64> delay(0, 4 * nSaveMicroseconds);

    long seen = 0; // the generation in the file
    std::set<pid_t> mayHaveLeftTemporaries;
    int nKilledMidSave = 0;
    int nMostTemporaries = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
            SaveForever(seen, pStarted);

        // Killed only once it works on a save of its own.
        QElapsedTimer waited;
        waited.start();
        while (pStarted->load() <= seen && waited.elapsed() < 5000)
            ::usleep(10);
        QVERIFY2(pStarted->load() > seen, "the saving child never started");
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string bytes = ScratchFolder::Read("Tumbler.dat");
        const long now = GenerationOf(bytes);
        const long started = pStarted->load();
        QVERIFY2(
            now >= 0,
            qPrintable(QString("kill %1 (seed %2) left a file that is no table the child wrote").arg(kill).arg(seed)));
        // The file may neither fall behind the last round nor get ahead of what was announced:
        // with seen at 7 and started at 10, anything from 7 to 10 passes.
        QVERIFY2(
            now >= seen && now <= started,
            qPrintable(
                QString("kill %1: generation %2 after %3, child was at %4").arg(kill).arg(now).arg(seen).arg(started)));

        // A save cleans up after killed ones once its rename is through; two
        // saves in one life are proof of that.
        if (now >= seen + 2)
            mayHaveLeftTemporaries.clear();
        // Added after the clearing, because this child was killed last and its own temporary may
        // still be there.
        mayHaveLeftTemporaries.insert(child);
        const QStringList temporaries = Temporaries();
        for (const QString& name : temporaries)
            QVERIFY2(mayHaveLeftTemporaries.count(OwnerOf(name)), qPrintable("stale temporary kept: " + name));
        // Adds 1 when this child left a temporary, which shows that the kill fell between creating
        // it and the end of its save.
        nKilledMidSave += std::any_of(temporaries.begin(), temporaries.end(),
                                      [child](const QString& name) { return OwnerOf(name) == child; });
        nMostTemporaries = std::max(nMostTemporaries, int(temporaries.size()));
        seen = now;
    }
    ::munmap(shared, sizeof(std::atomic<long>));

    // The next save that gets through leaves nothing of the killed ones.
    HighScoreTable table;
    table.GetHighScores();
    // All children have been waited for, so their pids are gone and this save may remove whatever
    // they left.
    table.AddHighScore("Gen", 20000 + static_cast<int>(seen + 1), 1, "generation " + std::to_string(seen + 1));
    QCOMPARE(ScratchFolder::Read("Tumbler.dat"), TableOfGeneration(seen + 1));
    QCOMPARE(ScratchFolder::Entries(), QStringList{"Tumbler.dat"});
    qInfo("%d kills (seed %u, one save %lld us): %ld saves completed, %d kills left a temporary, at most %d "
          "temporaries at once",
          kKills, seed, nSaveMicroseconds, seen, nKilledMidSave, nMostTemporaries);
    // Without such a kill the rounds above would pass without having tested an interrupted save.
    QVERIFY2(nKilledMidSave > 0, "no kill fell inside a save");
}

void DataFileFaultsTest::saveRemovesOnlyTemporariesOfEndedProcesses()
{
    // A pid known to have ended. The child must also be waited for, since kill(pid, 0) still finds
    // a zombie and its temporary would then be kept.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    QVERIFY(ended > 0);
    QCOMPARE(::waitpid(ended, nullptr, 0), ended);
    const QString stale = kTempPrefix + QString::number(ended) + "-1-0";
    // Each name fails one condition for removal: the first two belong to live processes, "backup"
    // is no pid, the fourth has no '-' after the pid, and the last two have another prefix.
    const QStringList kept = {
        kTempPrefix + QString::number(::getppid()) + "-1-0", // a save that may still be running
        kTempPrefix + QString::number(::getpid()) + "-1-0",
        kTempPrefix + "backup",
        kTempPrefix + QString::number(ended),
        "Tumbler.dat." + QString::number(ended) + "-1-0",
        ".Other.dat." + QString::number(ended) + "-1-0",
    };
    for (const QString& name : kept + QStringList{stale})
        ScratchFolder::Write(name, "partial");

    DataFile file;
    // The cleanup runs only after a rename that went through, so this save has to succeed for the
    // stale file to go.
    QVERIFY(file.ReplaceAll("new\r\n"));
    QStringList expected = kept + QStringList{"Tumbler.dat"};
    expected.sort();
    QCOMPARE(ScratchFolder::Entries(), expected);
}

void DataFileFaultsTest::fullDiskKeepsOldFileAndTable_data()
{
    QTest::addColumn<bool>("bInodes");
    QTest::addColumn<QString>("options");
    // Without blocks the content of the temporary cannot be written; without inodes the temporary
    // cannot be created. Both count as Failed and not as NotHere, so no rewrite in place touches
    // the old file.
    QTest::newRow("no blocks left") << false << "size=64k";
    QTest::newRow("no inodes left") << true << "size=1m,nr_inodes=8";
}

void DataFileFaultsTest::fullDiskKeepsOldFileAndTable()
{
    QFETCH(bool, bInodes);
    QFETCH(QString, options);
    QVERIFY(QDir::current().mkdir("disk"));
    PrivateMount disk(m_scratch.Path() + "/disk", "tmpfs", options.toLatin1().constData());
    if (!disk.IsMounted())
        QSKIP("cannot mount a small file system here");

    ScratchFolder::Write("disk/Tumbler.dat", "Ann;20000;10;before\r\n");
    const std::string old = ScratchFolder::Read("disk/Tumbler.dat");
    DataFile file("disk/Tumbler.dat");
    HighScoreTable table(file);
    QVERIFY(FillUp("disk", bInodes));

    // As at the end of a game: asked first, which reads the file, then added.
    QVERIFY(table.IsHighScore(30000, 5));
    // The save inside fails, but the entry stays in memory. That is why SaveHighScores() alone can
    // be tried again, here in vain and later, once there is room, with success.
    table.AddHighScore("Eve", 30000, 5, "full");
    QVERIFY(!table.SaveHighScores());
    QCOMPARE(ScratchFolder::Read("disk/Tumbler.dat"), old);
    QVERIFY(Temporaries("disk").isEmpty());
    // The table is already loaded, so this does not read the file again, which would bring back
    // the old entries and lose Eve.
    const auto& entries = table.GetHighScores();
    QCOMPARE(entries[0]->GetName(), std::string("Eve"));
    QCOMPARE(entries[1]->GetName(), std::string("Ann"));
    QCOMPARE(entries.size(), size_t(HighScoreTable::kEntries));

    MakeRoom("disk");
    QVERIFY(table.SaveHighScores());
    QCOMPARE(ScratchFolder::Read("disk/Tumbler.dat"), table.Serialize());
    QCOMPARE(QDir("disk").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Tumbler.dat"});
}

void DataFileFaultsTest::hugeFileIsReadInLittleMemory_data()
{
    QTest::addColumn<std::string>("start"); // the file's first bytes
    QTest::addColumn<qint64>("size");       // the file's size, its end sparse
    QTest::addColumn<bool>("bRead");        // else the read fails and the table keeps the defaults

    const qint64 limit = qint64(DataFile::kMostBytes);
    // Far over the limit of 4194304 bytes, so the size from stat() is enough to refuse it and
    // nothing is read.
    QTest::newRow("1 GB of NUL bytes") << std::string() << (qint64(1) << 30) << false;
    // One byte too many: the size decides before the reader can find that ten lines would have
    // been enough.
    QTest::newRow("ten lines, then beyond the limit") << Lines(0, 10) << limit + 1 << false;
    // 150000 lines make 3227780 bytes, which is under the limit, so the reader has to stop at the
    // tenth line by itself.
    const std::string many = Lines(0, 150000);
    QTest::newRow("thousands of lines within the limit") << many << qint64(many.size()) << true;
    // Exactly at the limit, which still passes because only a greater size is refused.
    QTest::newRow("ten lines, then NUL bytes up to the limit") << Lines(0, 10) << limit << true;
}

// The reader keeps no more than the ten lines it needs, and no more than the
// limit while it looks for them, in a child whose memory is a few hundred MiB.
void DataFileFaultsTest::hugeFileIsReadInLittleMemory()
{
    QFETCH(std::string, start);
    QFETCH(qint64, size);
    QFETCH(bool, bRead);
    if (!kAddressSpaceCanBeLimited)
        QSKIP("AddressSanitizer needs more address space than the limit allows");
    ScratchFolder::Write("Tumbler.dat", start);
    // Extends the file with a hole that reads as NUL bytes and takes up no disk space. Where the
    // size equals what was written, nothing changes.
    QVERIFY(::truncate("Tumbler.dat", off_t(size)) == 0);

    // The checks run in the child and return a bool, because a QCOMPARE failing there would be
    // recorded in the child's memory and lost with it.
    const int status = StatusUnderMemoryLimit(size_t(256) << 20, [bRead] {
        DataFile file;
        std::string bytes;
        if (file.ReadLines(bytes, HighScoreTable::kEntries) != (bRead ? ReadResult::Read : ReadResult::Failed))
            return false;
        if (bRead && bytes != Lines(0, 10))
            return false;
        HighScoreTable table(file);
        const auto& entries = table.GetHighScores();
        return table.IsLoaded() == bRead && entries.back()->GetComment() == (bRead ? "line 9" : "I won.");
    });
    QCOMPARE(status, 0);
}

void DataFileFaultsTest::unusableFolderOrFileKeepsItAndTheTable_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("bReadable");
    // In this row and the next the file can be opened for reading but not for writing, so
    // ReplaceAll() gives up before it makes a temporary.
    QTest::newRow("read-only file system") << "read-only mount" << true;
    QTest::newRow("immutable file") << "immutable file" << true;
    // stat() needs no permission on the file itself, so the file is seen to exist and the read
    // ends as Failed, not as NoFile.
    QTest::newRow("file without read or write permission") << "mode 000" << false;
}

void DataFileFaultsTest::unusableFolderOrFileKeepsItAndTheTable()
{
    QFETCH(QString, situation);
    QFETCH(bool, bReadable);
    const std::string old = "Ann;20000;10;kept\r\n";
    QVERIFY(QDir::current().mkdir("work"));
    std::unique_ptr<PrivateMount> pMount;
    if (situation == "read-only mount") {
        pMount = std::make_unique<PrivateMount>(m_scratch.Path() + "/work", "tmpfs", "size=64k");
        if (!pMount->IsMounted())
            QSKIP("cannot mount a file system here");
    }
    ScratchFolder::Write("work/Tumbler.dat", old);

    DataFile file("work/Tumbler.dat");
    HighScoreTable table(file);
    {
        // Both objects are destroyed at the end of this block, before the file and folder are
        // looked at for the last time.
        std::unique_ptr<ImmutableFlag> pFlag;
        std::unique_ptr<NoRootOverride> pNoOverride;
        if (pMount) {
            QVERIFY(pMount->MakeReadOnly());
        } else if (situation.startsWith("immutable")) {
            pFlag = std::make_unique<ImmutableFlag>("work/Tumbler.dat");
            if (!pFlag->IsSet())
                QSKIP("the immutable attribute cannot be set here");
        } else {
            // Root is not held back by permission bits, so the mode alone would change nothing in
            // a run as root; the override has to go as well.
            QVERIFY(QFile::setPermissions("work/Tumbler.dat", {}));
            pNoOverride = std::make_unique<NoRootOverride>();
            if (!pNoOverride->IsActive())
                QSKIP("cannot give up root's file access here");
        }

        // A reference to the table's own vector, so the checks after AddHighScore() see the new
        // state without asking the table again.
        const auto& entries = table.GetHighScores();
        QCOMPARE(table.IsLoaded(), bReadable);
        QCOMPARE(entries[0]->GetName(), std::string(bReadable ? "Ann" : "Computer"));
        // A file that could not be read is never written over, so the table
        // takes no entry that it could not save.
        QCOMPARE(table.AddHighScore("Eve", 30000, 5, "lost"),
                 bReadable ? HighScoreTable::AddResult::NotWritten : HighScoreTable::AddResult::FileUnreadable);
        QVERIFY(!table.SaveHighScores());
        // Eve is in the table although her save failed. In the unreadable case AddHighScore()
        // returned before touching the entries, so the defaults remain.
        QCOMPARE(entries[0]->GetName(), std::string(bReadable ? "Eve" : "Computer"));
        QCOMPARE(entries.size(), size_t(HighScoreTable::kEntries));
    }
    QCOMPARE(ScratchFolder::Read("work/Tumbler.dat"), old);
    QCOMPARE(QDir("work").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Tumbler.dat"});
}

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DataFileFaultsTest)
#include "DataFileFaultsTest.moc"
