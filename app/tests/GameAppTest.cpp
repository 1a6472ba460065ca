/*
 * Tests how the program starts, shares its place with later starts, and ends. Some tests run
 * InitInstance in this process on a RecordingApp, whose game window can be left out, replaced or
 * real; others start the real program in a ProgramHome, wait until it listens on its socket, and
 * then judge it by its exit code, its standard error and the files it leaves. One application
 * object serves the whole run, so a test that changes its switches has to put them back. The main
 * function points the runtime and cache folders at a scratch folder before that object is made.
 */
#include "ArtCache.h"
#include "GameApp.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ProgramHome.h"
#include "ScriptedSeeds.h"
#include "SingleInstance.h"
#include "SvgLibrary.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>
#include <functional>
#include <sys/stat.h>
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

    // These switches stay as they are from one InitInstance to the next, so the test that sets one
    // resets it afterwards.
    bool bDrawsAPicture = false;
    bool bRealGameWindow = false;
    std::function<void()> gameWindow; // stands in for the game window when set
    QStringList commandLine{QStringLiteral("tumbler")};

protected:
    // The process's real arguments are those of Qt Test; the application is given this list
    // instead, so a test's name or option is not taken for a game link.
    QStringList CommandLine() const override { return commandLine; }
    // Notes the step first, whichever way it goes on. The real window excludes the other two
    // choices; with none set, the window counts as closed at once and InitInstance goes on to its
    // end.
    void RunGameWindow() override
    {
        steps << "game";
        if (bRealGameWindow) {
            CGameApp::RunGameWindow();
            return;
        }
        if (bDrawsAPicture)
            Services().library.Drawing(QStringLiteral(":/res/brain.svg"), QSize(8, 8));
        if (gameWindow)
            gameWindow();
    }
};

// For a game run in this process: two computer seats and no startup screen in settings
// of a scratch folder, which is the start folder and holds the data folder until it goes.
class ComputersAtHome
{
public:
    // The members have saved the old folder and variable before this body changes them. The
    // settings object is destroyed as the body ends, which writes the file before an application
    // reads it.
    ComputersAtHome()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.filePath("system"));
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvane", "Tumbler");
        settings.setValue("ShowStartupScreen", 0);
        settings.setValue("Player1Data", "Dora;COMPUTER;DARING");
        settings.setValue("Player2Data", "Cato;COMPUTER;CAUTIOUS");
        QDir::setCurrent(m_dir.path());
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    }
    // Runs before m_dir is destroyed, so the process has left the folder by the time it is
    // deleted. A variable that was unset comes back empty, which the XDG rules treat alike.
    ~ComputersAtHome()
    {
        QDir::setCurrent(m_strOldDir);
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }
    ComputersAtHome(const ComputersAtHome&) = delete;
    ComputersAtHome& operator=(const ComputersAtHome&) = delete;

private:
    QTemporaryDir m_dir;
    QString m_strOldDir = QDir::currentPath();
    QByteArray m_oldDataHome = qgetenv("XDG_DATA_HOME");
};

// Linux lists one folder per thread of the process here. The count covers threads of any origin,
// not just those of Qt's pool.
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
    // Has to stay first. Qt Test runs the slots in the order they are declared, and this one
    // starts by checking that no icon is set, which no longer holds once a window has been
    // painted.
    void windowIconFollowsTheFirstPaint();
    void gameWindowPaintsOnTheGuiThreadAlone();
    void startupScreenFollowsTheSetting_data();
    void startupScreenFollowsTheSetting();
    void artDrawnInARunIsThereForTheNext();
    void laterStartAsksTheFirstToRaise_data();
    void laterStartAsksTheFirstToRaise();
    void lockOfAKilledCopyDoesNotBlock();
    void linkIsKeptFromTheStartAndFromLaterStarts();
    void laterProgramHandsItsLinkToTheFirst_data();
    void laterProgramHandsItsLinkToTheFirst();
    void plainStartMapsNoNetworkCode();
    void linkSecretStaysOutOfTheProcessList();
    void secondProgramEndsAndLeavesTheFirstRunning_data();
    void secondProgramEndsAndLeavesTheFirstRunning();
    void programKilledByTheSystemDoesNotBlockTheNext();
    void programStartsWhenTheLockIsNoFile();
    void scaleFactorIsBoundedBeforeTheStart_data();
    void scaleFactorIsBoundedBeforeTheStart();
    void exitSignalEndsLikeFileExit_data();
    void exitSignalEndsLikeFileExit();
    void exitSignalClosesTheDialogsOverTheWindow();
    void exitSignalEndsAGameInProgressWithoutAsking_data();
    void exitSignalEndsAGameInProgressWithoutAsking();
    void highScoresLiveInTheDataFolder_data();
    void highScoresLiveInTheDataFolder();

