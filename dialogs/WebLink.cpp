#include "WebLink.h"

CWebLink::CWebLink(const DialogServices& services, QWidget* parent)
    : CHyperlinkLabel(services, parent)
{
}

QString CWebLink::ToolTipFor(const QString& text) const
{
    return QStringLiteral("Click to go to ") + text + QStringLiteral(" Home Page");
}

CHyperlinkLabel::FailureLines CWebLink::FailureTexts() const
{
    return {"The web page could not be connected to.\n", "or start your browser manually and connect to "};
}
