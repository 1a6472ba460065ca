/*
 * Runs CSingleInstance on a real lock file and a real Unix socket in a temporary folder. The first
 * instance acquires the lock and listens; a later one on the same folder is refused and asks the
 * first to raise itself, which arrives as raiseRequested with a token and, if a link came along,
 * joinRequested. Some tests write to the socket directly, to send what a later start would not.
 * Signals are awaited with the event loop running, and tests that need another user or a mount are
 * skipped where that is impossible.
 */
#include "FillDisk.h"
#include "GarbageBytes.h"
#include "NoRootOverride.h"
#include "PrivateMount.h"
#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How a start ends. First: Acquire() succeeds and the lock is held. WithoutRule: Acquire()
// succeeds with no lock held, and Problem() names the lock file. Ends: Acquire() fails because a
// running copy holds the lock.
enum class Outcome { First, WithoutRule, Ends };

// Used as both user and group number. The kernel takes bare numbers, so no such account has to
// exist.
constexpr uid_t kNobody = 65534;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// A failed check returns from this helper only, so callers that depend on the file ask
// QTest::currentTestFailed() afterwards.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Leaves kind in the lock's place, path, of a runtime folder in home.
void PutInTheLocksPlace(const QString& kind, const QString& home, const QString& path)
{
    // A kind without a branch here, such as "nothing", leaves the place empty.
    if (kind == "empty") {
        Write(path, {});
    } else if (kind == "garbage") {
        Write(path, GarbageBytes(11));
    } else if (kind == "other host") {
        // Three lines in the layout of a QLockFile: process number, program name and host name.
        Write(path, "1\ntumbler\nsomewhere-else\n");
    } else if (kind == "dangling link") {
        // The target is never created, so the link leads nowhere; the "link" case below does
        // create its target.
        QVERIFY(QFile::link(home + "/gone", path));
    } else if (kind == "link") {
        Write(home + "/elsewhere.lock", {});
        QVERIFY(QFile::link(home + "/elsewhere.lock", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "fifo") {
        // Opening a FIFO for reading or writing alone normally blocks until the other side is
        // opened, so a start that did so here would hang.
        QCOMPARE(::mkfifo(Native(path).constData(), 0600), 0);
    } else if (kind == "foreign") {
        Write(path, {});
        // Giving a file away takes root, which the test checks before it comes here.
        QCOMPARE(::chown(Native(path).constData(), kNobody, kNobody), 0);
    }
}

// The path and its final zero must fit into sun_path, 108 bytes on Linux, as the path is copied
// whole. The zeroed structure supplies the final zero. Tests that fork build the address
// beforehand, so that the child needs no Qt for it.
sockaddr_un SocketAddress(const QString& folder)
{
    const QByteArray path = Native(folder + "/Tumbler.socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// A client of the running copy's socket. Safe in a child after fork.
int Connect(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        // The descriptor is closed on failure, so a caller has to close only what is not -1.
        return -1;
    }
    return fd;
}

// For use in the test's own process; a forked child takes the overload above with a ready address.
int Connect(const QString& folder)
{
    return Connect(SocketAddress(folder));
}

// True once the other end has closed the connection.
bool IsDropped(int fd)
{
    char byte;
    // recv() returns 0 only at the end of the stream. While the connection is open and silent,
    // MSG_DONTWAIT makes it return -1 at once, so the event loop is not held up.
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Runs body in a child process as another user; status is its exit status.
template <typename Body>
void AsAnotherUser(Body body, int& status)
{
    // The child works on a copy of the test's memory, so only its exit status comes back. It
    // leaves through _exit(), which runs no destructors or exit handlers; otherwise it could
    // remove the temporary folder that the parent still uses.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, the right to change the
        // group is gone. Exit status 90 keeps a failure here apart from the results of body.
        if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(90);
        ::_exit(body());
    }
    int waitStatus = 0;
    // The parent's event loop goes on meanwhile: it is what is under test.
    bool bEnded = false; // waitpid() may succeed only once, and QTRY asks again
    QTRY_VERIFY_WITH_TIMEOUT(bEnded || (bEnded = ::waitpid(child, &waitStatus, WNOHANG) == child), 5000);
    // A child ended by a signal has no exit status and gives -1.
    status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

} // namespace

// Lets QTest keep an Outcome in a table column and fetch it again.
Q_DECLARE_METATYPE(Outcome)

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void lockIsTakenUnlessARunningCopyHoldsIt_data();
    void lockIsTakenUnlessARunningCopyHoldsIt();
    void connectionIsHeardOrDropped_data();
    void connectionIsHeardOrDropped();
    void laterStartHandsOverItsToken_data();
    void laterStartHandsOverItsToken();
    void linkIsHandedOverWhenWholeAndWellFormed_data();
    void linkIsHandedOverWhenWholeAndWellFormed();
    void laterStartHandsOverItsLinkWithTheToken();
    void silentConnectionsHoldNothingUp();
    void raiseFromAnotherUserIsIgnored();
    void laterStartSaysNothingToAListenerOfAnotherUser();
};

void SingleInstanceTest::lockIsTakenUnlessARunningCopyHoldsIt_data()
{
    QTest::addColumn<QString>("lock"); // what is in the lock's place
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("nothing") << "nothing" << Outcome::First;
    QTest::newRow("empty file (a copy killed while writing it)") << "empty" << Outcome::First;
    QTest::newRow("garbage") << "garbage" << Outcome::First;
    QTest::newRow("dead pid of another host") << "other host" << Outcome::First;
    // On a full file system an empty file can still be created, and that is enough to hold the
    // lock. Without a free inode, as in the next row, the file cannot even be created.
    QTest::newRow("file system full") << "full" << Outcome::First;
    QTest::newRow("no inodes left") << "no inodes" << Outcome::WithoutRule;
    QTest::newRow("read-only folder") << "read-only" << Outcome::WithoutRule;
    QTest::newRow("dangling link") << "dangling link" << Outcome::WithoutRule;
    QTest::newRow("link to a free lock") << "link" << Outcome::WithoutRule;
    QTest::newRow("folder") << "folder" << Outcome::WithoutRule;
    QTest::newRow("FIFO") << "fifo" << Outcome::WithoutRule;
    QTest::newRow("file of another user") << "foreign" << Outcome::WithoutRule;
    QTest::newRow("held by a running copy") << "running" << Outcome::Ends;
}

void SingleInstanceTest::lockIsTakenUnlessARunningCopyHoldsIt()
{
    QFETCH(QString, lock);
    QFETCH(Outcome, outcome);
    // The runtime folder is a level below home, so that the targets of the links can lie outside
    // it.
    QTemporaryDir home;
    const QString folder = home.filePath("runtime");
    const QString lockPath = folder + "/Tumbler.lock";
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Declared before the instance under test, so the mount and the running copy are still there
    // when that instance is destroyed.
    std::unique_ptr<PrivateMount> mount;
    std::unique_ptr<NoRootOverride> noRoot;
    std::unique_ptr<CSingleInstance> running;
    if (lock == "full" || lock == "no inodes") {
        // The mounted root hides the folder's own permissions, so mode=0700 sets them again. The
        // small size and inode count make it quick to fill.
        mount = std::make_unique<PrivateMount>(folder, "tmpfs", "size=16k,nr_inodes=16,mode=0700");
        if (!mount->IsMounted())
            QSKIP("needs root to mount a small file system");
        QVERIFY(FillUp(folder, lock == "no inodes"));
    } else if (lock == "read-only") {
        // Root may write to a read-only folder regardless of its permissions, so that power has to
        // go first, or the case would test nothing.
        noRoot = std::make_unique<NoRootOverride>();
        if (!noRoot->IsActive())
            QSKIP("root's override of file permissions cannot be lowered here");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (lock == "foreign" && ::geteuid() != 0) {
        QSKIP("needs root to make a file of another user");
    } else if (lock == "running") {
        // The holder lives in this same process, so the lock has to keep out a second instance
        // here as well, not just another process.
        running = std::make_unique<CSingleInstance>(folder);
        QVERIFY(running->Acquire());
    } else {
        PutInTheLocksPlace(lock, home.path(), lockPath);
        // A check that fails in the helper does not end this test by itself.
        if (QTest::currentTestFailed())
            return;
    }

    CSingleInstance instance(folder);
    // The three comparisons together tell the outcomes apart: Acquire() is false for Ends alone,
    // the lock is held for First alone, and the problem names the lock file for WithoutRule alone.
    QCOMPARE(instance.Acquire(), outcome != Outcome::Ends);
    QCOMPARE(instance.HoldsLock(), outcome == Outcome::First);
    QCOMPARE(instance.Problem().contains(lockPath), outcome == Outcome::WithoutRule);
    noRoot.reset();
    if (outcome == Outcome::First) {
        // Holding the lock must also have an effect: even when it was taken over an empty or
        // garbage file, the next start is refused.
        CSingleInstance later(folder);
        QVERIFY(!later.Acquire());
    }
    if (outcome == Outcome::Ends) {
        // The request goes over the socket, so the signal comes only when the event loop runs,
        // which QTRY_COMPARE sees to.
        QSignalSpy raised(running.get(), &CSingleInstance::raiseRequested);
        QVERIFY(instance.AskFirstToRaise());
        QTRY_COMPARE(raised.count(), 1);
    }
}

void SingleInstanceTest::connectionIsHeardOrDropped_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // written 300 ms apart, then the writing side is closed
    QTest::addColumn<int>("raises");
    QTest::addColumn<QString>("token");
    QTest::newRow("request") << QByteArrayList{"raise\n"} << 1 << "";
    QTest::newRow("request in two pieces") << QByteArrayList{"rai", "se\n"} << 1 << "";
    // One connection counts as one request, however often it repeats the word.
    QTest::newRow("request and more") << QByteArrayList{"raise\nraise\nraise\n"} << 1 << "";
    QTest::newRow("other words") << QByteArrayList{"hello\n"} << 0 << "";
    // A line counts only with its line end, since without it nobody can tell whether more was to
    // come.
    QTest::newRow("request without its line end") << QByteArrayList{"raise"} << 0 << "";
    QTest::newRow("part of it") << QByteArrayList{"rai"} << 0 << "";
    QTest::newRow("request with a token")
        << QByteArrayList{"raise\ntoken kwin-7f3a;host_TIME42\n"} << 1 << "kwin-7f3a;host_TIME42";
    // The token runs to the end of its line, blanks included: the pieces join to "token a b",
    // which gives "a b".
    QTest::newRow("token in pieces") << QByteArrayList{"raise\ntok", "en a b\n"} << 1 << "a b";
    // From here on the token is unusable in some way. The raise still happens, with an empty
    // token.
    QTest::newRow("token without its line end") << QByteArrayList{"raise\ntoken abc"} << 1 << "";
    QTest::newRow("empty token") << QByteArrayList{"raise\ntoken \n"} << 1 << "";
    QTest::newRow("token with a control character") << QByteArrayList{"raise\ntoken a\tb\n"} << 1 << "";
    // One character above the limit: 1025 is refused, while the 1024 of the next row pass whole.
    QTest::newRow("token too long") << QByteArrayList{"raise\ntoken " + QByteArray(1025, 'x') + "\n"} << 1 << "";
    QTest::newRow("token of the longest kind")
        << QByteArrayList{"raise\ntoken " + QByteArray(1024, 'x') + "\n"} << 1 << QString(1024, 'x');
}

void SingleInstanceTest::connectionIsHeardOrDropped()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(int, raises);
    QFETCH(QString, token);
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    const int fd = Connect(folder.path());
    QVERIFY(fd >= 0);
    for (const QByteArray& piece : pieces) {
        // Comparing addresses picks out the first piece, which goes without a wait. Before the
        // others, qWait() runs the event loop, so the listener can read the pieces separately.
        if (&piece != &pieces.first())
            QTest::qWait(300);
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; SIGPIPE would
        // end the test program.
        QCOMPARE(::send(fd, piece.constData(), std::size_t(piece.size()), MSG_NOSIGNAL), ssize_t(piece.size()));
    }
    ::shutdown(fd, SHUT_WR);
    // Waiting for the drop comes before counting: in the rows that expect no raise, a count of 0
    // means something only once the connection has been dealt with.
    QTRY_VERIFY_WITH_TIMEOUT(IsDropped(fd), 3000);
    ::close(fd);
    QCOMPARE(raised.count(), raises);
    if (raises)
        QCOMPARE(raised.first().first().toString(), token);
}

void SingleInstanceTest::laterStartHandsOverItsToken_data()
{
    // Given as raw bytes, as they would come from the environment, and received as text decoded
    // from UTF-8.
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("received");
    QTest::newRow("none") << QByteArray() << "";
    QTest::newRow("activation token") << QByteArray("0f8e5c7a-3b1d-4c2e") << "0f8e5c7a-3b1d-4c2e";
    QTest::newRow("start-up id") << QByteArray("host;1234;0;tumbler_TIME987") << "host;1234;0;tumbler_TIME987";
    QTest::newRow("UTF-8") << QByteArray("jeton-\xc3\xa9t\xc3\xa9") << QString::fromUtf8("jeton-\xc3\xa9t\xc3\xa9");
    // Would break the line it goes on: the raise goes without it.
    QTest::newRow("line break") << QByteArray("abc\nraise") << "";
    // One byte over the 1024 that a token may have; it is left out and the raise goes alone.
    QTest::newRow("too long") << QByteArray(1025, 'x') << "";
}

void SingleInstanceTest::laterStartHandsOverItsToken()
{
    QFETCH(QByteArray, given);
    QFETCH(QString, received);
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    CSingleInstance second(folder.path());
    // The refused Acquire() is what makes this a later start; the same object then sends the
    // request.
    QVERIFY(!second.Acquire());
    QVERIFY(second.AskFirstToRaise(given));
    // The later start closes at once, so the raise need not wait for more.
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 500);
    QCOMPARE(raised.first().first().toString(), received);
}

