/*
 * Shared setup for the tests that need widgets. HelpFixture writes kHelpText to a scratch folder
 * and builds a CContextHelp on it, with message boxes that are recorded and answered at once.
 * TestDialog supplies the controls, and RightClick and PressF1 send them input. The numbers in
 * kHelpText, the two tables and TestDialog's constructor have to agree, as the tests compare them
 * directly.
 */
#pragma once

#include "ContextHelp.h"
#include "DialogItems.h"
#include "FakeMessageBoxes.h"
#include "HelpTables.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWhatsThis>
#include <QtTest>

#include <memory>

// A small help file, a dialog whose controls carry ids and help numbers as
// the real dialogs' do, and a help instance that reads the file and records
// the message boxes instead of showing them.

inline const char* const kHelpText = R"([contents]
topic = rules
topic = select-players

[topic select-players]
title = Select Players
context = 0x20087

The seats.

[topic rules]
title = Rules

The rules.

[popup 0x806603E8]
Rolls the dice. See [Rules](rules).

[popup 0x80640001]
Closes the window.

[popup 0x806603EA]
The players.

[popup 0x808703F7]
The name.
)";

// A dialog with a few controls tagged as the real dialogs tag theirs.
// Right-click tables for TestDialog's controls: one with a row for every
// control without an id, one without it.
inline const std::vector<HelpPair> kTableWithNoIdRow = {
    {1000, 0x806603E8}, {1002, 0x806603EA}, {1, kOkButtonHelp}, {-1, kStaticControlHelp}};
// Leaves out Roll (1000) and the -1 row on purpose; the tests for a right-click without a menu
// depend on both gaps.
inline const std::vector<HelpPair> kTableOfIdsOnly = {{1015, 0x808703F7}, {1002, 0x806603EA}, {1, kOkButtonHelp}};

struct TestDialog
{
    // Owns all the controls below as their Qt parent, so the plain pointers dangle once a test
    // resets it.
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QPushButton* exit = nullptr;
    QPushButton* roll = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* name = nullptr;
    QLabel* label = nullptr;

    TestDialog()
    {
        exit = new QPushButton("E&xit", dialog.get());
        // The id comes first, which the tables look up, then the help number the control itself
        // carries.
        DialogItems::Set(exit, 1, kOkButtonHelp);
        roll = new QPushButton("&Roll", dialog.get());
        DialogItems::Set(roll, 1000, 0x806603E8);
        list = new QListWidget(dialog.get());
        list->addItem("Human #1");
        DialogItems::Set(list, 1002, 0x806603EA);
        name = new QLineEdit(dialog.get());
        DialogItems::Set(name, 1015, 0x808703F7);
        label = new QLabel("Score", dialog.get());
        // An id of -1 marks a control without an id of its own.
        DialogItems::Set(label, -1, kStaticControlHelp);
        // Fixed places without overlap, so that a click at a control's centre or near its corner
        // hits that control.
        exit->setGeometry(10, 10, 80, 24);
        roll->setGeometry(100, 10, 80, 24);
        list->setGeometry(10, 50, 120, 100);
        name->setGeometry(140, 50, 100, 24);
        label->setGeometry(140, 90, 60, 20);
        dialog->resize(260, 170);
    }

    // A name it does not know gives the dialog, which is how "dialog" works; a misspelt name
    // therefore goes unnoticed here.
    QWidget* Widget(const QString& which) const
    {
        if (which == "exit")
            return exit;
        if (which == "roll")
            return roll;
        if (which == "list")
            return list;
        if (which == "list viewport")
            return list->viewport();
        if (which == "name")
            return name;
        if (which == "label")
            return label;
        return dialog.get();
    }
};

// Delivers the event directly, so it has been handled when this returns. The position is the
// widget's centre, in its own and in screen coordinates.
inline void RightClick(QWidget* widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

// Sends the key to this widget without giving it the focus.
inline void PressF1(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_F1);
}

struct Box
{
    QString text;
    QMessageBox::Icon icon;
    bool inWhatsThisMode; // when the box came up
};

struct HelpFixture
{
    std::unique_ptr<QTemporaryDir> dir;
    FakeMessageBoxes messageBoxes;
    std::unique_ptr<CContextHelp> help;
    QList<Box> boxes;

    // The file must be closed before the help instance is made, so that the text is on disk when
    // it is read.
    void SetUp()
    {
        dir = std::make_unique<QTemporaryDir>();
        QFile file(dir->filePath("tumbler.HLP"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHelpText);
        file.close();
        help = std::make_unique<CContextHelp>(messageBoxes, file.fileName());
        boxes.clear();
        // Runs in place of each message box and answers OK at once, so no test waits for a user.
        // The What's This state is noted here because it may have changed by the time the test
        // looks.
        messageBoxes.script = [this](const QString& text, QMessageBox::Icon icon) {
            boxes.append({text, icon, QWhatsThis::inWhatsThisMode()});
            return QMessageBox::Ok;
        };
    }

    // Clears what is global to the application, namely What's This mode, its popup and open menus,
    // which would otherwise reach into the next test. The help instance goes last, after the
    // windows that may still refer to it.
    void TearDown()
    {
        help->Viewer().Quit();
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        QWhatsThis::hideText();
        // Menus can be stacked, so this closes the topmost one until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        help.reset();
    }
};

using Table = std::vector<HelpPair>;
// QtTest keeps column values in QVariants, which need the type declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(Table)