private:
    RecordingApp& m_app;
};

void GameAppTest::windowIconFollowsTheFirstPaint()
{
    QVERIFY(QApplication::windowIcon().isNull());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The icon comes some time after the first paint, so the event loop is run until it is there.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // Equal keys mean the window uses the application's icon itself, though it was shown before
    // that icon was set.
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// The raster engine hands long runs of spans (a line stroked pixel by pixel, a
// picture drawn around a hole) to worker threads and waits for them; threads
// that wake late on a busy machine hold up the first frame.
void GameAppTest::gameWindowPaintsOnTheGuiThreadAlone()
{
    // Also removes the pool's idle threads. One left from an earlier test would be in the count
    // already, and painting handed to it would not show.
    QThreadPool::globalInstance()->waitForDone();
    const int nThreads = ThreadCount();
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    FakeDialogServices services;
    CGameDlg dlg(services, seeds, profile, scores);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.repaint();
    // A pool thread lingers for a while after its work, so one started for the painting would
    // still be counted here.
    QCOMPARE(ThreadCount(), nThreads);
}

// Only a stored number 0 skips the screen; a missing or unreadable value falls to the side of
// showing it.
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
    // A path where nothing exists, so the machine's own settings cannot stand in for the missing
    // value.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, config.filePath("system"));
    if (!stored.isEmpty()) {
        // The inner block ends the life of this object, and so writes the file, before
        // InitInstance reads the setting.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvane", "Tumbler");
        settings.setValue("ShowStartupScreen", stored);
    }
    m_app.steps.clear();
    m_app.InitInstance();
    QCOMPARE(m_app.steps, steps);
}

void GameAppTest::artDrawnInARunIsThereForTheNext()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art-cache");
    // Makes sure the path lies in the scratch cache before the file is removed; otherwise the next
    // line could delete the art cache of whoever runs the test.
    QVERIFY(file.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Corvane/Tumbler/")));
    QFile::remove(file);
    m_app.bDrawsAPicture = true;
    m_app.InitInstance();
    m_app.bDrawsAPicture = false;
    // A cache object of the test's own, filled from the file alone: what it finds was written to
    // disk by the run and is not just still in memory.
    CArtCache cache;
    cache.Open(file);
    QVERIFY(!cache.Find(QStringLiteral(":/res/brain.svg"), QSize(8, 8)).isNull());
}

void GameAppTest::laterStartAsksTheFirstToRaise_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("short path") << QString();
    // Longer than a socket address holds.
    QTest::newRow("path of 200 bytes and more") << QString(100, 'a') + '/' + QString(100, 'b');
}

