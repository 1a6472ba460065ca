#pragma once

#include <QtGlobal>

// One row of a dialog's context-help table: which popup topic a right-click
// on the control with this id leads to.
struct HelpPair
{
    int controlId;
    quint32 helpId;
};
