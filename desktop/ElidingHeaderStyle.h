#pragma once

#include <QProxyStyle>

// A header's style that ends a heading too long for its section in an
// ellipsis: Qt's own styles draw it centred and clipped on both sides, which
// leaves neither end of a name to read.
class CElidingHeaderStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
