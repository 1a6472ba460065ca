#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "HelpWindow.h"
#include "PlayToEnd.h"
#include "ProgramHome.h"
#include "ShownGameWindow.h"
#include "WestonSession.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>

#include <csignal>
#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The Wayland client library keeps a few hundred bytes to the end of every
// process that has talked to a compositor, which LeakSanitizer would report
// for this test and for each program it starts. The address checks stay on.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
constexpr bool kLeakChecks = true;
#else
constexpr bool kLeakChecks = false;
#endif

// Ends a started program however the test ends.
struct EndAtExit
{
    QProcess& program;
    ~EndAtExit()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
};

// Closes each modal dialog once the compositor has shown it, and names the
// ones it saw.
class ExposedDialogCloser : public QObject
{
public:
    explicit ExposedDialogCloser(QWidget* game) : m_game(game) { qApp->installEventFilter(this); }
    ~ExposedDialogCloser() override { qApp->removeEventFilter(this); }

    QStringList exposed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog != m_game && dialog->isModal()) {
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (QTest::qWaitForWindowExposed(dialog))
                    exposed << dialog->metaObject()->className();
                dialog->reject();
            });
        }
        return false;
    }

private:
    QWidget* m_game;
};

} // namespace

// The game under a real Wayland compositor: a headless Weston that the test
// starts on a socket of its own. Skipped where Weston is not installed.
class WaylandTest : public QObject
{
    Q_OBJECT

public:
    explicit WaylandTest(const WestonSession& weston) : m_weston(weston) {}

private slots:
    void init();
    void gameWindowOpens();
    void computerGamePlaysToItsEnd();
    void dialogOpensAndCloses_data();
    void dialogOpensAndCloses();
    void secondStartHandsItsTokenToTheFirst_data();
    void secondStartHandsItsTokenToTheFirst();

private:
    const WestonSession& m_weston;
    FakeDialogServices m_services{TUMBLER_HELP_FILE};
};

void WaylandTest::init()
{
    if (!m_weston.IsRunning())
        QSKIP(qPrintable(m_weston.Problem()));
    if (QGuiApplication::platformName() != QStringLiteral("wayland"))
        QSKIP("Qt's Wayland platform plugin is not installed (apt-get install qt6-wayland)");
    // What Wayland cannot do (place a window, raise one uninvited) must pass quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    m_services.boxes.Clear();
}

void WaylandTest::gameWindowOpens()
{
    ShownGameWindow shown(m_services);
    QVERIFY(shown.WaitUntilExposed());
    CGameDlg& dlg = shown.dlg;
    QVERIFY(dlg.RollButton()->isVisible());
    QVERIFY(!dlg.grab().toImage().isNull());
}

// Every frame of every roll is painted and handed to the compositor, which
// takes its time over each: the rolls are scripted for a short game. Six of a
// kind is worth 10,000, so the game ends with the first round.
void WaylandTest::computerGamePlaysToItsEnd()
{
    ShownGameWindow shown(m_services, {"Cato;COMPUTER;CAUTIOUS", "Carl;COMPUTER;CAUTIOUS"});
    shown.seeds.PushRoll({2, 2, 2, 2, 2, 2});
    shown.seeds.PushRoll({1, 3, 1, 4, 6, 2});
    shown.seeds.PushRoll({2, 2, 3, 3, 4, 6});
    CGameDlg& dlg = shown.dlg;
    dlg.SetTimings(0.0, 0);
    QVERIFY(shown.WaitUntilExposed());
    ExposedDialogCloser closer(&dlg);
    dlg.Game().OnNewGame();
    PlayToEnd(dlg.Game());
    QVERIFY(!dlg.Game().IsGameInProgress());
    QVERIFY(dlg.Game().CurrentPlayer()->m_nScore >= 10000);
    QTRY_VERIFY(!dlg.Notices().IsShowing());
    QCOMPARE(closer.exposed, QStringList{"CHighScoresDlg"});
}

void WaylandTest::dialogOpensAndCloses_data()
{
    QTest::addColumn<QString>("dialog");
    const QStringList dialogs = ShownGameWindow::ModalDialogs() << "Help"
                                                                << "Help popup";
    for (const QString& name : dialogs)
        QTest::newRow(qPrintable(name)) << name;
}

void WaylandTest::dialogOpensAndCloses()
{
    QFETCH(QString, dialog);
    ShownGameWindow shown(m_services);
    CGameDlg& game = shown.dlg;
    QVERIFY(shown.WaitUntilExposed());
    ExposedDialogCloser closer(&game);

    if (ShownGameWindow::ModalDialogs().contains(dialog)) {
        shown.Open(dialog);
        QCOMPARE(closer.exposed, QStringList{ShownGameWindow::ClassOf(dialog)});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    } else if (dialog == "Help") {
        game.OnHelpIndex();
        CHelpWindow* window = m_services.help.Viewer().Window();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        window->close();
        QTRY_VERIFY(!m_services.help.Viewer().Window());
    } else {
        // A Wayland window cannot place a window on the screen: Qt hands the popup
        // to the compositor beside the window that last had input, and with none
        // (no seat here) as a window of its own.
        QVERIFY(m_services.help.Viewer().ShowPopup(0x806603E8u, game.RollButton()));
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
        QWhatsThis::hideText();
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }
}

void WaylandTest::secondStartHandsItsTokenToTheFirst_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("token");
    QTest::newRow("activation token") << "XDG_ACTIVATION_TOKEN"
                                      << "weston-test-1f2e";
    QTest::newRow("start-up id") << "DESKTOP_STARTUP_ID"
                                 << "launcher-42_TIME1234";
    QTest::newRow("neither") << ""
                             << "";
}

void WaylandTest::secondStartHandsItsTokenToTheFirst()
{
    QFETCH(QString, variable);
    QFETCH(QString, token);
    ProgramHome home;
    QProcessEnvironment wayland;
    wayland.insert("QT_QPA_PLATFORM", "wayland");
    wayland.insert("WAYLAND_DISPLAY", m_weston.SocketPath());
    wayland.insert("QT_LOGGING_RULES", "tumbler.activation.debug=true");
    if (kLeakChecks)
        wayland.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0");
    QProcess first, second;
    const EndAtExit endFirst{first}, endSecond{second};
    home.Start(first, wayland);
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(home.IsListening(), 10000);

    QProcessEnvironment launched = wayland;
    launched.remove("XDG_ACTIVATION_TOKEN");
    launched.remove("DESKTOP_STARTUP_ID");
    if (!variable.isEmpty())
        launched.insert(variable, token);
    home.Start(second, launched);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());

    QByteArray log;
    const QByteArray expected = token.isEmpty() ? QByteArray("bringing the window forward without a token")
                                                : "bringing the window forward with the token " + token.toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError()).contains(expected), 5000);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    log += first.readAllStandardError();
    // Nothing else: no complaint from the platform about the raise.
    const QByteArrayList lines = log.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(expected), log.constData());
}

int main(int argc, char** argv)
{
    // Before the application, so that it connects to this compositor.
    WestonSession weston;
    if (weston.IsRunning()) {
        // Offscreen where Qt's Wayland plugin is missing, so that the tests can say so.
        qputenv("QT_QPA_PLATFORM", "wayland;offscreen");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(weston.RuntimeFolder()));
        qputenv("WAYLAND_DISPLAY", weston.SocketName().toUtf8());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    WaylandTest test(weston);
    const int failures = QTest::qExec(&test, argc, argv);
    app.reset(); // its connection closes before the compositor goes
    return failures;
}

#include "WaylandTest.moc"
