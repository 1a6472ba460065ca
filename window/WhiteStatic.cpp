#include "WhiteStatic.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// The text with a zero-width break opportunity between the letters of each
// word too wide for a line, so that such a word fills its lines and the rest
// of the text still wraps between words.
QString BreakWideWords(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool bSpace = text.at(start).isSpace();
        while (end < text.size() && text.at(end).isSpace() == bSpace)
            ++end;
        const QString run = text.mid(start, end - start);
        if (bSpace || metrics.horizontalAdvance(run) <= width) {
            out += run;
        } else {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, run);
            qsizetype from = 0;
            for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
                if (from > 0)
                    out += QChar(0x200B);
                out += run.mid(from, to - from);
                from = to;
            }
        }
        start = end;
    }
    return out;
}

} // namespace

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
//
// The text is laid out here too. QLabel's wrapping keeps a word whole even when
// it is wider than the line and lets it run off the edge, so a long name with
// no break lost its end and the comma after it. The text itself is left as it
// is, for text() and assistive technology; only its drawing breaks.
void CWhiteStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    drawFrame(&painter);

    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QFontMetricsF metrics(font(), this);
    QString lines = BreakWideWords(text(), metrics, area.width());
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    QTextLayout layout(lines, font(), this);
    layout.setTextOption(option);

    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, area.topLeft());
}
