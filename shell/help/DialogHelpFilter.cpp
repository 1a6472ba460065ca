/*
 * Turns requests for help made in a dialog (F1, What's This, a right-click) into calls on the
 * context help object. The filter installs itself on the dialog and the widgets inside it, follows
 * widgets added later and lets go of those that have left. For a request it climbs from the widget
 * that got the event to the nearest one carrying an item id or a help id, and asks for help on
 * that control.
 */
#include "DialogHelpFilter.h"

#include "ContextHelp.h"
#include "DialogItems.h"

#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>

CDialogHelpFilter::CDialogHelpFilter(QDialog* dialog, std::vector<HelpPair> table, CContextHelp& help)
    : QObject(dialog), m_dialog(dialog), m_table(std::move(table)), m_help(help)
{
    Watch(dialog);
}

CDialogHelpFilter::~CDialogHelpFilter()
{
    m_help.OnDestroy();
}

void CDialogHelpFilter::Watch(QWidget* widget)
{
    // Menus, popups and other windows (the help window among them) have
    // requests of their own.
    if (widget != m_dialog && widget->isWindow())
        return;
    // Qt keeps one entry per filter object, so watching a widget again, as when it is moved within
    // the dialog, does not make it report an event twice.
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            Watch(static_cast<QWidget*>(child));
}

QWidget* CDialogHelpFilter::ControlFor(QObject* watched) const
{
    QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    // An inner part without ids, such as the viewport of a scrolling control, is passed over for
    // its parent. The values -1 and 0 are what DialogItems returns when no id was set; if nothing
    // on the way up has one, the dialog itself is the answer.
    for (; widget && widget != m_dialog && !widget->isWindow(); widget = widget->parentWidget())
        if (DialogItems::IdOf(widget) != -1 || DialogItems::HelpIdOf(widget) != 0)
            return widget;
    return m_dialog;
}

bool CDialogHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dialog) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !m_dialog->isAncestorOf(widget) || widget->isWindow()) {
            watched->removeEventFilter(this); // it has left the dialog
            return false;
        }
    }

    switch (event->type()) {
    case QEvent::ChildAdded:
        // The child may still be under construction, so nothing but its being a widget is asked
        // here; its ids are read when help is requested. Watch also covers children it brings
        // along.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            Watch(static_cast<QWidget*>(child));
        return false;

    case QEvent::KeyPress: {
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents))
            return false;
        // With a menu open, F1 asks about a menu item, and those have no help.
        if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(watched))
            return false;
        m_help.OnHelpInfo(m_dialog, ControlFor(watched));
        return true;
    }

    case QEvent::QueryWhatsThis: // every control has a popup: keep the What's This pointer
        event->accept();
        return true;

    case QEvent::WhatsThis:
        m_help.OnHelpInfo(m_dialog, ControlFor(watched), static_cast<QHelpEvent*>(event)->globalPos());
        event->accept();
        return true;

    case QEvent::WhatsThisClicked: // a link in a popup
        QWhatsThis::hideText();
        m_help.Viewer().ShowTopicNamed(static_cast<QWhatsThisClickedEvent*>(event)->href());
        return true;

    case QEvent::ContextMenu: {
        QWidget* control = ControlFor(watched);
        // A click that leads to no control but the dialog gets no menu. The event is consumed
        // either way, so it does not travel on to a parent widget.
        if (control != m_dialog)
            m_help.OnContextMenu(control, m_table, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

    default:
        return false;
    }
}
