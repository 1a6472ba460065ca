#include "AccessibleTexts.h"

#include "DialogItems.h"

#include <QWidget>

void AccessibleTexts::Apply(const QWidget* dialog, std::span<const Entry> entries)
{
    for (const Entry& entry : entries) {
        QWidget* control = DialogItems::Find(dialog, entry.id);
        if (!control)
            continue;
        if (*entry.name)
            control->setAccessibleName(QString::fromUtf8(entry.name));
        control->setAccessibleDescription(QString::fromUtf8(entry.description));
    }
}
