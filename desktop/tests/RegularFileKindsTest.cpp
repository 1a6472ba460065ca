// A FIFO or a device at the name of one of the program's own files, or a link to one,
// is judged by its name and never opened: opening a FIFO can wait for a writer, and
// opening a device talks to its driver.
#include "FileLock.h"
#include "OpenWatch.h"
#include "RegularFile.h"
#include "ScratchFolder.h"

#include <QObject>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class RegularFileKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void nodesAreNeverOpened_data();
    void nodesAreNeverOpened();

private:
    ScratchFolder m_scratch;
};

void RegularFileKindsTest::nodesAreNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bThroughLink");

    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("link to a FIFO") << "FIFO" << true;
    QTest::newRow("character device") << "device" << false;
    QTest::newRow("link to a character device") << "device" << true;
}

void RegularFileKindsTest::nodesAreNeverOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, bThroughLink);
    const char* node = bThroughLink ? "node" : "file";
    if (kind == "FIFO") {
        QVERIFY(::mkfifo(node, 0666) == 0);
    } else if (::mknod(node, S_IFCHR | 0666, makedev(1, 5)) != 0) { // what /dev/zero is
        QSKIP("making a device needs root");
    }
    if (bThroughLink) {
        QVERIFY(::symlink(node, "file") == 0);
        QVERIFY(::symlink(node, "file.lock") == 0);
    } else {
        QVERIFY(kind == "FIFO" ? ::mkfifo("file.lock", 0666) == 0
                               : ::mknod("file.lock", S_IFCHR | 0666, makedev(1, 5)) == 0);
    }
    OpenWatch watchFile(node);
    OpenWatch watchLock(bThroughLink ? node : "file.lock");
    QVERIFY(watchFile.IsWatching() && watchLock.IsWatching());

    QByteArray bytes;
    QCOMPARE(RegularFile::Read("file", 1024, bytes), RegularFile::ReadResult::Refused);
    QVERIFY(!RegularFile::Replace("file", "new"));
    QVERIFY(!CFileLock("file.lock", 0).IsHeld());
    const bool bOpened = watchFile.WasOpened() || watchLock.WasOpened();

    QVERIFY(bytes.isEmpty());
    // The watch must see an open for its silence to mean anything.
    const int fd = ::open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    if (!watchFile.WasOpened())
        QSKIP("opening this node is not reported here");
    QVERIFY2(!bOpened, "the node was opened");
}

QTEST_GUILESS_MAIN(RegularFileKindsTest)
#include "RegularFileKindsTest.moc"