void SingleInstanceTest::linkIsHandedOverWhenWholeAndWellFormed_data()
{
    QTest::addColumn<QByteArray>("request"); // written at once, then the writing side is closed
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("link"); // empty: no link handed over
    // An IPv6 host in brackets brings extra colons, so the port has to be found after the closing
    // bracket.
    const QByteArray link = "tumbler://[::1]:4711/q7-Zx_9";
    QTest::newRow("link") << "raise\nlink " + link + "\n"
                          << "" << QString(link);
    QTest::newRow("token, then link") << "raise\ntoken t1\nlink " + link + "\n"
                                      << "t1" << QString(link);
    // Token and link may come in either order, with the same result as in the row before.
    QTest::newRow("link, then token") << "raise\nlink " + link + "\ntoken t1\n"
                                      << "t1" << QString(link);
    // As with a token, a link cut off before its line end is not used, but the raise is.
    QTest::newRow("link without its line end") << "raise\nlink " + link << ""
                                               << "";
    // Port 99999 is above 65535, the highest there is.
    QTest::newRow("malformed link") << QByteArray("raise\nlink tumbler://h:99999/s\n") << ""
                                    << "";
    QTest::newRow("other scheme") << QByteArray("raise\nlink https://h:80/s\n") << ""
                                  << "";
    QTest::newRow("link beyond the longest") << "raise\nlink " + QByteArray(5000, 'x') + "\n"
                                             << ""
                                             << "";
    // The first link wins; a further one neither replaces it nor gives a second signal.
    QTest::newRow("second link ignored") << "raise\nlink " + link + "\nlink tumbler://other:1/s\n"
                                         << "" << QString(link);
}

