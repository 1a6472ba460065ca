/*
 * Checks the commands that open the help window, Help for a topic number and HelpIndex for the
 * contents, and that the window goes away with the dialog it was opened for. Each test attaches a
 * TestDialog, opens the help and then watches the window through the viewer. The fixture gives
 * every test and data row its own help instance.
 */
#include "HelpTestFixture.h"
#include "HelpWindow.h"

#include <QPointer>
#include <QTimer>

// The Help button and Help Index commands, and closing the help with the dialog.
class HelpCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.SetUp(); }
    void cleanup() { m_f.TearDown(); }

    void helpButtonAndHelpIndexOpenTheWindow();
    void helpIndexLeavesTheCallerRunning();
    void endingTheDialogClosesTheHelp_data();
    void endingTheDialogClosesTheHelp();
    void helpWindowOfAModalDialogClosesWithIt();

private:
    HelpFixture m_f;
};

void HelpCommandsTest::helpButtonAndHelpIndexOpenTheWindow()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    QVERIFY(m_f.help->Help(kSelectPlayersTopic, t.dialog.get()));
    CHelpWindow* window = m_f.help->Viewer().Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->CurrentTopic(), QString("select-players"));

    QVERIFY(m_f.help->HelpIndex(t.dialog.get()));
    QCOMPARE(m_f.help->Viewer().Window(), window); // the same window, now at the contents
    // The [contents] section of kHelpText lists rules first, so that is the topic shown.
    QCOMPARE(window->CurrentTopic(), QString("rules"));
    QVERIFY(m_f.boxes.isEmpty());
}

void HelpCommandsTest::helpIndexLeavesTheCallerRunning()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableWithNoIdRow, CContextHelp::TitleBarHelp::None);
    t.dialog->show();
    // Stands in for work the caller has under way; opening the index must neither stop it nor end
    // the dialog.
    QTimer gameTimer;
    gameTimer.start(500);
    QVERIFY(m_f.help->HelpIndex(t.dialog.get()));
    QVERIFY(gameTimer.isActive());
    QVERIFY(t.dialog->isVisible());
    // A rejected dialog also has result 0, so this check counts only together with the visibility
    // check above.
    QCOMPARE(t.dialog->result(), 0);
}

void HelpCommandsTest::endingTheDialogClosesTheHelp_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("accepted") << "accept";
    QTest::newRow("rejected") << "reject";
    QTest::newRow("destroyed") << "delete";
}

void HelpCommandsTest::endingTheDialogClosesTheHelp()
{
    QFETCH(QString, how);
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    QVERIFY(m_f.help->Help(kSelectPlayersTopic, t.dialog.get()));
    // A QPointer turns null when the window is deleted, where a plain pointer would dangle in the
    // checks below.
    QPointer<CHelpWindow> window = m_f.help->Viewer().Window();
    QVERIFY(window && window->isVisible());

    if (how == "accept")
        t.dialog->accept();
    else if (how == "reject")
        t.dialog->reject();
    else
        t.dialog.reset();
    // The window must be gone from the screen at once, though its deletion may wait for the event
    // loop, which QTRY_VERIFY runs.
    QVERIFY(!window || !window->isVisible());
    QTRY_VERIFY(!window); // the closed window is deleted
}

void HelpCommandsTest::helpWindowOfAModalDialogClosesWithIt()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    QPointer<CHelpWindow> window;
    QWidget* owner = nullptr;
    // Fires once exec() below has started its event loop, so the dialog is modal by then. Help
    // gets no parent here and has to find the dialog itself.
    QTimer::singleShot(0, t.dialog.get(), [&] {
        QVERIFY(m_f.help->Help(kSelectPlayersTopic));
        window = m_f.help->Viewer().Window();
        // Owned by the running modal dialog, which would block any other window.
        owner = window ? window->parentWidget() : nullptr;
        // Ends exec(); without it the test would hang.
        t.dialog->accept();
    });
    t.dialog->exec();
    QCOMPARE(owner, t.dialog.get());
    QVERIFY(!window || !window->isVisible());
}

QTEST_MAIN(HelpCommandsTest)
#include "HelpCommandsTest.moc"
