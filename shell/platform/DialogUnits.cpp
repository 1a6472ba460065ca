/*
 * Turns positions and sizes given in dialog units into pixels, using base sizes measured from a
 * font.
 */
#include "DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average width of the 52 letters, rounded to the nearest pixel: a total of 390 gives (390 /
    // 26 + 1) / 2 = 8 for an average of 7.5.
    m_nBaseX = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    const int left = X(x);
    const int top = Y(y);
    // The size is the distance between two converted edges, so controls that touch in dialog units
    // also touch in pixels, whatever the rounding.
    return {left, top, X(x + cx) - left, Y(y + cy) - top};
}

void DialogUnits::Place(QWidget* widget, int x, int y, int cx, int cy) const
{
    widget->setGeometry(Rect(x, y, cx, cy));
}
