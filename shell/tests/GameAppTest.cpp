/*
 * Tests how the program starts: the window icon, the threads used in painting, the startup screen
 * setting, the art cache, and the rule that a second copy gives way to the first. The tests share
 * one application object made in main, which notes its start-up steps instead of opening windows.
 * The single-copy rule is tried both with objects inside this process and with real program
 * processes. main points the runtime and cache folders at a scratch folder before anything else
 * runs.
 */
#include "ArtCache.h"
#include "GameApp.h"
#include "GameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ProgramHome.h"
#include "ScriptedSeeds.h"
#include "SingleInstance.h"
#include "SvgLibrary.h"

#include <QDir>
#include <QWidget>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Records the start-up steps instead of opening windows.
class RecordingApp : public CGameApp
{
public:
    using CGameApp::CGameApp;
    void ShowAboutBox() override { steps << "about"; }
    QStringList steps;

    // Set for the length of one run by the art test, so that the run has a picture to leave in the
    // cache.
    bool bDrawsAPicture = false;

protected:
    void RunGameWindow() override
    {
        steps << "game";
        if (bDrawsAPicture)
            CSvgLibrary::Instance().Drawing(QStringLiteral(":/res/brain.svg"), QSize(8, 8));
    }
};

// Linux shows one folder per thread of the process under /proc/self/task, so this counts every
// thread, whether or not Qt started it.
int ThreadCount()
{
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class GameAppTest : public QObject
{
    Q_OBJECT

public:
    explicit GameAppTest(RecordingApp& app) : m_app(app) {}

private slots:
    // Must stay the first slot: Qt Test runs slots in the order they are declared, and this one
    // needs the application icon to be still unset.
    void windowIconFollowsTheFirstPaint();
    void gameWindowPaintsOnTheGuiThreadAlone();
    void startupScreenFollowsTheSetting_data();
    void startupScreenFollowsTheSetting();
    void artDrawnInARunIsThereForTheNext();
    void laterStartAsksTheFirstToRaise_data();
    void laterStartAsksTheFirstToRaise();
    void lockOfAKilledCopyDoesNotBlock();
    void secondProgramEndsAndLeavesTheFirstRunning_data();
    void secondProgramEndsAndLeavesTheFirstRunning();
    void programKilledByTheSystemDoesNotBlockTheNext();

private:
    RecordingApp& m_app;
};

void GameAppTest::windowIconFollowsTheFirstPaint()
{
    QVERIFY(QApplication::windowIcon().isNull());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The icon arrives some time after the window is exposed, so the test keeps the event loop
    // turning until it is there.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // Equal cache keys mean the window uses the application's icon and not one of its own.
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// The raster engine hands long runs of spans (a line stroked pixel by pixel, a
// picture drawn around a hole) to worker threads and waits for them; threads
// that wake late on a busy machine hold up the first frame.
void GameAppTest::gameWindowPaintsOnTheGuiThreadAlone()
{
    // Also makes the pool's idle threads exit. Otherwise a thread left from earlier could do the
    // painting unnoticed, or expire midway and change the count.
    QThreadPool::globalInstance()->waitForDone();
    const int nThreads = ThreadCount();
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    CGameDlg dlg(seeds, profile, scores);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // repaint() paints before it returns, unlike update(), so a worker thread started by the
    // painting already exists when the threads are counted.
    dlg.repaint();
    QCOMPARE(ThreadCount(), nThreads);
}

void GameAppTest::startupScreenFollowsTheSetting_data()
{
    QTest::addColumn<QString>("stored"); // empty: no value
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("0 skips it") << "0" << QStringList{"game"};
    QTest::newRow("1 shows it") << "1" << QStringList{"about", "game"};
    QTest::newRow("-1 shows it") << "-1" << QStringList{"about", "game"};
    // The empty string means that startupScreenFollowsTheSetting stores nothing at all, so the
    // default decides.
    QTest::newRow("missing shows it") << "" << QStringList{"about", "game"};
    QTest::newRow("unreadable shows it") << "zero" << QStringList{"about", "game"};
}

void GameAppTest::startupScreenFollowsTheSetting()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, steps);
    QTemporaryDir config;
    // Both scopes are moved into a fresh folder, so neither the settings of whoever runs the test
    // nor a machine-wide file can decide the outcome.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, config.filePath("system"));
    if (!stored.isEmpty()) {
        // The object's end at the closing brace writes the value to the file, before InitInstance
        // comes to read it.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvane", "Tumbler");
        settings.setValue("ShowStartupScreen", stored);
    }
    // The application object is shared, so steps noted in earlier rows have to go first.
    m_app.steps.clear();
    // False is no sign of failure here: the game window has been run inside the call, as the
    // recorded steps show.
    QCOMPARE(m_app.InitInstance(), false);
    QCOMPARE(m_app.steps, steps);
}

