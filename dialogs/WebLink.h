#pragma once

#include "HyperlinkLabel.h"

// A link to a web page: the label's text is the page's address.
class CWebLink : public CHyperlinkLabel
{
    Q_OBJECT

public:
    explicit CWebLink(const DialogServices& services, QWidget* parent = nullptr);

protected:
    QString ToolTipFor(const QString& text) const override;
    FailureLines FailureTexts() const override;
};
