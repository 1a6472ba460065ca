#pragma once

#include "HyperlinkLabel.h"

// A link that starts a mail message: the label's text is a "mailto:" address.
class CMailLink : public CHyperlinkLabel
{
    Q_OBJECT

public:
    explicit CMailLink(const DialogServices& services, QWidget* parent = nullptr);

protected:
    QString ToolTipFor(const QString& text) const override;
    FailureLines FailureTexts() const override;
};
