/*
 * Sends a TestDialog the help requests a user can make and checks what the CContextHelp instance
 * did with them. The tests attach the dialog first, then show it, then send an event to one of its
 * controls. The outcome is read back from the viewer (last popup, context menu, help window) and
 * from the message boxes the fixture records. F1 and What's This go by the number the control
 * carries, while a right-click goes by the table given to Attach. Functions ending in _data supply
 * the rows for the test of the same name.
 */
#include "HelpTestFixture.h"
#include "HelpWindow.h"

#include <QMenu>
#include <QWhatsThisClickedEvent>

// The requests a dialog gets from the user: F1, What's This clicks and right-clicks.
class ContextHelpTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these two around each test function and each data row, so a row starts with a
    // new help instance and no recorded boxes.
    void init() { m_f.SetUp(); }
    void cleanup() { m_f.TearDown(); }

    void f1ShowsTheFocusedControlsPopup_data();
    void f1ShowsTheFocusedControlsPopup();
    void f1FromTheKeyboardReachesTheFocusedControl();
    void f1WhileAMenuIsOpenDoesNothing();
    void whatsThisClickShowsTheControlsPopup();
    void whatsThisModeThenAClick();
    void popupLinkOpensTheTopic();
    void titleBarHelpButton();
    void rightClickLeadsThroughTheTable_data();
    void rightClickLeadsThroughTheTable();
    void rightClickWithoutAMenu_data();
    void rightClickWithoutAMenu();
    void unusableHelpFile_data();
    void unusableHelpFile();

private:
    HelpFixture m_f;
};

// The focus column holds a name that TestDialog::Widget understands, and popup the number given to
// that control in TestDialog's constructor. Roll has no row in the table used here, so its popup
// can come only from the number on the control itself.
void ContextHelpTest::f1ShowsTheFocusedControlsPopup_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<quint32>("popup");
    QTest::newRow("Roll") << "roll" << 0x806603E8u;
    QTest::newRow("Name field") << "name" << 0x808703F7u;
    // The constructor tags the list and not its viewport, so the number has to be found on the
    // parent widget.
    QTest::newRow("inner part of a list") << "list viewport" << 0x806603EAu;
    QTest::newRow("label without an id") << "label" << kStaticControlHelp;
    // The dialog was given no number. It must still produce a popup, with context 0.
    QTest::newRow("the dialog itself") << "dialog" << 0u;
}

void ContextHelpTest::f1ShowsTheFocusedControlsPopup()
{
    QFETCH(QString, focus);
    QFETCH(quint32, popup);
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    PressF1(t.Widget(focus));

    const auto& shown = m_f.help->Viewer().LastPopup();
    // Must come first, as the lines below dereference the popup.
    QVERIFY(shown);
    QCOMPARE(shown->contextId, popup);
    // For the viewport the popup belongs to the list, the widget whose number was used.
    QCOMPARE(shown->control.data(), focus == "list viewport" ? t.list : t.Widget(focus));
    // The sample help file has no text for context 0, and even that row must not raise a message
    // box.
    QVERIFY(m_f.boxes.isEmpty());
}

void ContextHelpTest::f1FromTheKeyboardReachesTheFocusedControl()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    // Qt reports a focus widget only for the active window, so the test activates the dialog and
    // waits before it sets the focus.
    QApplication::setActiveWindow(t.dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(t.dialog.get()));
    t.name->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), t.name);

    QTest::keyClick(t.dialog->windowHandle(), Qt::Key_F1); // through the window, as a key press arrives
    QVERIFY(m_f.help->Viewer().LastPopup());
    QCOMPARE(m_f.help->Viewer().LastPopup()->contextId, 0x808703F7u);
}

void ContextHelpTest::f1WhileAMenuIsOpenDoesNothing()
{
    TestDialog t;
    // The table plays no part in F1. TitleBarHelp::None is passed here, and the second key press
    // below shows that F1 works with it.
    m_f.help->Attach(t.dialog.get(), kTableWithNoIdRow, CContextHelp::TitleBarHelp::None);
    t.dialog->show();
    QMenu menu(t.dialog.get());
    menu.addAction("&New Game");
    // popup() returns at once where exec() would wait for a choice, so the test can go on while
    // the menu is open.
    menu.popup(t.dialog->mapToGlobal(QPoint(5, 5)));
    QTRY_COMPARE(QApplication::activePopupWidget(), &menu);

    // The key goes straight to the button and not to the menu, so it is the help code that has to
    // notice the open menu.
    PressF1(t.roll);
    QVERIFY(!m_f.help->Viewer().LastPopup());
    QVERIFY(m_f.boxes.isEmpty());

    // The same key press works once the menu is gone, which shows that the menu alone held it
    // back.
    menu.close();
    PressF1(t.roll);
    QVERIFY(m_f.help->Viewer().LastPopup());
}