// Both copies are objects in this one process, so the lock must turn away a second holder even
// when the process number is the same. The long row adds 100 + 1 + 100 = 201 bytes to the scratch
// path, where a Linux socket address holds 108.
void GameAppTest::laterStartAsksTheFirstToRaise()
{
    QFETCH(QString, subfolder);
    QTemporaryDir home;
    const QString folder = home.filePath(subfolder);
    QVERIFY(QDir().mkpath(folder));
    // mkpath leaves the rights to the umask, while the XDG rules want a runtime folder open to its
    // owner alone.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    CSingleInstance first(folder);
    QVERIFY(first.Acquire());
    QCOMPARE(first.Problem(), QString());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

    CSingleInstance second(folder);
    QVERIFY(!second.Acquire());
    QVERIFY(second.AskFirstToRaise());
    // The first copy can only answer from the event loop, which this macro keeps running while it
    // waits.
    QTRY_COMPARE(raised.count(), 1);
}

void GameAppTest::lockOfAKilledCopyDoesNotBlock()
{
    QTemporaryDir folder;
    // A passing object, made only to learn where the lock belongs; it takes nothing.
    const QString lockPath = CSingleInstance(folder.path()).LockPath();
    const pid_t child = fork();
    // The child holds the lock with a plain QLockFile and sleeps until it is killed. It must not
    // leave this block, or it would carry on with the tests as a second process.
    if (child == 0) {
        QLockFile lock(lockPath);
        lock.tryLock(0);
        for (;;)
            pause();
    }
    // The child runs on its own time; asking for the lock before it has made the file could win
    // the lock here.
    QTRY_VERIFY(QFile::exists(lockPath));
    QVERIFY(!CSingleInstance(folder.path()).Acquire());
    kill(child, SIGKILL);
    // A killed child keeps its process number until it is waited for, and could pass for a live
    // holder of the lock until then.
    waitpid(child, nullptr, 0);

    CSingleInstance next(folder.path());
    QVERIFY(next.Acquire());
}

// The link waits in the running copy for the game window's Join, whether it
// came with this start or with a later one.
void GameAppTest::linkIsKeptFromTheStartAndFromLaterStarts()
{
    ComputersAtHome home;
    const QString firstLink = "tumbler://192.0.2.1:4711/first-secret";
    const QString laterLink = "tumbler://[2001:db8::5]:80/later-secret";
    QString linkInWindow;
    m_app.commandLine = QStringList{"tumbler", firstLink};
    // Called from within InitInstance, so the application holds the lock and listens while this
    // runs. The first link is noted before the later start replaces it.
    m_app.gameWindow = [&] {
        linkInWindow = m_app.JoinLink();
        // Without a folder this uses the same runtime folder as the application, and so meets its
        // lock.
        CSingleInstance later;
        QVERIFY(!later.Acquire());
        QVERIFY(later.AskFirstToRaise({}, laterLink));
        QTRY_COMPARE(m_app.JoinLink(), laterLink);
    };
    m_app.InitInstance();
    // The function refers to locals of this test and must not stay behind in the shared
    // application.
    m_app.gameWindow = {};
    m_app.commandLine = QStringList{"tumbler"};
    QCOMPARE(linkInWindow, firstLink);
}

// The malformed link differs from the good one only by a blank where a dash stood.
void GameAppTest::laterProgramHandsItsLinkToTheFirst_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("handed"); // empty: the raise goes without a link
    QTest::addColumn<bool>("saysSo");    // on standard error, without the link
    QTest::newRow("well formed") << "tumbler://127.0.0.1:4711/Zq-9_x"
                                 << "tumbler://127.0.0.1:4711/Zq-9_x" << false;
    QTest::newRow("malformed") << "tumbler://127.0.0.1:4711/Zq 9_x"
                               << "" << true;
    QTest::newRow("no link") << ""
                             << "" << false;
}

