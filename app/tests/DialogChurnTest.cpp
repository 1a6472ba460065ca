/*
 * Compares the state of the process before and after a long run of opening and closing one dialog,
 * once per dialog name. A short warm-up comes first, so that what is set up once is not taken for
 * growth; the baselines are read between the two runs. Modal dialogs are opened through the shown
 * game window and dismissed by a DialogCloser, while the help window is closed by the test itself.
 * Surviving objects, the widget count and, where it is meaningful, resident memory are then
 * checked.
 */
#include "ContextHelp.h"
#include "DialogCloser.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "HelpWindow.h"
#include "LiveObjectCount.h"
#include "ResidentMemory.h"
#include "ShownGameWindow.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace {

constexpr int kOpenings = 1000;
constexpr int kWarmUp = 20; // openings before the memory is taken as settled
constexpr double kAllowedGrowth = 0.03;

} // namespace

// Every dialog of the game opened from the game window and closed again, a
// thousand times over: nothing may be left behind.
class DialogChurnTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogOpensAndClosesWithoutGrowth_data();
    void dialogOpensAndClosesWithoutGrowth();

private:
    FakeDialogServices m_services;
};

void DialogChurnTest::initTestCase()
{
    m_services.help.SetHelpFile(TUMBLER_HELP_FILE);
    // The offscreen platform says so at every window raised; a thousand times is noise.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // The old handler is kept in a static because this lambda may capture nothing: only
            // then does it convert to the plain function pointer Qt takes.
            if (!text.startsWith(QStringLiteral("This plugin does not support")))
                previous(type, context, text);
        });
}

void DialogChurnTest::dialogOpensAndClosesWithoutGrowth_data()
{
    QTest::addColumn<QString>("dialog");
    const QStringList dialogs = ShownGameWindow::ModalDialogs() << "Help";
    for (const QString& name : dialogs)
        QTest::newRow(qPrintable(name)) << name;
}

void DialogChurnTest::dialogOpensAndClosesWithoutGrowth()
{
    QFETCH(QString, dialog);
    ShownGameWindow shown(m_services);
    CGameDlg& game = shown.dlg;
    QVERIFY(shown.WaitUntilExposed());
    DialogCloser closer(&game);

    // Each opening ends with the dialog closed and everything it deleted later gone.
    std::function<void()> openAndClose;
    if (ShownGameWindow::ModalDialogs().contains(dialog)) {
        openAndClose = [&shown, dialog] { shown.Open(dialog); };
    } else {
        openAndClose = [this, &game] {
            game.OnHelpIndex();
            CHelpWindow* window = m_services.help.Viewer().Window();
            // A failed check returns from this lambda alone; the loop in open goes on, with the
            // test marked as failed.
            QVERIFY(window && window->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->close();
        };
    }
    auto open = [&](int nTimes) {
        for (int i = 0; i < nTimes; ++i) {
            openAndClose();
            // The loop does not go back to an event loop between openings, so objects given to
            // deleteLater would pile up and count as left behind. This deletes them at once.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    open(kWarmUp);
    LiveObjectCount objects;
    const qsizetype nWidgets = QApplication::allWidgets().size();
    const long nSettledKiB = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    open(kOpenings);
    // Read before the list of survivors is built, so that the list's own memory is not in the
    // figure.
    const long nEndKiB = ResidentKiB();
    const QStringList survivors = objects.Survivors(LiveObjectCount::QtPools());
    qInfo("%s opened %d times in %.1f s: %ld KiB before, %ld KiB after; %lld objects and %lld widgets more",
          qPrintable(dialog), kOpenings, clock.elapsed() / 1000.0, nSettledKiB, nEndKiB,
          static_cast<long long>(survivors.size()),
          static_cast<long long>(QApplication::allWidgets().size() - nWidgets));

    // The closer has counted since before the warm-up: 20 + 1000 = 1020 dialogs.
    if (dialog != "Help")
        QCOMPARE(closer.nClosed, kWarmUp + kOpenings);
    QVERIFY(!m_services.help.Viewer().Window());
    QVERIFY2(survivors.isEmpty(), qPrintable("left behind: " + survivors.join(", ")));
    QCOMPARE(QApplication::allWidgets().size(), nWidgets);
    // With 100000 KiB settled, up to 103000 KiB passes.
    if (kResidentMemoryMeansLeaks)
        QVERIFY2(nEndKiB <= nSettledKiB * (1.0 + kAllowedGrowth),
                 qPrintable(QString("resident memory grew from %1 to %2 KiB").arg(nSettledKiB).arg(nEndKiB)));
}

QTEST_MAIN(DialogChurnTest)
#include "DialogChurnTest.moc"
