#pragma once

#include "HelpPair.h"

#include <QObject>

#include <vector>

class CContextHelp;
class QDialog;
class QWidget;

// Watches one dialog and the controls in it for the help requests: F1 on the
// focused control, Shift+F1 and then a click in What's This mode, and right-clicks. It lives as
// a child of the dialog, so it goes when the dialog does, and then closes the
// help.
class CDialogHelpFilter : public QObject
{
    Q_OBJECT

public:
    CDialogHelpFilter(QDialog* dialog, std::vector<HelpPair> table, CContextHelp& help);
    ~CDialogHelpFilter() override;

    const std::vector<HelpPair>& Table() const { return m_table; }
    void SetTable(std::vector<HelpPair> table) { m_table = std::move(table); }

    // The control a request on this widget is about: the widget or its nearest
    // ancestor that carries an id or a help number or is a group box; the
    // dialog when none does.
    QWidget* ControlFor(QObject* watched) const;
    // The same for a request made by pointing at a screen position, which
    // looks through a group box to a smaller one framed inside it.
    QWidget* ControlAt(QObject* watched, const QPoint& globalPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* widget);

    QDialog* m_dialog;
    std::vector<HelpPair> m_table;
    CContextHelp& m_help;
};
