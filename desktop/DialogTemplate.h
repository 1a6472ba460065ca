#pragma once

#include <QtGlobal>

#include <span>

class QDialog;

// One row of a dialog's control table. Positions and sizes are in dialog
// units of the dialog's font; the rows are in tab order.
struct DialogControl {
    enum class Kind { ListView, PushButton, StaticText, Edit };
    static constexpr int kIdOk = 1;  // the button that accepts the dialog

    int id;  // -1 for a control without one
    Kind kind;
    const char* text;
    int x, y, cx, cy;
    quint32 helpId;
};

// Gives the dialog its caption, its frame (title bar, close box, help button,
// no resizing) and a client area of cx x cy dialog units, and creates the
// controls of the table as its children, each tagged with its id and help
// number. A ListView row becomes a report-style QTreeWidget without columns.
void BuildDialog(QDialog* dialog, const char* caption, int cx, int cy, std::span<const DialogControl> controls);
