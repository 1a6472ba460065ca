#include "ArtCache.h"
#include "GameApp.h"
#include "GameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"
#include "SingleInstance.h"
#include "SvgLibrary.h"

#include <QDir>
#include <QWidget>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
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

    bool bDrawsAPicture = false;

protected:
    void RunGameWindow() override
    {
        steps << "game";
        if (bDrawsAPicture)
            CSvgLibrary::Instance().Drawing(QStringLiteral(":/res/brain.svg"), QSize(8, 8));
    }
};

// A home for real runs of the program: its own settings (no startup screen),
// runtime folder and working directory.
class ProgramHome
{
public:
    ProgramHome()
    {
        QDir(m_home.path()).mkpath("config/Corvane");
        QDir(m_home.path()).mkpath("runtime");
        QFile::setPermissions(Path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile ini(Path("config/Corvane/Tumbler.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[General]\nShowStartupScreen=0\n");
    }

    QString Path(const QString& name) const { return m_home.filePath(name); }

    void Start(QProcess& program) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_RUNTIME_DIR", Path("runtime"));
        env.insert("XDG_CACHE_HOME", Path("cache"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_home.path());
        program.start(TUMBLER_PATH, {});
    }

    // True once a running copy answers on the socket.
    bool IsListening() const
    {
        const QByteArray path = QFile::encodeName(Path("runtime/Tumbler.socket"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bConnected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bConnected;
    }

private:
    QTemporaryDir m_home;
};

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
    void windowIconFollowsTheFirstPaint();
    void gameWindowPaintsOnTheGuiThreadAlone();
    void startupScreenFollowsTheSetting_data();
    void startupScreenFollowsTheSetting();
    void artDrawnInARunIsThereForTheNext();
    void laterStartAsksTheFirstToRaise();
    void lockOfAKilledCopyDoesNotBlock();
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
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// The raster engine hands long runs of spans (a line stroked pixel by pixel, a
// picture drawn around a hole) to worker threads and waits for them; threads
// that wake late on a busy machine hold up the first frame.
void GameAppTest::gameWindowPaintsOnTheGuiThreadAlone()
{
    QThreadPool::globalInstance()->waitForDone();
    const int nThreads = ThreadCount();
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    CGameDlg dlg(seeds, profile, scores);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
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
    QTest::newRow("missing shows it") << "" << QStringList{"about", "game"};
    QTest::newRow("unreadable shows it") << "zero" << QStringList{"about", "game"};
}

void GameAppTest::startupScreenFollowsTheSetting()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, steps);
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, config.filePath("system"));
    if (!stored.isEmpty()) {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvane", "Tumbler");
        settings.setValue("ShowStartupScreen", stored);
    }
    m_app.steps.clear();
    QCOMPARE(m_app.InitInstance(), false);
    QCOMPARE(m_app.steps, steps);
}

void GameAppTest::artDrawnInARunIsThereForTheNext()
{
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art-cache");
    QVERIFY(file.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Corvane/Tumbler/")));
    QFile::remove(file);
    m_app.bDrawsAPicture = true;
    QCOMPARE(m_app.InitInstance(), false);
    m_app.bDrawsAPicture = false;
    CArtCache::Instance().Open(file);
    QVERIFY(!CArtCache::Instance().Find(QStringLiteral(":/res/brain.svg"), QSize(8, 8)).isNull());
    CArtCache::Instance().Close();
}

void GameAppTest::laterStartAsksTheFirstToRaise()
{
    QTemporaryDir folder;
    CSingleInstance first(folder.path());
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

    CSingleInstance second(folder.path());
    QVERIFY(!second.Acquire());
    QVERIFY(second.AskFirstToRaise());
    QTRY_COMPARE(raised.count(), 1);
}

void GameAppTest::lockOfAKilledCopyDoesNotBlock()
{
    QTemporaryDir folder;
    const QString lockPath = CSingleInstance(folder.path()).LockPath();
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        lock.tryLock(0);
        for (;;)
            pause();
    }
    QTRY_VERIFY(QFile::exists(lockPath));
    QVERIFY(!CSingleInstance(folder.path()).Acquire());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    CSingleInstance next(folder.path());
    QVERIFY(next.Acquire());
}

void GameAppTest::secondProgramEndsAndLeavesTheFirstRunning()
{
    ProgramHome home;
    QProcess first, second;
    home.Start(first);
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);

    home.Start(second);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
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
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.lock")));
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.socket")));
    QVERIFY(!home.IsListening());

    // The next start takes over the lock and the socket instead of ending as a second copy.
    QProcess next, later;
    home.Start(next);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    home.Start(later);
    QVERIFY(later.waitForFinished(10000));
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);

    next.kill();
    next.waitForFinished();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", scratch.filePath("cache").toLocal8Bit());
    RecordingApp app(argc, argv);
    GameAppTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "GameAppTest.moc"
