#pragma once

#include "ScoreChartData.h"
#include "ScoreChartStyle.h"

#include <QPointF>
#include <QRectF>

class QPainter;
class QPainterPath;
class QPolygonF;

// Draws the score chart into any painter: the points up the side, the
// rounds along the bottom, the goal's line, one line per seat with its
// markers, and the legend at the right. Everything is drawn as vectors from
// the font's size, so the chart is sharp at any scale.
class CScoreChartPainter
{
public:
    CScoreChartPainter(const ScoreChartData& data, const CScoreChartStyle& style, const QRectF& bounds);

    void Paint(QPainter& painter) const;

    // Where the plot is drawn, and where a seat's score after a round lies in it.
    QRectF PlotRect() const { return m_plot; }
    QPointF PointAt(int nRound, int nScore) const;
    int RoundAxisEnd() const { return m_nRoundEnd; }
    int PointAxisEnd() const { return m_nPointEnd; }
    int PointStep() const { return m_nPointStep; }

private:
    void Layout();
    void PaintGrid(QPainter& painter) const;
    void PaintAxes(QPainter& painter) const;
    void PaintSeries(QPainter& painter, int seat) const;
    void PaintLegend(QPainter& painter) const;
    void PaintMarkers(QPainter& painter, int seat, const QPolygonF& points) const;
    void AddMarker(QPainterPath& path, int seat, const QPointF& at, qreal r) const;
    qreal LineWidth() const;

    const ScoreChartData& m_data;
    const CScoreChartStyle& m_style;
    QRectF m_bounds;
    QRectF m_plot;
    QRectF m_legend;
    int m_nRoundEnd = 1;
    int m_nRoundStep = 1;
    int m_nPointEnd = 1;
    int m_nPointStep = 1;
};
