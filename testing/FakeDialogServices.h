#pragma once

#include "ArtCache.h"
#include "ContextHelp.h"
#include "DialogServices.h"
#include "FakeMessageBoxes.h"
#include "SvgLibrary.h"

// The dialogs' services for a test: the context help on the given help file,
// the art drawn afresh (its cache never opened), the message boxes answered by script. Hands itself to a dialog's
// constructor.
class FakeDialogServices
{
public:
    explicit FakeDialogServices(const QString& helpFile = {}) : help(boxes, helpFile) {}
    FakeDialogServices(const FakeDialogServices&) = delete;
    FakeDialogServices& operator=(const FakeDialogServices&) = delete;

    operator const DialogServices&() const { return m_services; }

    FakeMessageBoxes boxes;
    CContextHelp help;
    CArtCache artCache;
    CSvgLibrary library{artCache};

private:
    const DialogServices m_services{help, library, boxes};
};