void ContextHelpTest::whatsThisClickShowsTheControlsPopup()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    const QPoint pos = t.exit->rect().center();
    // Qt sends this query in What's This mode to learn whether the widget under the pointer has
    // help. Events start out accepted and QWidget ignores this one when it has no What's This
    // text, so the check below needs the help code to answer for the button.
    QHelpEvent query(QEvent::QueryWhatsThis, pos, t.exit->mapToGlobal(pos));
    QApplication::sendEvent(t.exit, &query);
    QVERIFY(query.isAccepted());

    QHelpEvent click(QEvent::WhatsThis, pos, t.exit->mapToGlobal(pos));
    QApplication::sendEvent(t.exit, &click);
    QVERIFY(click.isAccepted());
    QCOMPARE(m_f.help->Viewer().LastPopup()->contextId, kOkButtonHelp);
}

void ContextHelpTest::whatsThisModeThenAClick()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.dialog.get()));
    QWhatsThis::enterWhatsThisMode(); // what the title-bar help button does
    // Item views take mouse input on their viewport, and visualItemRect is in viewport
    // coordinates, so this lands in the middle of the first row.
    QTest::mouseClick(t.list->viewport(), Qt::LeftButton, {}, t.list->visualItemRect(t.list->item(0)).center());
    QVERIFY(m_f.help->Viewer().LastPopup());
    QCOMPARE(m_f.help->Viewer().LastPopup()->contextId, 0x806603EAu);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    // An ordinary click there would have made row 0 current.
    QCOMPARE(t.list->currentRow(), -1); // the click asked for help and did nothing else
}

void ContextHelpTest::popupLinkOpensTheTopic()
{
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableWithNoIdRow, CContextHelp::TitleBarHelp::None);
    t.dialog->show();
    PressF1(t.roll);
    // The popup text for Roll in kHelpText contains [Rules](rules), which must arrive in the popup
    // as an HTML link.
    QVERIFY(m_f.help->Viewer().LastPopup()->html.contains("href=\"rules\""));

    // Qt sends this event to the widget the popup belongs to when a link in it is clicked. Sending
    // it directly avoids having to find the link on screen.
    QWhatsThisClickedEvent link("rules");
    QApplication::sendEvent(t.roll, &link);
    QVERIFY(m_f.help->Viewer().Window());
    QCOMPARE(m_f.help->Viewer().Window()->CurrentTopic(), QString("rules"));
}

// Attach decides the window flag: leaving out the third argument gives the title-bar button, None
// leaves it off. Both dialogs use the same help instance.
void ContextHelpTest::titleBarHelpButton()
{
    TestDialog withButton;
    m_f.help->Attach(withButton.dialog.get(), kTableOfIdsOnly);
    QVERIFY(withButton.dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    TestDialog gameWindow;
    m_f.help->Attach(gameWindow.dialog.get(), kTableWithNoIdRow, CContextHelp::TitleBarHelp::None);
    QVERIFY(!gameWindow.dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

// A table row pairs a control id with a help number. Exit has id 1, so {1, kOkButtonHelp} applies
// to it; the label has id -1 and needs the -1 row.
void ContextHelpTest::rightClickLeadsThroughTheTable_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("target");
    QTest::addColumn<quint32>("popup");
    QTest::newRow("button by its id") << kTableOfIdsOnly << "exit" << kOkButtonHelp;
    QTest::newRow("list by its viewport") << kTableOfIdsOnly << "list viewport" << 0x806603EAu;
    QTest::newRow("label without an id") << kTableWithNoIdRow << "label" << kStaticControlHelp;
    // The table decides, not the number the control carries.
    QTest::newRow("table over the control's own number") << Table{{1000, 0x80640001}} << "roll" << kOkButtonHelp;
}

void ContextHelpTest::rightClickLeadsThroughTheTable()
{
    QFETCH(Table, table);
    QFETCH(QString, target);
    QFETCH(quint32, popup);
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), table);
    t.dialog->show();
    RightClick(t.Widget(target));

    QMenu* menu = m_f.help->Viewer().ContextMenu();
    QVERIFY(menu);
    // The menu may become visible only after events are processed, hence the wait.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QString("What's This?"));
    QVERIFY(!m_f.help->Viewer().LastPopup()); // nothing until the item is chosen

    // Stands for choosing the item; only this may bring up the popup.
    menu->actions().front()->trigger();
    const auto& shown = m_f.help->Viewer().LastPopup();
    QVERIFY(shown);
    QCOMPARE(shown->contextId, popup);
    QVERIFY(m_f.boxes.isEmpty());
}