void SingleInstanceTest::linkIsHandedOverWhenWholeAndWellFormed()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, token);
    QFETCH(QString, link);
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    QSignalSpy joined(&first, &CSingleInstance::joinRequested);
    const int fd = Connect(folder.path());
    QVERIFY(fd >= 0);
    // Beyond what is read, the rest of the write may find the other end gone.
    ::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    // All rows expect one raise, even those with an unusable link, so this is the signal to wait
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 2000);
    ::close(fd);
    QCOMPARE(raised.first().first().toString(), token);
    // Checked with no further wait: the link must have been handed over by the time the raise is
    // seen.
    QCOMPARE(joined.count(), link.isEmpty() ? 0 : 1);
    if (!link.isEmpty())
        QCOMPARE(joined.first().first().toString(), link);
}

void SingleInstanceTest::laterStartHandsOverItsLinkWithTheToken()
{
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    QSignalSpy joined(&first, &CSingleInstance::joinRequested);
    CSingleInstance second(folder.path());
    QVERIFY(!second.Acquire());
    // The token comes first and the link second; the first instance reports them through two
    // separate signals.
    QVERIFY(second.AskFirstToRaise("tok-1", "tumbler://10.0.0.7:4711/abc"));
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 500);
    QCOMPARE(raised.first().first().toString(), QString("tok-1"));
    QCOMPARE(joined.count(), 1);
    QCOMPARE(joined.first().first().toString(), QString("tumbler://10.0.0.7:4711/abc"));
    // A malformed link is not sent at all: the raise goes alone.
    QVERIFY(second.AskFirstToRaise("tok-2", "tumbler://10.0.0.7:4711/a\nraise"));
    // The line break would have put a second "raise" on a line of its own. The count goes from 1
    // to 2, for this request alone, and the count of links stays at 1.
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 2, 500);
    QCOMPARE(joined.count(), 1);
}

