// Copies starting and ending all at once: several processes take and let go of
// the single-instance lock thousands of times, and a counter they share marks
// any moment at which two of them hold it. A start that opened the file just
// before its holder removed it gets the lock on a file no longer named; only
// the check that the name still leads to the file held keeps it from counting.
#include "InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kProcesses = 6;
constexpr int kTakesEach = 1000;
constexpr int kRoundsEach = 200000;                    // tries, taken or not
constexpr auto kLongestRun = std::chrono::seconds(10); // each process stops then, done or not

// What the processes share, in memory mapped before they are forked.
struct Shared
{
    std::atomic<int> nHolders{0};
    std::atomic<int> nTwoHolders{0};
    std::atomic<int> nTaken{0};
    std::atomic<int> nHeldByAnother{0};
    std::atomic<int> nFailed{0};
    char firstProblem[256] = {}; // written by the first process to fail
};

// One start after another, as fast as they come; exits with the process.
[[noreturn]] void StartAndEnd(Shared& shared, const QString& folder)
{
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        ::_exit(2);
    const auto stop = std::chrono::steady_clock::now() + kLongestRun;
    int nTaken = 0;
    for (int round = 0; round < kRoundsEach && nTaken < kTakesEach && std::chrono::steady_clock::now() < stop;
         ++round) {
        CInstanceLock lock;
        switch (lock.Take(folderFd, folder)) {
        case CInstanceLock::Result::Taken:
            ++nTaken;
            shared.nTaken.fetch_add(1);
            if (shared.nHolders.fetch_add(1) != 0)
                shared.nTwoHolders.fetch_add(1);
            ::sched_yield(); // holds it a moment, as a running copy does
            shared.nHolders.fetch_sub(1);
            break;
        case CInstanceLock::Result::HeldByAnother:
            shared.nHeldByAnother.fetch_add(1);
            break;
        case CInstanceLock::Result::Failed:
            if (shared.nFailed.fetch_add(1) == 0)
                std::strncpy(shared.firstProblem, lock.Problem().toLocal8Bit().constData(),
                             sizeof shared.firstProblem - 1);
            break;
        }
    }
    ::_exit(0);
}

} // namespace

class InstanceLockStressTest : public QObject
{
    Q_OBJECT

private slots:
    void neverTwoHoldersAtOnce();
};

void InstanceLockStressTest::neverTwoHoldersAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(memory != MAP_FAILED);
    Shared* shared = new (memory) Shared;

    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t child = ::fork();
        if (child == 0)
            StartAndEnd(*shared, folder.path());
        QVERIFY(child > 0);
        children.push_back(child);
    }
    // Each stops by itself; one that hangs all the same is ended past its time.
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun + std::chrono::seconds(5);
    int nClean = 0;
    for (const pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            QTest::qSleep(10);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            ++nClean;
    }
    const int nTaken = shared->nTaken, nHeld = shared->nHeldByAnother, nFailed = shared->nFailed;
    const int nTwoHolders = shared->nTwoHolders;
    const QByteArray firstProblem(shared->firstProblem);
    ::munmap(memory, sizeof(Shared));

    QCOMPARE(nClean, kProcesses);
    qInfo("%d taken, %d held by another, %d failed, %d taken while held", nTaken, nHeld, nFailed, nTwoHolders);
    QCOMPARE(nTwoHolders, 0);
    QVERIFY2(nFailed == 0, firstProblem.constData());
    // The starts did meet: some found it held, and many took it in turn.
    QVERIFY(nHeld > 0);
    QVERIFY(nTaken >= 1000);
    QVERIFY(!QFile::exists(folder.filePath(QLatin1String(CInstanceLock::kName))));
}

QTEST_GUILESS_MAIN(InstanceLockStressTest)
#include "InstanceLockStressTest.moc"
