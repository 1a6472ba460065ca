#include "DieButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CDieButton::CDieButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setAutoDefault(false);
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
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap face = icon().pixmap(iconSize(), devicePixelRatio(), mode, QIcon::On);
    const QSize logical = face.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(0, 0), logical).translated(rect().center() - QRect(QPoint(0, 0), logical).center()), face);
}