// Connections that say nothing neither hold up a later start's request nor
// stop the event loop, and each is dropped after a second.
void SingleInstanceTest::silentConnectionsHoldNothingUp()
{
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    std::vector<int> silent;
    for (int i = 0; i < 8; ++i) {
        // connect() on a Unix socket returns as soon as the listener's queue takes the connection,
        // so these succeed before the first instance has run its event loop.
        silent.push_back(Connect(folder.path()));
        QVERIFY(silent.back() >= 0);
    }

    // The clock and the ticker measure how long the event loop stands still. A tick is due every
    // 10 ms; if something blocked this thread for 300 ms, the next tick would record a gap of at
    // least that.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticker.start(10);
    // Gives the first instance time to accept the silent connections before the real request
    // comes.
    QTest::qWait(50);

    CSingleInstance second(folder.path());
    QVERIFY(!second.Acquire());
    QVERIFY(second.AskFirstToRaise());
    // The limit of 300 ms is well below the second after which silent connections are dropped, so
    // the request cannot have waited for them to go.
    QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 300);
    for (const int fd : silent)
        QTRY_VERIFY_WITH_TIMEOUT(IsDropped(fd), 3000);
    for (const int fd : silent)
        ::close(fd);
    // The time that AskFirstToRaise() blocks this thread counts towards the gap too, as both
    // instances share one event loop.
    QVERIFY2(longestGap < 250, QByteArray::number(longestGap).constData());
}