// The test holds the running copy's place; a real later start hands it the link.
void GameAppTest::laterProgramHandsItsLinkToTheFirst()
{
    QFETCH(QString, argument);
    QFETCH(QString, handed);
    QFETCH(bool, saysSo);
    ProgramHome home;
    // The same folder the started program gets as its runtime folder; only there does it find this
    // lock and socket.
    CSingleInstance first(home.Path("runtime"));
    QVERIFY(first.Acquire());
    QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
    QSignalSpy joined(&first, &CSingleInstance::joinRequested);
    QProcess later;
    home.Start(later, {}, argument.isEmpty() ? QStringList() : QStringList{argument});
    // Waits with the event loop running, because the first copy lives in this process and has to
    // answer the later one. A blocking waitForFinished would keep it from doing so.
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 10000);
    QCOMPARE(later.exitCode(), 0);
    QTRY_COMPARE(raised.count(), 1);
    // The link is announced before the raise, so once the raise has been counted, the number of
    // links is final.
    QCOMPARE(joined.count(), handed.isEmpty() ? 0 : 1);
    if (!handed.isEmpty())
        QCOMPARE(joined.first().first().toString(), handed);
    const QByteArray errors = later.readAllStandardError();
    QCOMPARE(errors.contains("not a network game's invitation"), saysSo);
    // Both links in the table contain these letters in their last part, so they would show up here
    // if an error message quoted one.
    QVERIFY(!errors.contains("Zq"));
}

// A player who never plays on the network pays nothing for it at start-up:
// the discovery module and Qt Network stay unloaded until a network game is
// hosted or joined. (Debian's Qt Gui itself needs Qt D-Bus, so that one is
// mapped in any Qt program.)
void GameAppTest::plainStartMapsNoNetworkCode()
{
    ProgramHome home;
    QProcess program;
    home.Start(program);
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    QTest::qWait(300); // the game window up, its plugins loaded
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Shows that the list was really read and names libraries this way; on an empty list the two
    // checks below would pass for nothing.
    QVERIFY(mapped.contains("libQt6Widgets"));
    QVERIFY(!mapped.contains("libQt6Network"));
    QVERIFY(!mapped.contains("tumbler-discovery"));
    program.kill();
    program.waitForFinished();
}

// Reads the command line as other processes see it. Linux serves it from the program's own memory,
// so what the program overwrites there is gone from the list too. The scheme may stay, address and
// secret may not, and the option before the link must come through unharmed.
void GameAppTest::linkSecretStaysOutOfTheProcessList()
{
    ProgramHome home;
    QProcess program;
    home.Start(program, {}, {"-style", "Fusion", "tumbler://127.0.0.1:4711/Zq-9_secret"});
    QVERIFY(program.waitForStarted());
    // Once the program listens, it has long since read its arguments, so the list is in its final
    // state.
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
    QVERIFY(commandLine.open(QIODevice::ReadOnly));
    const QByteArray shown = commandLine.readAll();
    QVERIFY(shown.contains("Fusion"));
    QVERIFY(shown.contains("tumbler:"));
    QVERIFY2(!shown.contains("secret") && !shown.contains("127.0.0.1"), shown.constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
}

// The long folder comes to 8 + 60 + 1 + 60 = 129 bytes even before the home's own path, past the
// 108 of a Linux socket address.
void GameAppTest::secondProgramEndsAndLeavesTheFirstRunning_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::newRow("usual runtime folder") << QStringLiteral("runtime");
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
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);

    home.Start(second);
    // Blocking is fine here, as the first copy is a process of its own and answers without this
    // one's event loop.
    QVERIFY(second.waitForFinished(10000));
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
    // These three checks establish the case to be tested: both files are still there, but nobody
    // answers behind them.
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.lock")));
    QVERIFY(QFile::exists(home.Path("runtime/Tumbler.socket")));
    QVERIFY(!home.IsListening());

    // The next start takes over the lock and the socket instead of ending as a second copy.
    QProcess next, later;
    home.Start(next);
    QVERIFY(next.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    QCOMPARE(next.state(), QProcess::Running);
    // A further start shows that the takeover is complete: it has to give way to the new copy as
    // it would to any first one.
    home.Start(later);
    QVERIFY(later.waitForFinished(10000));
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);

    next.kill();
    next.waitForFinished();
}

