/*
 * Runs the file helpers against a real file system and checks what they leave on disk: contents,
 * inodes, modes and the entries of the folder. Each test works with bare relative names, so it
 * relies on the scratch folder that init() enters and cleanup() leaves. The tests build their own
 * files, links and FIFOs there and share nothing else, so they can run in any order.
 */
#include "AtomicReplace.h"
#include "BoundedRead.h"
#include "JudgedOpen.h"
#include "LockFile.h"
#include "RenameNoReplace.h"
#include "OpenWatch.h"
#include "ScratchFolder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes what the name "entry" stands for: a file, a folder, a FIFO, a link to one of them or to nothing.
void MakeEntry(const QString& kind)
{
    // "link to " is eight characters, so "link to file" leaves "file", which is then made under
    // the name "target" for the link to point at.
    const bool bLink = kind.startsWith("link to ");
    const QString what = bLink ? kind.mid(8) : kind;
    const char* name = bLink ? "target" : "entry";
    // Any other kind makes nothing: "nothing" leaves no entry at all, and "link to nothing" a
    // dangling link. A QVERIFY that fails in here returns from this helper only, and the calling
    // test goes on.
    if (what == "file")
        ScratchFolder::Write(name, "0123456789");
    else if (what == "folder")
        QVERIFY(::mkdir(name, 0755) == 0);
    else if (what == "FIFO")
        QVERIFY(::mkfifo(name, 0666) == 0);
    if (bLink)
        QVERIFY(::symlink("target", "entry") == 0);
}

ino_t InodeOf(const char* path)
{
    // stat() follows links, so a link gives the inode of its target; 0 stands for a failed call.
    struct stat info = {};
    return ::stat(path, &info) == 0 ? info.st_ino : 0;
}

} // namespace

class SafeFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so the rows can
    // all use the name "entry".
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void readWholeJudgesTheName_data();
    void readWholeJudgesTheName();
    void aFifoIsNeverOpened();
    void linksAreRefusedWhenAsked();
    void readFromStopsAtTheLineOrTheLimit();
    void byRenameKeepsTheModeAndGivesANewInode();
    void inPlaceKeepsTheInode();
    void aLockHeldElsewhereIsWaitedForThenGivenUp();
    void aLockIsRefusedAtANameThatIsNoFile();
    void renameNoReplaceLeavesATakenNameAlone();

private:
    ScratchFolder m_scratch;
};

void SafeFilesTest::readWholeJudgesTheName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("nMostBytes");
    QTest::addColumn<BoundedRead::Result>("expected");

    // The file holds ten bytes, so a limit of 10 just fits and 9 is one too few.
    QTest::newRow("file") << "file" << 10 << BoundedRead::Result::Read;
    QTest::newRow("link to a file") << "link to file" << 10 << BoundedRead::Result::Read;
    QTest::newRow("file one byte over") << "file" << 9 << BoundedRead::Result::TooLarge;
    QTest::newRow("nothing") << "nothing" << 10 << BoundedRead::Result::Missing;
    QTest::newRow("link to nothing") << "link to nothing" << 10 << BoundedRead::Result::Missing;
    QTest::newRow("folder") << "folder" << 10 << BoundedRead::Result::Refused;
    QTest::newRow("link to a folder") << "link to folder" << 10 << BoundedRead::Result::Refused;
}

void SafeFilesTest::readWholeJudgesTheName()
{
    QFETCH(QString, kind);
    QFETCH(int, nMostBytes);
    QFETCH(BoundedRead::Result, expected);
    MakeEntry(kind);

    // Filled beforehand, so that a read which fails without emptying the string is noticed.
    std::string bytes = "stale";
    QCOMPARE(BoundedRead::ReadWhole("entry", std::size_t(nMostBytes), bytes), expected);
    QCOMPARE(bytes, expected == BoundedRead::Result::Read ? std::string("0123456789") : std::string());
}

void SafeFilesTest::aFifoIsNeverOpened()
{
    QVERIFY(::mkfifo("target", 0666) == 0);
    QVERIFY(::symlink("target", "link") == 0);
    // The watch starts before the first attempt and is asked after the last, so it covers the
    // direct name, the link and the lock alike.
    OpenWatch watch("target");
    QVERIFY(watch.IsWatching());

    std::string bytes;
    QCOMPARE(BoundedRead::ReadWhole("target", 100, bytes), BoundedRead::Result::Refused);
    QCOMPARE(BoundedRead::ReadWhole("link", 100, bytes), BoundedRead::Result::Refused);
    QCOMPARE(JudgedOpen::OpenRegular("link", O_WRONLY).error, EINVAL);
    LockFile lock;
    QCOMPARE(lock.Take(AT_FDCWD, "target", 0), LockFile::Result::Failed);
    QCOMPARE(lock.Error(), EINVAL);
    QVERIFY2(!watch.WasOpened(), "the FIFO was opened");
}

void SafeFilesTest::linksAreRefusedWhenAsked()
{
    MakeEntry("link to file");
    const JudgedOpen::Opened followed = JudgedOpen::OpenRegular("entry", O_RDONLY);
    QVERIFY(followed.fd.IsOpen() && followed.bThroughLink);
    QCOMPARE(followed.file.st_ino, InodeOf("target"));

    const JudgedOpen::Opened refused = JudgedOpen::OpenRegular("entry", O_RDONLY, JudgedOpen::Links::Refuse);
    QVERIFY(!refused.fd.IsOpen());
    QCOMPARE(refused.error, EINVAL);
}

