#include "DieButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Marks drawn on the white of a selected die: the palette's own colours may be pale too.
const QColor kInk(Qt::black);

} // namespace

CDieButton::CDieButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setAutoDefault(false);
}

QRect CDieButton::SelectionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CDieButton::paintEvent(QPaintEvent* event)
{
    if (!isChecked()) {
        QPushButton::paintEvent(event);
        return;
    }
    // Pressed-in bevel from the style, then white inside it and the face on top.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.fillRect(inner, Qt::white);
    // On a pale or white button the white alone would not show: an edge outlines it.
    painter.setPen(QPen(kInk, 0));
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap face = icon().pixmap(iconSize(), devicePixelRatio(), mode, QIcon::On);
    const QSize logical = face.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(0, 0), logical).translated(rect().center() - QRect(QPoint(0, 0), logical).center()),
                       face);
    // The style's focus mark is in the palette's colours and may vanish on white; ours is dotted
    // so that it differs from the edge, and shows when the style would show its own.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
        painter.setPen(QPen(kInk, 0, Qt::DotLine));
        painter.drawRect(inner.adjusted(2, 2, -3, -3));
    }
}
