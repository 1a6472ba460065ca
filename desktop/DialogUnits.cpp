#include "DialogUnits.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QWidget>

DialogUnits::DialogUnits(const QFont& font)
{
    // The alphabet is measured letter by letter, without kerning: the width of
    // the font's letters, not of a line of text. Laying the line out would
    // shape it first, a third of a millisecond of the game window's start-up.
    const QFontMetricsF metrics(font);
    qreal alphabetWidth = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        alphabetWidth += metrics.horizontalAdvance(QLatin1Char(letter)) +
                         metrics.horizontalAdvance(QLatin1Char(static_cast<char>(letter - 'A' + 'a')));
    m_nBaseX = (qRound(alphabetWidth) / 26 + 1) / 2;
    m_nBaseY = QFontMetrics(font).height();
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    const int left = X(x);
    const int top = Y(y);
    return {left, top, X(x + cx) - left, Y(y + cy) - top};
}

void DialogUnits::Place(QWidget* widget, int x, int y, int cx, int cy) const
{
    widget->setGeometry(Rect(x, y, cx, cy));
}