void SafeFilesTest::readFromStopsAtTheLineOrTheLimit()
{
    ScratchFolder::Write("lines", "one\ntwo\nthree\n");
    std::string bytes;
    {
        const JudgedOpen::Opened opened = JudgedOpen::OpenRegular("lines", O_RDONLY);
        QVERIFY(BoundedRead::ReadFrom(opened.fd.Get(), 100, 2, bytes));
        QCOMPARE(bytes, std::string("one\ntwo\n"));
    }
    const JudgedOpen::Opened opened = JudgedOpen::OpenRegular("lines", O_RDONLY);
    // The file has 14 bytes, over the limit of 10, and a line count of 0 does not end the read
    // earlier.
    QVERIFY(!BoundedRead::ReadFrom(opened.fd.Get(), 10, 0, bytes));
    QCOMPARE(bytes, std::string("one\ntwo\n")); // untouched by the refused read
}

void SafeFilesTest::byRenameKeepsTheModeAndGivesANewInode()
{
    ScratchFolder::Write("file", "old");
    // A mode that a usual umask would not give a new file, so finding it afterwards shows it was
    // carried over.
    QVERIFY(::chmod("file", 0604) == 0);
    struct stat before = {};
    QVERIFY(::stat("file", &before) == 0);

    QCOMPARE(AtomicReplace::ByRename("file", "new", &before), AtomicReplace::Result::Done);
    struct stat after = {};
    QVERIFY(::stat("file", &after) == 0);
    QCOMPARE(after.st_mode & 0777, mode_t(0604));
    QCOMPARE(after.st_gid, before.st_gid);
    QVERIFY(after.st_ino != before.st_ino);
    // No temporary file may stay behind beside the replaced one.
    QCOMPARE(ScratchFolder::Entries(), QStringList{"file"});
}

void SafeFilesTest::inPlaceKeepsTheInode()
{
    // Longer than the new text, so a missing truncation would show as "newonger old text".
    ScratchFolder::Write("file", "a longer old text");
    const ino_t before = InodeOf("file");
    {
        const JudgedOpen::Opened opened = JudgedOpen::OpenRegular("file", O_WRONLY);
        QVERIFY(AtomicReplace::InPlace(opened.fd.Get(), "new"));
    }
    std::string bytes;
    QCOMPARE(BoundedRead::ReadWhole("file", 100, bytes), BoundedRead::Result::Read);
    QCOMPARE(bytes, std::string("new"));
    QCOMPARE(InodeOf("file"), before);
}

void SafeFilesTest::aLockHeldElsewhereIsWaitedForThenGivenUp()
{
    {
        LockFile first;
        // An flock() belongs to the open file, not to the process, so two LockFile objects here
        // compete as two programs would.
        QCOMPARE(first.Take(AT_FDCWD, "file.lock", 0), LockFile::Result::Taken);
        LockFile second;
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(second.Take(AT_FDCWD, "file.lock", 100), LockFile::Result::HeldByAnother);
        QVERIFY(waited.elapsed() >= 100 && waited.elapsed() < 2000);
        QVERIFY(!second.IsHeld());
    }
    // The end of the block destroyed the first lock, whose destructor removes the file.
    QCOMPARE(ScratchFolder::Entries(), QStringList()); // let go, the file is gone
    LockFile again;
    QCOMPARE(again.Take(AT_FDCWD, "file.lock", 0), LockFile::Result::Taken);
}

void SafeFilesTest::aLockIsRefusedAtANameThatIsNoFile()
{
    QVERIFY(::mkdir("folder.lock", 0755) == 0);
    // The link leads to a regular file, so the refusal is due to the link itself.
    ScratchFolder::Write("target", "");
    QVERIFY(::symlink("target", "link.lock") == 0);
    for (const char* name : {"folder.lock", "link.lock"}) {
        LockFile lock;
        QCOMPARE(lock.Take(AT_FDCWD, name, 50), LockFile::Result::Failed);
        QCOMPARE(lock.Error(), EINVAL);
    }
}

void SafeFilesTest::renameNoReplaceLeavesATakenNameAlone()
{
    ScratchFolder::Write("file", "new");
    ScratchFolder::Write("kept", "kept earlier");
    QVERIFY(!RenameNoReplace("file", "kept"));
    // EEXIST comes through whether renameat2() or the link() fallback found the name taken.
    QCOMPARE(errno, EEXIST);
    std::string bytes;
    QCOMPARE(BoundedRead::ReadWhole("kept", 100, bytes), BoundedRead::Result::Read);
    QCOMPARE(bytes, std::string("kept earlier"));

    // The refused call left "file" where it was, so it can still be moved to a free name.
    QVERIFY(RenameNoReplace("file", "free"));
    QCOMPARE(ScratchFolder::Entries(), (QStringList{"free", "kept"}));
}

QTEST_GUILESS_MAIN(SafeFilesTest)
#include "SafeFilesTest.moc"
