#pragma once

#include <span>

class QWidget;

// What assistive technology says of a dialog's controls beyond what they
// show: a name for those that show no text of their own (lists, edits,
// pictures), and a description of what each one is for. The texts are
// translated in the context of the dialog's class.
class AccessibleTexts
{
public:
    struct Entry
    {
        int id;           // the control's dialog item id
        const char* name; // empty: the control's own text names it
        const char* description;
    };

    static void Apply(const QWidget* dialog, std::span<const Entry> entries);
};
