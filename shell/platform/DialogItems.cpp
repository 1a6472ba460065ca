/*
 * Keeps a control's item id and help id as dynamic properties on the widget itself, so no subclass
 * or separate table is needed, and finds a control again by its id.
 */
#include "DialogItems.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kIdProperty = "dlgItemId";
constexpr const char* kHelpProperty = "dlgHelpId";
} // namespace

void DialogItems::Set(QWidget* control, int id, quint32 helpId)
{
    control->setProperty(kIdProperty, id);
    control->setProperty(kHelpProperty, helpId);
}

int DialogItems::IdOf(const QWidget* control)
{
    const QVariant v = control->property(kIdProperty);
    return v.isValid() ? v.toInt() : -1;
}

quint32 DialogItems::HelpIdOf(const QWidget* control)
{
    return control->property(kHelpProperty).toUInt();
}

// Searches children at every depth and returns the first match. Widgets without an id count as -1,
// so asking for -1 finds one of those.
QWidget* DialogItems::Find(const QWidget* dialog, int id)
{
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (IdOf(w) == id)
            return w;
    return nullptr;
}
