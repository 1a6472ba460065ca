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

// A menu path ("File->New Game") is one word to the line breaker, which would
// otherwise break it after the hyphen, inside the arrow.
QString KeepArrowsWhole(QString text)
{
    return text.replace(QLatin1String("->"), QStringLiteral("\u2060-\u2060>\u2060"));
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
    QTextLayout layout(QString(), font(), this);
    LayOut(layout, text(), area.width());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

void CWhiteStatic::LayOut(QTextLayout& layout, const QString& text, int nWidth) const
{
    const QFontMetricsF metrics(font(), this);
    QString lines = KeepArrowsWhole(BreakWideWords(text, metrics, nWidth));
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    layout.setText(lines);
    layout.setTextOption(option);

    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nWidth);
        line.setPosition(QPointF(0, y));
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

QStringList CWhiteStatic::DrawnLines(const QString& text, int nWidth) const
{
    QTextLayout layout(QString(), font(), this);
    LayOut(layout, text, nWidth);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString shown = layout.text().mid(line.textStart(), line.textLength());
        shown.remove(QChar(0x2060)).remove(QChar(0x200B)).remove(QChar::LineSeparator);
        lines << shown.trimmed();
    }
    return lines;
}
