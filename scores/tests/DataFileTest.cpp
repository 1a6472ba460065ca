/*
 * Exercises DataFile on real files, links, folders and locks, in a scratch folder that is the
 * current folder while a test runs. A default DataFile works on the relative name Tumbler.dat, so
 * the tests prepare or inspect that same name with ScratchFolder, ForeignLock and plain system
 * calls. Functions ending in _data supply rows, and the function of the same name runs once per
 * row. Process-wide state such as the umask, a resource limit or the current folder affects later
 * tests, so results are often stored first and checked after the state is restored.
 */
#include "DataFile.h"
#include "ForeignLock.h"
#include "ScratchFolder.h"
#include "StdStringToString.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ReadResult)

class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each data row, not once per function, so one row may make
    // Tumbler.dat a folder and the next a link.
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void readsWholeFile();
    void anotherTableLiesBesideIt();
    void unreadableLeavesBytesUntouched_data();
    void unreadableLeavesBytesUntouched();
    void replaceCreatesOrReplaces();
    void failedReplaceKeepsOldFile_data();
    void failedReplaceKeepsOldFile();
    void newFileModeFollowsUmask_data();
    void newFileModeFollowsUmask();
    void relativeNameFollowsCurrentFolder();
    void removeOfReadOnlyFileIsAccessDenied();
    void errnoCauses_data();
    void errnoCauses();

private:
    ScratchFolder m_scratch;
};

void DataFileTest::readsWholeFile()
{
    // The explicit length keeps the zero byte: built from the literal alone, the string would end
    // after "a". The whole is 6 + 200000 = 200006 bytes, with a CR LF that must come back
    // unchanged.
    const std::string content = std::string("a\0b\r\nc", 6) + std::string(200000, 'z');
    ScratchFolder::Write("Tumbler.dat", content);
    DataFile file;
    // Old content in the buffer must be replaced, not added to.
    std::string bytes = "stale";
    QCOMPARE(file.ReadLines(bytes, 10), ReadResult::Read);
    QVERIFY(bytes == content);
    QCOMPARE(file.FileName(), std::string("Tumbler.dat"));
}

// NoFile means there is nothing at the name, even through a link; something that exists but cannot
// be read is Failed.
void DataFileTest::unreadableLeavesBytesUntouched_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<ReadResult>("result");
    QTest::newRow("missing") << "missing" << ReadResult::NoFile;
    QTest::newRow("link to nothing") << "dangling link" << ReadResult::NoFile;
    QTest::newRow("folder") << "folder" << ReadResult::Failed;
    QTest::newRow("locked through another open") << "locked" << ReadResult::Failed;
    QTest::newRow("locked by another process") << "locked by child" << ReadResult::Failed;
}

void DataFileTest::unreadableLeavesBytesUntouched()
{
    QFETCH(QString, situation);
    QFETCH(ReadResult, result);
    // Declared outside the branches so that the lock lasts until the read below is over.
    std::unique_ptr<ForeignLock> pLock;
    if (situation == "folder") {
        QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    } else if (situation == "dangling link") {
        QVERIFY(::symlink("gone.dat", "Tumbler.dat") == 0);
    } else if (situation.startsWith("locked")) {
        ScratchFolder::Write("Tumbler.dat", "content");
        // Both lock rows start with "locked"; only the exact word picks the holder in this
        // process, and "locked by child" picks the other.
        pLock =
            std::make_unique<ForeignLock>("Tumbler.dat", situation == "locked" ? ForeignLock::Holder::OtherDescription
                                                                               : ForeignLock::Holder::ChildProcess);
        QVERIFY(pLock->IsHeld());
    }
    DataFile file;
    std::string bytes = "untouched";
    QCOMPARE(file.ReadLines(bytes, 10), result);
    QCOMPARE(bytes, std::string("untouched"));
}

