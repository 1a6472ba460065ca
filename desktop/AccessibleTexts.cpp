/*
 * Looks up the control of each entry in a dialog and gives it translated accessible texts,
 * skipping ids for which no control is found.
 */
#include "AccessibleTexts.h"

#include "DialogItems.h"
#include "DialogTemplate.h"

#include <QWidget>

void AccessibleTexts::Apply(const QWidget* dialog, std::span<const Entry> entries)
{
    for (const Entry& entry : entries) {
        QWidget* control = DialogItems::Find(dialog, entry.id);
        if (!control)
            continue;
        // An empty name leaves the control's accessible name untouched.
        if (*entry.name)
            control->setAccessibleName(DialogText(dialog, entry.name));
        control->setAccessibleDescription(DialogText(dialog, entry.description));
    }
}
