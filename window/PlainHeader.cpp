/*
 * Measures a header section from its text, icon and font, unless the model supplies a size.
 */
#include "PlainHeader.h"

#include <QStyleOptionHeader>

CPlainHeader::CPlainHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

QSize CPlainHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Without a model there is nothing to measure, and the invalid size says so.
    if (!model())
        return {};
    // A size hint from the model wins over the style's measurement.
    const QVariant sizeHint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (sizeHint.isValid())
        return sizeHint.toSize();
    // Polishing may change the font, so it comes before the option copies it.
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    option.icon = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole).value<QIcon>();
    option.textAlignment = Qt::Alignment(model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt());
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