void DataFileTest::replaceCreatesOrReplaces()
{
    DataFile file;
    QVERIFY(file.ReplaceAll("first"));
    QCOMPARE(ScratchFolder::Read("Tumbler.dat"), std::string("first"));
    // Under the common umask 022 a new file would get 0644, so finding 0640 after the second save
    // shows that the mode came from the replaced file.
    QVERIFY(::chmod("Tumbler.dat", 0640) == 0);

    QVERIFY(file.ReplaceAll(std::string("sec\0nd", 6)));
    QVERIFY(ScratchFolder::Read("Tumbler.dat") == std::string("sec\0nd", 6));
    // Qt reports the current user's rights beside the owner's, so 0640 reads as 0x6000 | 0x0600 |
    // 0x0040 = 0x6640. The mask 0x7777 covers owner, user, group and other.
    QCOMPARE(QFileInfo("Tumbler.dat").permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    // No temporary or lock file may stay beside the table.
    QCOMPARE(ScratchFolder::Entries(), QStringList{"Tumbler.dat"});
}

void DataFileTest::failedReplaceKeepsOldFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("locked through another open") << "locked";
    QTest::newRow("locked by another process") << "locked by child";
    QTest::newRow("write fails half-way") << "file size limit";
    QTest::newRow("folder in its place") << "folder";
}

void DataFileTest::failedReplaceKeepsOldFile()
{
    QFETCH(QString, situation);
    const std::string old = "Ann;850;38;Easy\r\n";
    std::unique_ptr<ForeignLock> pLock;
    if (situation == "folder") {
        QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    } else {
        ScratchFolder::Write("Tumbler.dat", old);
    }
    if (situation.startsWith("locked")) {
        pLock =
            std::make_unique<ForeignLock>("Tumbler.dat", situation == "locked" ? ForeignLock::Holder::OtherDescription
                                                                               : ForeignLock::Holder::ChildProcess);
        QVERIFY(pLock->IsHeld());
    }

    DataFile file;
    // 1 MiB is 1048576 bytes, sixteen times the 65536 allowed below, so the limit is certain to
    // strike during the write.
    const std::string replacement(1 << 20, 'x');
    bool bReplaced;
    if (situation == "file size limit") {
        // Writes past 64 KiB fail with EFBIG, like a disk that fills up mid-write.
        rlimit previous{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        // Copying the old limits keeps the hard limit as it was; an unprivileged process may raise
        // its soft limit again only up to that.
        rlimit small = previous;
        small.rlim_cur = 64 * 1024;
        // By default SIGXFSZ ends the process; when it is ignored, the write returns an error
        // instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        // Stored rather than checked here: a failing QVERIFY returns at once and would leave the
        // limit and the ignored signal in force for later tests.
        bReplaced = file.ReplaceAll(replacement);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    } else {
        bReplaced = file.ReplaceAll(replacement);
    }
    QVERIFY(!bReplaced);
    if (situation == "folder")
        QVERIFY(QFileInfo("Tumbler.dat").isDir());
    else
        QCOMPARE(ScratchFolder::Read("Tumbler.dat"), old);
    // This holds for the folder row too, where the one entry is the folder itself.
    QCOMPARE(ScratchFolder::Entries(), QStringList{"Tumbler.dat"});
}

void DataFileTest::newFileModeFollowsUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("022") << 022;
    QTest::newRow("0") << 0;
    QTest::newRow("077") << 077;
}

void DataFileTest::newFileModeFollowsUmask()
{
    QFETCH(int, mask);
    // The umask belongs to the whole process, so it is put back before any check that could return
    // early.
    const mode_t previous = ::umask(mode_t(mask));
    DataFile file;
    const bool bWritten = file.ReplaceAll("x");
    ::umask(previous);
    QVERIFY(bWritten);
    struct stat info = {};
    QVERIFY(::stat("Tumbler.dat", &info) == 0);
    // Mask 022 gives 0644, 0 gives 0666 and 077 gives 0600.
    QCOMPARE(int(info.st_mode & 0777), 0666 & ~mask);
}