// Only a live copy may end a start; anything else in the lock's place is
// named on standard error and the game runs.
void GameAppTest::programStartsWhenTheLockIsNoFile()
{
    ProgramHome home;
    // A plain open of a FIFO can block until its other end is opened, so this also catches a start
    // that hangs on the lock.
    QCOMPARE(::mkfifo(QFile::encodeName(home.RuntimePath("Tumbler.lock")).constData(), 0600), 0);
    QProcess program;
    home.Start(program);
    QByteArray errors;
    // The output may arrive in pieces, so each try adds what has come since, until a whole line is
    // there.
    QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError()).contains("\n"), 10000);
    QVERIFY2(errors.contains(QFile::encodeName(home.RuntimePath("Tumbler.lock"))), errors.constData());
    QCOMPARE(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    // The seats are written as the game window closes, so they prove that the game got that far
    // without the lock.
    QVERIFY(home.Settings().contains("Player1Data="));
    struct stat entry = {};
    QCOMPARE(::lstat(QFile::encodeName(home.RuntimePath("Tumbler.lock")).constData(), &entry), 0);
    // The program must neither replace nor remove what it found in the lock's place.
    QVERIFY(S_ISFIFO(entry.st_mode));
}

// A value that is no number falls back to 1, while one that is merely too large is cut to the
// upper bound, 8.
void GameAppTest::scaleFactorIsBoundedBeforeTheStart_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("nan") << "nan" << QByteArray("tumbler: QT_SCALE_FACTOR=nan is outside 0.5 to 8; 1 is used\n");
    QTest::newRow("1e308") << "1e308" << QByteArray("tumbler: QT_SCALE_FACTOR=1e308 is outside 0.5 to 8; 8 is used\n");
}

// A factor that would leave no window, or one of gigabytes, is bounded and
// said on standard error; the copy runs and ends as any other.
void GameAppTest::scaleFactorIsBoundedBeforeTheStart()
{
    QFETCH(QString, factor);
    QFETCH(QByteArray, line);
    ProgramHome home;
    QProcess program;
    QProcessEnvironment scale;
    scale.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    home.Start(program, scale);
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    // The line has to be the very first output, as main bounds the factor before it does anything
    // else.
    QVERIFY2(program.readAllStandardError().startsWith(line), line.constData());
}

void GameAppTest::exitSignalEndsLikeFileExit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("bStartupScreen");
    QTest::addColumn<bool>("bSeatsWritten");
    QTest::newRow("SIGTERM in the game window") << int(SIGTERM) << false << true;
    QTest::newRow("SIGHUP in the game window") << int(SIGHUP) << false << true;
    QTest::newRow("SIGINT in the game window") << int(SIGINT) << false << true;
    // The game window and its seats are never reached.
    QTest::newRow("SIGTERM at the startup screen") << int(SIGTERM) << true << false;
}

// Sends a real signal to the real program and expects the marks of an ordinary exit: code 0, seats
// written and nothing left in the runtime folder. For the startup screen the row expects no seats,
// which shows that the signal ended the start there instead of letting it go on to the game.
void GameAppTest::exitSignalEndsLikeFileExit()
{
    QFETCH(int, signal);
    QFETCH(bool, bStartupScreen);
    QFETCH(bool, bSeatsWritten);
    ProgramHome home;
    home.WriteSettings(bStartupScreen ? "[General]\nShowStartupScreen=1\n" : "[General]\nShowStartupScreen=0\n");
    QProcess program;
    home.Start(program);
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);

    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(10000));
    // A process that died of the signal would be reported as a crash here, so this proves that the
    // signal was handled.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(home.Settings().contains("Player1Data="), bSeatsWritten);
    // The first and the last seat are both looked for, to see that the list was written to its
    // end.
    QCOMPARE(home.Settings().contains("Player6Data="), bSeatsWritten);
    // Ended through its destructors: lock and socket are gone.
    QVERIFY(!QFile::exists(home.RuntimePath("Tumbler.lock")));
    QVERIFY(!QFile::exists(home.RuntimePath("Tumbler.socket")));
}

