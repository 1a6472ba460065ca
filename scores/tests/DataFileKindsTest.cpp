/*
 * Runs DataFile against real filesystem objects and checks with stat what each operation left
 * behind. One data-driven test builds a table file in a given situation, saves over it through
 * work/Tumbler.dat and compares inode, mode, owner, group and link count before and after. The
 * other puts a FIFO or device at the name, directly or behind a symlink, and expects each
 * operation to refuse it without opening it. Paths are relative, so the scratch folder must be
 * entered before a row runs. Rows that need rights or filesystem features the process lacks are
 * skipped.
 */
#include "DataFile.h"
#include "FileKinds.h"
#include "ImmutableFlag.h"
#include "NoRootOverride.h"
#include "OpenWatch.h"
#include "ScratchFolder.h"
#include "StdStringToString.h"

#include <QDir>
#include <QObject>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kOld = "Old;1;1;old\r\n";
const std::string kNew = "New;2;2;new\r\n";

// A group other than the one new files get, that this process may give a file.
gid_t OtherGroup()
{
    if (::geteuid() == 0)
        return ::getegid() == 65534 ? 65533 : 65534;
    // A failed count of -1 wraps to size 0 here instead of asking for a huge vector.
    std::vector<gid_t> groups(size_t(::getgroups(0, nullptr)) + 1);
    groups.resize(size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
    for (gid_t group : groups) {
        if (group != ::getegid())
            return group;
    }
    // The caller must test for this value before chown, which takes -1 as "leave the group alone"
    // and would succeed without changing anything.
    return gid_t(-1);
}

struct stat StatOf(const char* path)
{
    struct stat info = {};
    if (::stat(path, &info) != 0)
        info.st_ino = 0;
    return info;
}

} // namespace

// What a save, a read and a clear do with the kinds of thing the file's name
// can stand for: a shared or linked file, a file in a folder we may not
// write, a FIFO or a device.
class DataFileKindsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so no row sees another's files.
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void saveKeepsWhatTheFileIs_data();
    void saveKeepsWhatTheFileIs();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();

private:
    ScratchFolder m_scratch;
};

void DataFileKindsTest::saveKeepsWhatTheFileIs_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("bInPlace"); // else replaced by a new inode

    QTest::newRow("own file") << "own" << false;
    QTest::newRow("own file of another group") << "other group" << false;
    QTest::newRow("group-shared file of another owner") << "other owner" << true;
    QTest::newRow("symlinked file") << "symlink" << true;
    QTest::newRow("hard-linked file") << "hard link" << true;
    QTest::newRow("writable file in a read-only folder") << "read-only folder" << true;
    QTest::newRow("writable file in an immutable folder") << "immutable folder" << true;
}

