#pragma once

#include "DialogItems.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// What a screen reader would find unnamed in a window: each control it can
// see without a name, and each one the user can focus, or a picture, without
// a description. Layout panels, scroll bars and splitter handles need
// neither; the rows of item views are their data, named by their text.
inline void CollectUnnamedControls(QAccessibleInterface* iface, QStringList& faults)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        auto* widget = qobject_cast<QWidget*>(child->object());
        const bool bPart = role == QAccessible::ScrollBar || role == QAccessible::Grip ||
                           role == QAccessible::Separator || role == QAccessible::Splitter ||
                           role == QAccessible::LayeredPane ||
                           (role == QAccessible::Client && !child->state().focusable);
        if ((widget || role == QAccessible::MenuItem) && !bPart) {
            const QString what =
                widget ? QStringLiteral("%1 %2 (id %3)")
                             .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                             .arg(DialogItems::IdOf(widget))
                       : QStringLiteral("a menu item");
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                faults << what + QStringLiteral(": no name");
            // Qt's tab bar reports no description of its own, whatever it is given.
            const bool bNeedsDescription = (child->state().focusable && role != QAccessible::PageTabList) ||
                                           role == QAccessible::Graphic || role == QAccessible::Animation;
            if (bNeedsDescription && child->text(QAccessible::Description).trimmed().isEmpty())
                faults << what + QStringLiteral(": no description");
        }
        const bool bItemView = role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table;
        if (!bItemView)
            CollectUnnamedControls(child, faults);
    }
}

// The faults, one after the other; empty when there are none.
inline QString UnnamedControls(QWidget* window)
{
    // A hidden window hides every control from the search as well.
    if (!window->isVisible())
        return QStringLiteral("the window is not shown");
    QStringList faults;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window))
        CollectUnnamedControls(iface, faults);
    return faults.join(QStringLiteral("; "));
}
