/*
 * Turns key presses, What's This clicks and right-clicks anywhere in a dialog into calls on the
 * shared CContextHelp. Watch puts this one filter on the dialog and every widget below it that is
 * not in a window of its own, and ChildAdded events extend that to later arrivals. eventFilter
 * then finds the control meant, through ControlFor for the keyboard and ControlAt for the pointer,
 * and passes it on. The CContextHelp must outlive the filter, whose destructor still calls it.
 */
#include "DialogHelpFilter.h"

#include "ContextHelp.h"
#include "DialogItems.h"

#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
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
    // Watching a widget twice does no harm: Qt moves a filter that is already installed instead of
    // adding it again.
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            Watch(static_cast<QWidget*>(child));
}

QWidget* CDialogHelpFilter::ControlFor(QObject* watched) const
{
    QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    // The climb lets an unnumbered inner part, such as the viewport of a list, answer as the
    // numbered control around it.
    for (; widget && widget != m_dialog && !widget->isWindow(); widget = widget->parentWidget())
        if (DialogItems::IdOf(widget) != -1 || DialogItems::HelpIdOf(widget) != 0 || qobject_cast<QGroupBox*>(widget))
            return widget;
    return m_dialog;
}

QWidget* CDialogHelpFilter::ControlAt(QObject* watched, const QPoint& globalPos) const
{
    // A group framing other groups may lie above them and take their clicks;
    // the user meant the innermost frame under the pointer.
    auto* group = qobject_cast<QGroupBox*>(watched);
    if (!group || !group->parentWidget())
        return ControlFor(watched);
    QWidget* parent = group->parentWidget();
    const QPoint at = parent->mapFromGlobal(globalPos);
    QGroupBox* innermost = group;
    for (QGroupBox* other : parent->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect frame = other->geometry();
        // The frames are siblings, so their geometries share the parent's coordinates. Each pick
        // must lie inside the last one and differ from it, so the choice only shrinks: from a 200
        // by 100 frame to an 80 by 40 one within it, never back, whatever the order of the
        // children.
        if (!other->isHidden() && frame.contains(at) && frame != innermost->geometry() &&
            innermost->geometry().contains(frame))
            innermost = other;
    }
    return ControlFor(innermost);
}

bool CDialogHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dialog) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A widget moved elsewhere keeps the filter until its next event, which is let through
        // untouched while the filter comes off.
        if (!widget || !m_dialog->isAncestorOf(widget) || widget->isWindow()) {
            watched->removeEventFilter(this); // it has left the dialog
            return false;
        }
    }

    switch (event->type()) {
    case QEvent::ChildAdded:
        // Children the new widget gets later are reported by its own ChildAdded events, since
        // Watch filters it as well.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            Watch(static_cast<QWidget*>(child));
        return false;

    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool bWhatsThis = key->matches(QKeySequence::WhatsThis); // Shift+F1
        if (!bWhatsThis && !key->matches(QKeySequence::HelpContents))
            return false;
        // With a menu open, F1 asks about a menu item, and those have no help.
        if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(watched))
            return false;
        // This only changes the pointer; the click that follows arrives as a WhatsThis event
        // below.
        if (bWhatsThis)
            QWhatsThis::enterWhatsThisMode();
        else
            m_help.OnHelpInfo(m_dialog, ControlFor(watched));
        // Passed on, the key could travel up to the parent widgets, which are filtered too and
        // would ask for help again.
        return true;
    }

    case QEvent::QueryWhatsThis: // every control has a popup: keep the What's This pointer
        event->accept();
        return true;

    case QEvent::WhatsThis: {
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        // Here the position counts, not the focus, and it goes along with the request; F1 above
        // sends none.
        m_help.OnHelpInfo(m_dialog, ControlAt(watched, at), at);
        event->accept();
        return true;
    }

    case QEvent::WhatsThisClicked: // a link in a popup
        QWhatsThis::hideText();
        m_help.Viewer().ShowTopicNamed(static_cast<QWhatsThisClickedEvent*>(event)->href());
        return true;

    case QEvent::ContextMenu: {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        QWidget* control = ControlAt(watched, at);
        if (control != m_dialog)
            m_help.OnContextMenu(control, m_table, at);
        // Consumed even when the dialog itself was hit and nothing is shown, so a control's own
        // context menu, such as a text field's, does not open either.
        return true;
    }

    default:
        return false;
    }
}