void SingleInstanceTest::raiseFromAnotherUserIsIgnored()
{
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    // Opened to everyone after the start, as a careless set-up might.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ExeGroup | QFile::ExeOther));
    // Connecting takes write permission on the socket and search permission on the folder. With
    // both granted, file permissions no longer stop the other user, and the request has to be
    // refused for who sent it.
    QCOMPARE(::chmod(Native(folder.filePath("Tumbler.socket")).constData(), 0777), 0);

    // Built before the fork, so that the child only makes system calls.
    const sockaddr_un address = SocketAddress(folder.path());
    int status = -1;
    AsAnotherUser(
        [&] {
            // The exit status tells how far the child came: 1 when it could not connect, 2 when it
            // could not send, 0 when the request went out.
            const int fd = Connect(address);
            if (fd < 0)
                return 1;
            if (::send(fd, "raise\n", 6, MSG_NOSIGNAL) != 6)
                return 2;
            // Keeps the child and its end of the connection alive while the first instance deals
            // with the request. A closed connection ends the poll too.
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, 3000); // until it is dropped
            return 0;
        },
        status);
    if (status == 1)
        QSKIP("another user cannot reach the temporary folder here");
    QCOMPARE(status, 0);
    // Leaves time for a late signal, which would otherwise be missed by the count.
    QTest::qWait(100);
    QCOMPARE(raised.count(), 0);

    // Counter-check: the same request from the test's own user does raise, so the silence before
    // was a refusal and not a listener that had stopped working.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    CSingleInstance second(folder.path());
    QVERIFY(second.AskFirstToRaise());
    QTRY_COMPARE(raised.count(), 1);
}

void SingleInstanceTest::laterStartSaysNothingToAListenerOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    QTemporaryDir folder;
    const sockaddr_un address = SocketAddress(folder.path());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Bound by root, so the socket file exists before the child gives up its rights; only
    // listening is left to the other user.
    QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // The pipe carries two single letters from the child: L once it is listening, then what it
    // heard.
    int heard[2];
    QCOMPARE(::pipe(heard), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Listens as another user: that user's credentials are what a client sees.
        if (::setresuid(kNobody, kNobody, kNobody) != 0 || ::listen(listener, 1) != 0)
            ::_exit(90);
        (void)!::write(heard[1], "L", 1);
        pollfd wait{listener, POLLIN, 0};
        // The second letter is T when nobody connected within five seconds, R when bytes arrived,
        // and N when the connection was closed without any.
        char reply = 'T'; // timed out: nobody connected
        if (::poll(&wait, 1, 5000) == 1) {
            const int fd = ::accept(listener, nullptr, nullptr);
            char bytes[8];
            reply = ::recv(fd, bytes, sizeof bytes, 0) > 0 ? 'R' : 'N';
        }
        (void)!::write(heard[1], &reply, 1);
        ::_exit(0);
    }
    ::close(listener);
    char state = 0;
    // Blocks until the child is listening; a connection attempt made earlier would be refused, and
    // the test would prove nothing.
    QCOMPARE(::read(heard[0], &state, 1), ssize_t(1));
    QCOMPARE(state, 'L');

    CSingleInstance second(folder.path());
    // No lock is involved here: the request fails because the listener belongs to another user.
    QVERIFY(!second.AskFirstToRaise());
    // A blocking read will do, as the child needs nothing from this process's event loop to give
    // its answer.
    QCOMPARE(::read(heard[0], &state, 1), ssize_t(1));
    ::waitpid(child, nullptr, 0);
    ::close(heard[0]);
    ::close(heard[1]);
    // N and not T matters: the later start did connect, and then held back even the raise line.
    QCOMPARE(state, 'N'); // connected, and heard nothing
}

// Sockets, timers and signals need an event loop but no windows, so a core application is enough
// and no display is required.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
