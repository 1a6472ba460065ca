/*
 * Gives the hyperlink label its wording for web pages: a tooltip built around the given text, and
 * two failure lines.
 */
#include "WebLink.h"

CWebLink::CWebLink(const DialogServices& services, QWidget* parent) : CHyperlinkLabel(services, parent) {}

QString CWebLink::ToolTipFor(const QString& text) const
{
    return tr("Click to go to %1 Home Page").arg(text);
}

CHyperlinkLabel::FailureLines CWebLink::FailureTexts() const
{
    return {tr("The web page could not be connected to.\n"), tr("or start your browser manually and connect to ")};
}