// The dialog was given no id, Roll's id 1000 is not in kTableOfIdsOnly, and the label's -1 has no
// row there either. Roll does carry a help number, so its row also shows that a right-click does
// not fall back on it.
void ContextHelpTest::rightClickWithoutAMenu_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("target");
    QTest::newRow("dialog surface") << kTableWithNoIdRow << "dialog";
    QTest::newRow("control not in the table") << kTableOfIdsOnly << "roll";
    QTest::newRow("label where no row has -1") << kTableOfIdsOnly << "label";
}

void ContextHelpTest::rightClickWithoutAMenu()
{
    QFETCH(Table, table);
    QFETCH(QString, target);
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), table);
    t.dialog->show();
    RightClick(t.Widget(target));
    QVERIFY(!m_f.help->Viewer().ContextMenu());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!m_f.help->Viewer().LastPopup());
}

void ContextHelpTest::unusableHelpFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("action");
    // True where the user must be told of the failure by one message box. A right-click just
    // offers no menu.
    QTest::addColumn<bool>("message");
    QTest::newRow("missing: F1") << "missing"
                                 << "F1" << true;
    QTest::newRow("missing: What's This click") << "missing"
                                                << "whats this" << true;
    QTest::newRow("missing: click in What's This mode") << "missing"
                                                        << "whats this mode" << true;
    QTest::newRow("missing: Help button") << "missing"
                                          << "help button" << true;
    QTest::newRow("missing: Help Index") << "missing"
                                         << "help index" << true;
    QTest::newRow("missing: right-click") << "missing"
                                          << "right-click" << false;
    QTest::newRow("malformed: F1") << "malformed"
                                   << "F1" << true;
    QTest::newRow("malformed: Help Index") << "malformed"
                                           << "help index" << true;
    QTest::newRow("malformed: right-click") << "malformed"
                                            << "right-click" << false;
}

void ContextHelpTest::unusableHelpFile()
{
    QFETCH(QString, file);
    QFETCH(QString, action);
    QFETCH(bool, message);
    if (file == "missing") {
        // Replaces the good file that SetUp wrote. It has to happen before the action, which is
        // what needs the file.
        m_f.help->SetHelpFile(m_f.dir->filePath("no-such.HLP"));
    } else {
        QFile broken(m_f.dir->filePath("broken.HLP"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A topic without a title makes the whole file unreadable, as HelpFileTest checks.
        broken.write("[topic a]\nno title here\n");
        broken.close();
        m_f.help->SetHelpFile(broken.fileName());
    }
    TestDialog t;
    m_f.help->Attach(t.dialog.get(), kTableOfIdsOnly);
    t.dialog->show();

    if (action == "F1") {
        PressF1(t.name);
    } else if (action == "whats this") {
        QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), t.name->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(t.name, &click);
    } else if (action == "whats this mode") {
        QVERIFY(QTest::qWaitForWindowExposed(t.dialog.get()));
        QWhatsThis::enterWhatsThisMode();
        QTest::mouseClick(t.name, Qt::LeftButton, {}, QPoint(2, 2));
    } else if (action == "help button") {
        QVERIFY(!m_f.help->Help(kSelectPlayersTopic, t.dialog.get()));
    } else if (action == "help index") {
        QVERIFY(!m_f.help->HelpIndex(t.dialog.get()));
    } else {
        // Exit has a row in this table and would get a menu with a good file, so its absence here
        // is due to the file.
        RightClick(t.exit);
        QVERIFY(!m_f.help->Viewer().ContextMenu());
    }

    // Exactly one box, so a single request must not report the same failure twice.
    QCOMPARE(m_f.boxes.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(m_f.boxes.front().text, QString("Failed to launch help."));
        QCOMPARE(m_f.boxes.front().icon, QMessageBox::Warning);
        // One key press is to dismiss it, not to leave the help pointer first.
        QVERIFY(!m_f.boxes.front().inWhatsThisMode);
    }
    QVERIFY(!m_f.help->Viewer().Window());
    QVERIFY(!m_f.help->Viewer().LastPopup());
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ContextHelpTest)
#include "ContextHelpTest.moc"
