#pragma once

#include <QtGlobal>

class QWidget;

// Controls keep the numeric id and help context number of their dialog
// layout, so help requests and tests can find a control by its id.
class DialogItems
{
public:
    static void Set(QWidget* control, int id, quint32 helpId);
    static bool IsItem(const QWidget* control);      // made from a row of a dialog table
    static int IdOf(const QWidget* control);         // -1 when it has none
    static quint32 HelpIdOf(const QWidget* control); // 0 when it has none
    // The number of its own dialog, for a control that carries another's
    // (DialogHelpNumbers::OwnOf); 0 when it has none.
    static void SetOwnHelpId(QWidget* control, quint32 ownHelpId);
    static quint32 OwnHelpIdOf(const QWidget* control);
    static QWidget* Find(const QWidget* dialog, int id);
};