// One DataFile object is used throughout: its name is resolved at each call, not when it is
// constructed, so changing the folder changes the file it means.
void DataFileTest::relativeNameFollowsCurrentFolder()
{
    DataFile file;
    QVERIFY(file.ReplaceAll("here"));
    QVERIFY(QDir::current().mkdir("elsewhere"));
    QVERIFY(QDir::setCurrent("elsewhere"));
    std::string bytes;
    // The new folder is empty, so neither reading nor removing may reach the table one level up.
    QCOMPARE(file.ReadLines(bytes, 10), ReadResult::NoFile);
    QCOMPARE(file.Remove(), FileError::NotFound);
    QVERIFY(file.ReplaceAll("there"));
    QVERIFY(QDir::setCurrent(".."));
    QCOMPARE(file.ReadLines(bytes, 10), ReadResult::Read);
    QCOMPARE(bytes, std::string("here"));
    QCOMPARE(ScratchFolder::Read("elsewhere/Tumbler.dat"), std::string("there"));
}

// Deleting a file needs write permission on its folder, not on the file, so an ordinary user is
// stopped by a folder of mode 0555.
void DataFileTest::removeOfReadOnlyFileIsAccessDenied()
{
    ScratchFolder::Write("Tumbler.dat", "x\r\n");
    // Root ignores a read-only folder, but not an immutable file.
    const bool bImmutable = ::geteuid() == 0;
    // Stays open across Remove(), so that the flag can be cleared through the same descriptor
    // afterwards.
    const int fd = ::open("Tumbler.dat", O_RDONLY);
    QVERIFY(fd >= 0);
    int flags = 0;
    bool bProtected;
    if (bImmutable) {
        // The flags are read first and the immutable bit added to them, so the file's other flags
        // survive. A file system without such flags fails here and the test is skipped.
        bProtected = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    } else {
        bProtected = ::chmod(".", 0555) == 0;
    }
    if (!bProtected) {
        ::close(fd);
        QSKIP("cannot make the file undeletable here");
    }

    DataFile file;
    // Kept until the protection is lifted; a check that returned here would leave a file or folder
    // that the cleanup could not delete.
    const FileError cause = file.Remove();

    if (bImmutable) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    } else {
        ::chmod(".", 0755);
    }
    ::close(fd);
    QCOMPARE(cause, FileError::AccessDenied);
    QVERIFY(QFile::exists("Tumbler.dat"));
}

void DataFileTest::errnoCauses_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<FileError>("cause");
    QTest::newRow("ENOENT") << ENOENT << FileError::NotFound;
    QTest::newRow("EACCES") << EACCES << FileError::AccessDenied;
    QTest::newRow("EPERM") << EPERM << FileError::AccessDenied;
    QTest::newRow("EROFS") << EROFS << FileError::AccessDenied;
    // A file in use and a lock held elsewhere share one cause; EWOULDBLOCK is what a non-blocking
    // flock() reports.
    QTest::newRow("EBUSY") << EBUSY << FileError::SharingViolation;
    QTest::newRow("EWOULDBLOCK") << EWOULDBLOCK << FileError::SharingViolation;
    QTest::newRow("EISDIR") << EISDIR << FileError::Generic;
    QTest::newRow("EIO") << EIO << FileError::Generic;
}

void DataFileTest::errnoCauses()
{
    QFETCH(int, error);
    QFETCH(FileError, cause);
    QCOMPARE(DataFile::ErrorFromErrno(error), cause);
}

// Another book's table: its own file in the same folder, made as this one's folder is.
void DataFileTest::anotherTableLiesBesideIt()
{
    // The folder "scores" does not exist yet, so the save below succeeds only if the neighbour
    // takes over the rule that a missing folder is made.
    const DataFile table("scores/Tumbler.dat", DataFile::Folder::MadeWhenMissing);
    const std::unique_ptr<IDataFile> beside = table.Beside("-Farkle");
    // The suffix goes before the extension, and FileName() leaves out the folder.
    QCOMPARE(beside->FileName(), std::string("Tumbler-Farkle.dat"));
    QVERIFY(beside->ReplaceAll("Ann;10500;1;ours\r\n"));
    QVERIFY(QFileInfo::exists("scores/Tumbler-Farkle.dat"));
    QVERIFY(!QFileInfo::exists("scores/Tumbler.dat"));
}

// Runs without a GUI application, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DataFileTest)
#include "DataFileTest.moc"