void GameAppTest::exitSignalClosesTheDialogsOverTheWindow()
{
    bool bOverClosed = false;
    bool bForced = false;
    m_app.gameWindow = [&] {
        QDialog window;
        QTimer guard;
        guard.setSingleShot(true);
        // A way out if the signal does not close the dialogs: after five seconds they are rejected
        // from here, and bForced makes the test fail instead of hanging. The cast holds because
        // both modal widgets in this test are dialogs.
        connect(&guard, &QTimer::timeout, [&] {
            bForced = true;
            while (QWidget* modal = QApplication::activeModalWidget())
                static_cast<QDialog*>(modal)->reject();
        });
        guard.start(5000);
        QTimer::singleShot(0, &window, [&] {
            QDialog over(&window);
            // A timer of zero fires only once the inner dialog's event loop runs, so the signal
            // arrives with both dialogs open.
            QTimer::singleShot(0, &over, [] { ::raise(SIGTERM); });
            over.exec();
            // Reached only after the inner exec has returned, so it shows that the upper dialog
            // was closed too.
            bOverClosed = true;
        });
        window.exec();
    };
    m_app.InitInstance();
    m_app.gameWindow = nullptr;
    QVERIFY(bOverClosed);
    QVERIFY(!bForced);
}

void GameAppTest::exitSignalEndsAGameInProgressWithoutAsking_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("bAskedFirst"); // the signal comes while Esc's question waits
    QTest::addColumn<bool>("bInPause");    // while a computer's pick is on show
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false << false;
    QTest::newRow("SIGTERM over the question") << int(SIGTERM) << true << false;
    QTest::newRow("SIGTERM in a computer's pause") << int(SIGTERM) << false << true;
}

// The question that closing the window asks during a game has nobody to answer it here.
void GameAppTest::exitSignalEndsAGameInProgressWithoutAsking()
{
    // InitInstance blocks until the game window is gone, so a timer plays the user meanwhile.
    // Every 10 ms it looks at the topmost modal widget: the game window gets a new game started,
    // and a message box is noted and answered. Depending on the row, the signal is raised right
    // after the start, over the open question, or while a computer's pick is on show.
    QFETCH(int, signal);
    QFETCH(bool, bAskedFirst);
    QFETCH(bool, bInPause);
    const ComputersAtHome home;

    bool bPlaying = false;
    QStringList boxes;
    QElapsedTimer sinceSignal;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Taken until the signal has been raised. The clock is started just before that and
        // doubles as the mark that it has happened, so later ticks do not raise it again.
        if (auto* game = qobject_cast<CGameDlg*>(modal); game && bPlaying && bInPause && !sinceSignal.isValid()) {
            if (game->Game().Phase() == GamePhase::PickOnShow) {
                sinceSignal.start();
                ::raise(signal);
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Each box is noted, also one that should not appear, so that the comparison at the
            // end catches it. With bAskedFirst the first box gets the signal in place of an
            // answer; any other is answered, so a failure ends the run and does not hang it.
            boxes << box->text();
            if (bAskedFirst && boxes.size() == 1)
                ::raise(signal);
            else if (QAbstractButton* yes = box->button(QMessageBox::Yes)) // or it would ask again and again
                yes->click();
            else
                box->reject();
        } else if (auto* game = qobject_cast<CGameDlg*>(modal); game && !bPlaying) {
            bPlaying = true;
            game->findChild<QAction*>("actionNewGame")->trigger();
            QVERIFY(game->Game().IsGameInProgress());
            if (bAskedFirst) // from a timer of its own, as this one waits while the question does
                QTimer::singleShot(0, game, [game] { QTest::keyClick(game->PlayerList(), Qt::Key_Escape); });
            else if (!bInPause)
                ::raise(signal);
        }
    });
    poll.start(10);
    m_app.bRealGameWindow = true;
    m_app.InitInstance();
    m_app.bRealGameWindow = false;

    QVERIFY(bPlaying);
    // Not at the pause's end, two seconds on: the window is not held.
    if (bInPause)
        QVERIFY2(sinceSignal.isValid() && sinceSignal.elapsed() < 1000,
                 qPrintable(QString::number(sinceSignal.elapsed())));
    // In the row with Esc the one question asked before the signal is expected; elsewhere the
    // signal must not bring up any.
    QCOMPARE(boxes, bAskedFirst ? QStringList{"A game is in progress.\nDo you want to end it and quit Tumbler?"}
                                : QStringList());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Corvane", "Tumbler");
    // The seat must come back as it was stored: ending by a signal must not damage the player's
    // settings.
    QCOMPARE(settings.value("Player1Data").toString(), QString("Dora;COMPUTER;DARING"));
}

