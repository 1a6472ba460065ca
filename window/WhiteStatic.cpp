#include "WhiteStatic.h"

#include <QPainter>

CWhiteStatic::CWhiteStatic(QWidget* parent) : QLabel(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    // The bubble is white on every theme, so the text must stay dark on it.
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

// The white is painted here rather than filled in by Qt: a widget Qt fills is
// opaque to it, and the bubble beneath would then be drawn around a hole, a
// span at a time, which the raster engine hands to worker threads.
void CWhiteStatic::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
    }
    QLabel::paintEvent(event);
}
