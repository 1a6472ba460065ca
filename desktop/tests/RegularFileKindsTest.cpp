// A FIFO or a device at the name of one of the program's own files, or a link to one,
// is judged by its name and never opened: opening a FIFO can wait for a writer, and
// opening a device talks to its driver.
#include "FileKinds.h"
#include "FileLock.h"
#include "OpenWatch.h"
#include "RegularFile.h"
#include "ScratchFolder.h"

#include <QObject>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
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
    AddNodeRows();
}

void RegularFileKindsTest::nodesAreNeverOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, bThroughLink);
    const char* node = bThroughLink ? "node" : "file";
    constexpr unsigned int kZero = 5;
    if (kind == "FIFO")
        QVERIFY(MakeNode(node, kind, kZero));
    else if (!MakeNode(node, kind, kZero))
        QSKIP("making a device needs root");
    if (bThroughLink) {
        QVERIFY(::symlink(node, "file") == 0);
        QVERIFY(::symlink(node, "file.lock") == 0);
    } else {
        QVERIFY(MakeNode("file.lock", kind, kZero));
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
