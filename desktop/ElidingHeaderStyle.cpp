/*
 * Draws a header label as the base style does unless its text is wider than the label's rectangle;
 * then the base style gets a copy of the option with the text cut.
 */
#include "ElidingHeaderStyle.h"

#include <QStyleOptionHeader>

void CElidingHeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || header == nullptr ||
        header->fontMetrics.horizontalAdvance(header->text) <= header->rect.width()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionHeader cut(*header);
    cut.text = header->fontMetrics.elidedText(header->text, Qt::ElideRight, header->rect.width());
    // The horizontal bits are cleared before the leading one is set, or a centred heading would
    // carry both; the vertical ones stay.
    cut.textAlignment = (header->textAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeading;
    QProxyStyle::drawControl(element, &cut, painter, widget);
}