void GameAppTest::highScoresLiveInTheDataFolder_data()
{
    QTest::addColumn<bool>("bSharedTable");
    QTest::newRow("the start folder's table copied") << false;
    QTest::newRow("the administrator's table instead") << true;
}

// The wiring of the table's place: the start folder's old table reaches the data
// folder, unless the machine-wide settings name a table for everyone.
void GameAppTest::highScoresLiveInTheDataFolder()
{
    QFETCH(bool, bSharedTable);
    ProgramHome home;
    // Ends in a carriage return and a line feed, so the comparisons below also notice a copy whose
    // line ends were changed.
    const QByteArray table = "Older;12000;40;from the start folder\r\n";
    QFile older(home.Path("Tumbler.dat"));
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write(table) == table.size());
    older.close();
    QVERIFY(QDir().mkpath(home.Path("etc/Corvane")));
    QFile machineWide(home.Path("etc/Corvane/Tumbler.ini"));
    QVERIFY(machineWide.open(QIODevice::WriteOnly));
    if (bSharedTable)
        machineWide.write("[General]\nSharedHighScoreFile=" + QFile::encodeName(home.Path("shared.dat")) + "\n");
    // Without a shared table the file stays empty but still exists, so the two rows differ only in
    // the setting itself.
    machineWide.close();

    QProcessEnvironment extra;
    // Qt looks for machine-wide settings in the folders listed here, so the test's file takes the
    // place of the computer's own.
    extra.insert("XDG_CONFIG_DIRS", home.Path("etc"));
    QProcess program;
    home.Start(program, extra);
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);
    const QString copy = home.Path("data/Corvane/Tumbler/Tumbler.dat");
    // Only this row has a file to wait for; in the other the copy must not appear, which is
    // checked at the end.
    if (!bSharedTable)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 10000);
    QTest::qWait(300); // the game window up, the table's place chosen
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    // Written as the game window closes: it was reached, so the place was chosen.
    QVERIFY(home.Settings().contains("Player1Data="));

    QFile copied(copy);
    QCOMPARE(copied.open(QIODevice::ReadOnly) ? copied.readAll() : QByteArray("<none>"),
             bSharedTable ? QByteArray("<none>") : table);
    QVERIFY(older.open(QIODevice::ReadOnly));
    // The old table is copied, not moved: the start folder's file keeps its contents.
    QCOMPARE(older.readAll(), table);
    // Naming a shared table does not create it, nor does the old table end up there.
    QVERIFY(!QFile::exists(home.Path("shared.dat")));
}

int main(int argc, char** argv)
{
    // The platform is chosen as the application object is made, so this and the folders below must
    // be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application and the tests, so the folder is removed only after both are
    // gone.
    QTemporaryDir scratch;
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", scratch.filePath("cache").toLocal8Bit());
    RecordingApp app(argc, argv);
    GameAppTest test(app);
    // The test's crash handler would take SIGTERM from the application's own.
    QStringList arguments = QCoreApplication::arguments();
    arguments.append(QStringLiteral("-nocrashhandler"));
    return QTest::qExec(&test, arguments);
}

#include "GameAppTest.moc"