void GameAppTest::artDrawnInARunIsThereForTheNext()
{
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art-cache");
    // Guards the removal that follows: unless the file lies in the scratch cache folder set up by
    // main, the test ends before deleting anything.
    QVERIFY(file.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Corvane/Tumbler/")));
    QFile::remove(file);
    m_app.bDrawsAPicture = true;
    QCOMPARE(m_app.InitInstance(), false);
    m_app.bDrawsAPicture = false;
    // Opens the file as a later run would. The lookup names the same picture and size that
    // RunGameWindow drew.
    CArtCache::Instance().Open(file);
    QVERIFY(!CArtCache::Instance().Find(QStringLiteral(":/res/brain.svg"), QSize(8, 8)).isNull());
    CArtCache::Instance().Close();
}

void GameAppTest::laterStartAsksTheFirstToRaise_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("short path") << QString();
    // Longer than a socket address holds.
    QTest::newRow("path of 200 bytes and more") << QString(100, 'a') + '/' + QString(100, 'b');
}

void GameAppTest::laterStartAsksTheFirstToRaise()
{
    QFETCH(QString, subfolder);
    QTemporaryDir home;
    const QString folder = home.filePath(subfolder);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    CSingleInstance first(folder);
    QVERIFY(first.Acquire());
    QCOMPARE(first.Problem(), QString());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

    // A second object in the same process plays the later copy; it is turned away because the
    // first object holds the lock.
    CSingleInstance second(folder);
    QVERIFY(!second.Acquire());
    QVERIFY(second.AskFirstToRaise());
    // The signal comes from the event loop, which this macro runs while it waits; a plain
    // comparison would be made too early.
    QTRY_COMPARE(raised.count(), 1);
}

void GameAppTest::lockOfAKilledCopyDoesNotBlock()
{
    QTemporaryDir folder;
    // This temporary object only supplies the path. It takes no lock, since Acquire is not called
    // on it.
    const QString lockPath = CSingleInstance(folder.path()).LockPath();
    // The child takes the lock and sleeps until it is killed, so the destructor of its QLockFile
    // never runs and the lock file stays behind.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        lock.tryLock(0);
        for (;;)
            pause();
    }
    QTRY_VERIFY(QFile::exists(lockPath));
    // While the child lives its lock must hold, which shows that the later success is due to its
    // death.
    QVERIFY(!CSingleInstance(folder.path()).Acquire());
    kill(child, SIGKILL);
    // Until it is waited for, a killed child remains as a zombie whose process id still exists, so
    // the lock's holder could still seem alive.
    waitpid(child, nullptr, 0);

    CSingleInstance next(folder.path());
    QVERIFY(next.Acquire());
}

void GameAppTest::secondProgramEndsAndLeavesTheFirstRunning_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::newRow("usual runtime folder") << QStringLiteral("runtime");
    // The two folder names alone take 60 + 1 + 60 = 121 characters, more than the 108 bytes of a
    // Linux socket address.
    QTest::newRow("runtime path too long for a socket address")
        << QStringLiteral("runtime/") + QString(60, 'r') + '/' + QString(60, 'r');
}

void GameAppTest::secondProgramEndsAndLeavesTheFirstRunning()
{
    QFETCH(QString, runtime);
    ProgramHome home(runtime);
    QProcess first, second;
    home.Start(first);
    QVERIFY(first.waitForStarted());
    // The second program may start only once the first is listening; otherwise the two would race
    // for the lock and either could win.
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);

    home.Start(second);
    QVERIFY(second.waitForFinished(10000));
    // An exit code means something only after a normal exit, so this is checked before it.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // It says so when the first could not be reached.
    QCOMPARE(second.readAllStandardError(), QByteArray());
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

void GameAppTest::programKilledByTheSystemDoesNotBlockTheNext()
{
    ProgramHome home;
    QProcess killed;
    home.Start(killed);
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished());
    // SIGKILL lets no destructor run, so both files must still be there, although nothing listens
    // on the socket any more.
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.lock")));
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.socket")));
    QVERIFY(!home.IsListening());

    // The next start takes over the lock and the socket instead of ending as a second copy.
    QProcess next, later;
    home.Start(next);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    // One more start proves that the new copy really holds the lock: it has to end with code 0
    // while the other runs on.
    home.Start(later);
    QVERIFY(later.waitForFinished(10000));
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);

    next.kill();
    next.waitForFinished();
}

int main(int argc, char** argv)
{
    // The environment has to be complete before the application object exists, because Qt picks
    // its platform plugin during construction. "offscreen" lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    // Qt expects a runtime folder to be open to its owner alone.
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", scratch.filePath("cache").toLocal8Bit());
    // Declared after the scratch folder and so destroyed before it: the folder is still there
    // while the application shuts down.
    RecordingApp app(argc, argv);
    GameAppTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "GameAppTest.moc"
