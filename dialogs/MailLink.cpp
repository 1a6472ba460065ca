/*
 * Supplies a mail link's wording: the tooltip, and the two lines the failure message is built
 * from.
 */
#include "MailLink.h"

CMailLink::CMailLink(const DialogServices& services, QWidget* parent) : CHyperlinkLabel(services, parent) {}

QString CMailLink::ToolTipFor(const QString& text) const
{
    static const QString kScheme = QStringLiteral("mailto:");
    const qsizetype at = text.indexOf(kScheme);
    // Anything before the scheme is dropped with it; text without a scheme is shown whole.
    const QString address = at < 0 ? text : text.mid(at + kScheme.size());
    return tr("Click to send mail to %1").arg(address);
}

CHyperlinkLabel::FailureLines CMailLink::FailureTexts() const
{
    return {tr("The E-mail message could not be initialized.\n"),
            tr("or start your E-mail program manually and send to ")};
}
