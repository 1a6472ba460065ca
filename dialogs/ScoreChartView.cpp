/*
 * Shows the score chart as a widget that keeps its own copy of the data. SetData stores new data,
 * renews the spoken description and asks for a repaint. Each paint builds the style and the layout
 * afresh, so a new size, palette or font leaves nothing stale.
 */
#include "ScoreChartView.h"

#include "DialogUnits.h"
#include "DisplayNumbers.h"
#include "ScoreChartPainter.h"
#include "ScoreChartStyle.h"
#include "StoredText.h"

#include <QAccessible>
#include <QPainter>

CScoreChartView::CScoreChartView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(CScoreChartView::tr("Score chart"));
    // The data is still empty here, so a screen reader has a sentence before the first SetData.
    setAccessibleDescription(Summary(m_data));
    // Qt need not clear the widget first, because the chart painter fills the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CScoreChartView::SetData(ScoreChartData data)
{
    m_data = std::move(data);
    const QString summary = Summary(m_data);
    // Data that leaves the wording unchanged is not announced again.
    if (summary != accessibleDescription()) {
        setAccessibleDescription(summary);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

QSize CScoreChartView::sizeHint() const
{
    return DialogUnits(font()).Size(400, 220);
}

QSize CScoreChartView::minimumSizeHint() const
{
    return DialogUnits(font()).Size(160, 90);
}

// The round is the most any seat has played; a seat that is behind gives its latest score, or 0.
QString CScoreChartView::Summary(const ScoreChartData& data)
{
    if (data.IsEmpty())
        return CScoreChartView::tr("No game has been played yet.");
    QStringList scores;
    for (const ScoreChartData::Series& s : data.series)
        scores << QStringLiteral("%1 %2").arg(StoredText::Isolated(s.name),
                                              DisplayNumbers::Of(s.scores.empty() ? 0 : s.scores.back()));
    return CScoreChartView::tr("After round %1: %2.")
        .arg(DisplayNumbers::Of(data.nRounds), scores.join(QStringLiteral(", ")));
}

void CScoreChartView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const CScoreChartStyle style(palette(), font());
    CScoreChartPainter(m_data, style, QRectF(rect())).Paint(painter);
    // The keyboard's place: a frame in the selection colour, which leaves the chart itself as it is.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // Moved in by 1, half the pen's width, so the frame is not cut at the edge.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
