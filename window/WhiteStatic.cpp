#include "WhiteStatic.h"

CWhiteStatic::CWhiteStatic(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    // The bubble is white on every theme, so the text must stay dark on it.
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}
