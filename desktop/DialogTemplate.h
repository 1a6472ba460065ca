#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <span>

class DialogUnits;
class QDialog;
class QWidget;

// What a row of a dialog table makes. The builder makes the plain kinds
// itself; the kinds only one dialog has come from that dialog's maker.
enum class DialogKind {
    ListView, // a report-style list without columns of its own
    PushButton,
    StaticText, // wrapped plain text, top left
    Edit,
    // Made by the dialog that uses them.
    DefaultButton,
    Button,
    Label,
    Field,
    Radio,
    Check,
    ComboBox,
    Group,
    Line,
    Picture,
    Animation,
    WebLink,
    MailLink,
    Die,
    Held,
    Commentator,
    Bubble,
    Brain,
    PlayerList,
    SeatList,
};

// One control of a dialog: positions and sizes in dialog units of the
// dialog's font, rows in creation order.
struct DialogRow
{
    static constexpr int kNoId = -1; // labels, groups and pictures
    static constexpr int kIdOk = 1;  // the button that accepts the dialog

    int id;
    DialogKind kind;
    const char* text; // the caption, or a picture's resource
    int x, y, cx, cy;
};

// A dialog's client area and controls. Each control's help number follows
// from the help base and its id (see DialogHelpNumbers.h).
struct DialogTable
{
    int helpBase;
    int cx, cy;
    std::span<const DialogRow> rows;
    // Whether a right-click on a control without an id offers its help.
    bool staticsInContextMenu = false;
};

// A row's caption in the player's language: the tables mark their texts for
// translation in the context of the dialog's class, as tr() in its members does.
QString DialogText(const QWidget* dialog, const char* text);

// Makes the widget for a row; it may move or grow the rectangle it is given.
// Returning nullptr leaves the row to the builder's plain kinds.
using DialogControlMaker = std::function<QWidget*(const DialogRow& row, QRect& rect)>;

// Creates the table's controls as children of parent, `top` pixels below its
// top edge, each placed from its row and tagged with its id and help number;
// then grows what a translated text needs (DialogFit).
void BuildControls(QWidget* parent, const DialogUnits& units, int top, const DialogTable& table,
                   const DialogControlMaker& maker = {});

// Gives the dialog its caption, its frame (title bar, close box, help button,
// no resizing) and a client area of the table's size, then builds its controls.
void BuildDialog(QDialog* dialog, const char* caption, const DialogTable& table, const DialogControlMaker& maker = {});