void DataFileKindsTest::saveKeepsWhatTheFileIs()
{
    QFETCH(QString, situation);
    QFETCH(bool, bInPlace);
    QVERIFY(QDir::current().mkdir("work"));
    QVERIFY(QDir::current().mkdir("shared"));
    // The real file, which the checks look at; the save goes through work/Tumbler.dat, in the
    // symlink row a different name.
    const char* table = situation == "symlink" ? "shared/Tumbler.dat" : "work/Tumbler.dat";
    ScratchFolder::Write(table, kOld);
    QVERIFY(::chmod(table, 0640) == 0);
    if (situation == "symlink")
        QVERIFY(::symlink("../shared/Tumbler.dat", "work/Tumbler.dat") == 0);
    if (situation == "hard link")
        QVERIFY(::link("work/Tumbler.dat", "shared/Tumbler.dat") == 0);
    if (situation == "other group") {
        const gid_t group = OtherGroup();
        if (group == gid_t(-1) || ::chown(table, uid_t(-1), group) != 0)
            QSKIP("this user can give a file no other group");
    }
    if (situation == "other owner") {
        // The player may write it as a member of its group, as at a shared /var/games.
        if (::geteuid() != 0 || ::chown(table, 65534, ::getegid()) != 0)
            QSKIP("giving a file to another user needs root");
        // Once root's override is given up, the group's write bit is what lets ReplaceAll open the
        // file; 0640 would make it fail.
        QVERIFY(::chmod(table, 0664) == 0);
    }
    const struct stat before = StatOf(table);

    bool bSaved = false;
    {
        // The block ends the guards' lives before the checks below; a QSKIP returns and destroys
        // them too.
        std::unique_ptr<ImmutableFlag> pFlag;
        std::unique_ptr<NoRootOverride> pNoOverride;
        if (situation == "immutable folder") {
            pFlag = std::make_unique<ImmutableFlag>("work");
            if (!pFlag->IsSet())
                QSKIP("the immutable attribute cannot be set here");
        }
        if (situation == "read-only folder")
            QVERIFY(::chmod("work", 0555) == 0);
        // Root ignores permission bits, so without this a 0555 folder would still accept the
        // rename.
        if (situation == "read-only folder" || situation == "other owner") {
            pNoOverride = std::make_unique<NoRootOverride>();
            if (!pNoOverride->IsActive()) {
                ::chmod("work", 0755);
                QSKIP("cannot give up root's file access here");
            }
        }
        // Kept in a variable because a failing QVERIFY returns at once and would leave the folder
        // read-only.
        bSaved = DataFile("work/Tumbler.dat").ReplaceAll(kNew);
        pNoOverride.reset();
        ::chmod("work", 0755);
    }

    QVERIFY(bSaved);
    QCOMPARE(ScratchFolder::Read(table), kNew);
    const struct stat after = StatOf(table);
    // During a rename the old file and its replacement exist together, so their inode numbers must
    // differ.
    QCOMPARE(after.st_ino == before.st_ino, bInPlace);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_nlink, before.st_nlink);
    if (situation == "symlink") {
        struct stat entry = {};
        QVERIFY(::lstat("work/Tumbler.dat", &entry) == 0 && S_ISLNK(entry.st_mode));
    }
    if (situation == "hard link")
        QCOMPARE(ScratchFolder::Read("shared/Tumbler.dat"), kNew);
    // Exactly one entry may remain: a leftover temporary, even a hidden one, fails the row.
    QCOMPARE(QDir("work").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"Tumbler.dat"});
}

void DataFileKindsTest::onlyRegularFilesAreOpened_data()
{
    AddNodeRows();
}

// Opening a FIFO can wait for a writer, and opening a device talks to its
// driver; every operation must judge the name before it opens anything.
void DataFileKindsTest::onlyRegularFilesAreOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, bThroughLink);
    const char* node = bThroughLink ? "node" : "Tumbler.dat";
    constexpr unsigned int kNull = 3;
    // Any user can make a FIFO, so failing there is an error.
    if (kind == "FIFO")
        QVERIFY(MakeNode(node, kind, kNull));
    else if (!MakeNode(node, kind, kNull))
        QSKIP("making a device needs root");
    if (bThroughLink)
        QVERIFY(::symlink(node, "Tumbler.dat") == 0);
    OpenWatch watch(node);
    QVERIFY(watch.IsWatching());

    DataFile file;
    std::string bytes = "untouched";
    QCOMPARE(file.ReadLines(bytes, 10), ReadResult::Failed);
    QVERIFY(!file.ReplaceAll(kNew));
    QCOMPARE(file.Remove(), FileError::AccessDenied);
    // Read before the test's own open below, which would otherwise count.
    const bool bOpened = watch.WasOpened();

    QCOMPARE(bytes, std::string("untouched"));
    QVERIFY(QFileInfo::exists("Tumbler.dat") && QFileInfo::exists(node));
    QCOMPARE(QFileInfo(node).isFile(), false);
    // The watch must see an open for its silence to mean anything.
    const int fd = ::open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK keeps the FIFO open from waiting for a writer.
    if (fd >= 0)
        ::close(fd);
    if (!watch.WasOpened())
        QSKIP("opening this node is not reported here");
    QVERIFY2(!bOpened, "the node was opened");
}

// The .moc include is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(DataFileKindsTest)
#include "DataFileKindsTest.moc"
