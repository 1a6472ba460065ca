/*
 * Lays out the score chart and draws it. The constructor works out both axes, the plot and the
 * legend from the font's size and the bounds; Paint then uses those figures without changing them.
 * PointAt is the one place that turns a round and a score into a position, so grid, goal, axes and
 * seat lines agree. The drawing goes from back to front: ground, grid and goal, seat lines with
 * their markers, axes, legend. The helpers take the font set by Paint, but measure it for
 * themselves.
 */
#include "ScoreChartPainter.h"

#include "DisplayNumbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The chart never starts narrower than this many rounds, so that the first
// rounds of a game are not spread across the whole width.
constexpr int kFewestRounds = 5;

// The smallest step of 1, 2, 5 (and for points 2.5) times a power of ten
// that keeps the ticks from 0 to top no more than nMostTicks.
int NiceStep(int top, int nMostTicks, bool bQuarters)
{
    // Too little room gives 0 or less; one tick is then still allowed, so the search can end.
    nMostTicks = std::max(nMostTicks, 1);
    // The steps are tried in rising order, so the first that fits is the smallest. For a top of
    // 10000 and at most 8 ticks, 1000 gives 10 and is passed over, 2000 gives 5 and is returned.
    // The tick at 0 is not counted.
    for (long power = 1; power < 1'000'000'000; power *= 10) {
        for (int tenths : {10, 20, 25, 50}) {
            // Below a power of 10 a quarter step is no whole number: 1 * 25 / 10 would be cut to
            // 2.
            if (tenths == 25 && (!bQuarters || power < 10))
                continue;
            const long step = power * tenths / 10;
            if (top / step <= nMostTicks)
                return int(step);
        }
    }
    // For a top too large for the steps tried. It is at least 1, as callers divide by the step and
    // advance their loops by it.
    return std::max(top, 1);
}

QString Number(int n)
{
    return DisplayNumbers::Of(n);
}

} // namespace

// The data and the style are kept by reference and must outlive the painter. The layout is made
// once, here, so other bounds or changed data need a new painter.
CScoreChartPainter::CScoreChartPainter(const ScoreChartData& data, const CScoreChartStyle& style, const QRectF& bounds)
    : m_data(data), m_style(style), m_bounds(bounds)
{
    Layout();
}

qreal CScoreChartPainter::LineWidth() const
{
    return std::max(2.0, QFontMetricsF(m_style.Font()).height() / 8.0);
}

// The order matters: the point axis comes first, because the width of its longest label sets the
// plot's left edge; the round axis comes last, because its step depends on the plot's width.
void CScoreChartPainter::Layout()
{
    const QFontMetricsF fm(m_style.Font());
    const qreal pad = fm.height() * 0.6;
    const qreal tick = fm.height() * 0.3;

    // Measured in bold, the winner's face, so that the winner's name is not the one cut short.
    QFont bold = m_style.Font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    qreal nameWidth = 0;
    for (const ScoreChartData::Series& s : m_data.series)
        nameWidth = std::max(nameWidth, boldMetrics.horizontalAdvance(s.name));
    // PaintLegend uses the same sample length and padding; change them together, or names are cut
    // short that had room.
    const qreal sample = fm.height() * 2.5;
    // Room for a score of five digits. A longer one takes its extra width from the name.
    const qreal scoreWidth = boldMetrics.horizontalAdvance(Number(88888));
    // The legend takes at most 40 % of the width; PaintLegend shortens the names that no longer
    // fit.
    const qreal legendWidth =
        m_data.series.empty() ? 0 : std::min(sample + pad + nameWidth + pad + scoreWidth, m_bounds.width() * 0.4);

    // The axis covers the goal as well as the highest score, so the goal's line is in the plot
    // from the first round on.
    const int nTop = std::max(m_data.nGoal, m_data.HighestScore());
    // The 1.5 font heights above the plot hold the "Points" caption. The 2.4 below the ticks hold
    // the round numbers and the "Round" caption, which ends at 2.2.
    const qreal plotTop = m_bounds.top() + pad + fm.height() * 1.5;
    const qreal plotBottom = m_bounds.bottom() - pad - fm.height() * 2.4 - tick;
    // One label to every 1.8 font heights. With a font height of 16 and a plot 300 high, 300 /
    // 28.8 allows 10 ticks, and a top of 10000 gets steps of 1000.
    m_nPointStep = NiceStep(nTop, int((plotBottom - plotTop) / (fm.height() * 1.8)), true);
    // The first multiple of the step above the top, even where the top is itself a multiple: 10000
    // in steps of 1000 ends at 11000. This leaves space over the highest line.
    m_nPointEnd = (nTop / m_nPointStep + 1) * m_nPointStep;

    const qreal labelWidth = fm.horizontalAdvance(Number(m_nPointEnd));
    const qreal plotLeft = m_bounds.left() + pad + labelWidth + tick + pad / 2;
    const qreal plotRight = m_bounds.right() - pad - (legendWidth > 0 ? legendWidth + pad : 0);
    // In very small bounds the edges could cross; the plot keeps a width and height of at least 1.
    m_plot = QRectF(QPointF(plotLeft, plotTop),
                    QPointF(std::max(plotLeft + 1, plotRight), std::max(plotTop + 1, plotBottom)));
    m_legend = QRectF(plotRight + pad, plotTop, legendWidth, m_plot.height());

    // While the game goes on, the round under way has its room.
    m_nRoundEnd = std::max(m_data.nRounds + (m_data.IsInProgress() ? 1 : 0), kFewestRounds);
    const qreal roundLabel = fm.horizontalAdvance(Number(m_nRoundEnd)) + fm.height();
    // Rounds are counted whole, so the 2.5 steps are left out: 1, 2, 5, 10, 20, 50 and so on.
    m_nRoundStep = NiceStep(m_nRoundEnd, int(m_plot.width() / roundLabel), false);
}

// Round 0 is the left edge and score 0 the bottom; the score is subtracted because y grows
// downwards. The width is multiplied first, which keeps the division in floating point: in a plot
// 500 wide with 5 rounds, round 2 lies 200 from the left.
QPointF CScoreChartPainter::PointAt(int nRound, int nScore) const
{
    return {m_plot.left() + m_plot.width() * nRound / m_nRoundEnd,
            m_plot.bottom() - m_plot.height() * nScore / m_nPointEnd};
}

// The outer save gives the caller its painter back as it was. The inner one ends the clipping
// before the axes and the legend, whose texts lie outside the plot.
void CScoreChartPainter::Paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_style.Font());
    painter.fillRect(m_bounds, m_style.Background());
    PaintGrid(painter);
    painter.save();
    // Room for the markers at the edges: those of the first rounds, and of the scores still at 0.
    const qreal margin = LineWidth() * 3;
    // A marker's ring has a radius of 2.5 line widths and its farthest corners reach 1.2 times
    // that: 3 line widths, just the margin.
    painter.setClipRect(m_plot.adjusted(-margin, -margin, margin, margin));
    for (int seat = 0; seat < int(m_data.series.size()); ++seat)
        PaintSeries(painter, seat);
    painter.restore();
    PaintAxes(painter);
    PaintLegend(painter);
    painter.restore();
}

void CScoreChartPainter::PaintGrid(QPainter& painter) const
{
    const QFontMetricsF fm(m_style.Font());
    painter.setPen(QPen(m_style.Grid(), 1.0));
    // Starts one step up, since the axis is drawn at 0, and ends on the top line, as the axis end
    // is a multiple of the step.
    for (int points = m_nPointStep; points <= m_nPointEnd; points += m_nPointStep)
        painter.drawLine(PointAt(0, points), PointAt(m_nRoundEnd, points));

    // The goal: a heavier line, named at its left end, where the lines are still low.
    const QPointF goalLeft = PointAt(0, m_data.nGoal);
    const QPointF goalRight = PointAt(m_nRoundEnd, m_data.nGoal);
    painter.setPen(QPen(m_style.Goal(), LineWidth() * 0.75, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(goalLeft, goalRight);
    const QString goal = QCoreApplication::translate("CScoreChartPainter", "Goal %1").arg(Number(m_data.nGoal));
    painter.drawText(QRectF(goalLeft.x() + fm.height() * 0.5, goalLeft.y() - fm.height() * 1.1,
                            fm.horizontalAdvance(goal) + 1, fm.height()),
                     Qt::AlignCenter, goal);
}

void CScoreChartPainter::PaintAxes(QPainter& painter) const
{
    const QFontMetricsF fm(m_style.Font());
    const qreal tick = fm.height() * 0.3;
    painter.setPen(QPen(m_style.Text(), 1.0));
    painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
    painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());

    for (int points = 0; points <= m_nPointEnd; points += m_nPointStep) {
        const QPointF at = PointAt(0, points);
        painter.drawLine(at, at - QPointF(tick, 0));
        const QRectF label(m_bounds.left(), at.y() - fm.height() / 2, at.x() - tick * 2 - m_bounds.left(), fm.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Number(points));
    }
    // The last number may fall short of the axis end: with 7 rounds in steps of 2 it is 6.
    for (int round = 0; round <= m_nRoundEnd; round += m_nRoundStep) {
        const QPointF at = PointAt(round, 0);
        painter.drawLine(at, at + QPointF(0, tick));
        const qreal width = fm.horizontalAdvance(Number(round));
        // Twice the label's width, centred on the tick, so the number is not cut off.
        painter.drawText(QRectF(at.x() - width, at.y() + tick, width * 2, fm.height()), Qt::AlignCenter, Number(round));
    }
    const qreal pad = fm.height() * 0.6;
    painter.drawText(QRectF(m_bounds.left() + pad, m_plot.top() - fm.height() * 1.5, m_plot.width(), fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("CScoreChartPainter", "Points"));
    painter.drawText(QRectF(m_plot.left(), m_plot.bottom() + tick + fm.height() * 1.2, m_plot.width(), fm.height()),
                     Qt::AlignCenter, QCoreApplication::translate("CScoreChartPainter", "Round"));
}

void CScoreChartPainter::PaintSeries(QPainter& painter, int seat) const
{
    const std::vector<int>& scores = m_data.series[std::size_t(seat)].scores;
    // A seat that has not played gets no line here, but keeps its legend row with a score of 0.
    if (scores.empty())
        return;
    QPolygonF line;
    line.reserve(qsizetype(scores.size()) + 1);
    // The line starts at 0 points before round 1, which also makes line[round] the point after
    // that round.
    line << PointAt(0, 0);
    for (std::size_t i = 0; i < scores.size(); ++i)
        line << PointAt(int(i) + 1, scores[i]);

    // Flat caps keep the dashes to their length; Qt's default square caps would reach into the
    // gaps.
    QPen pen(m_style.SeatColour(seat), LineWidth(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const QVector<qreal> dashes = m_style.SeatDashes(seat);
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);

    // Markers far enough apart to be seen, and always on the latest score.
    const qreal spacing = m_plot.width() / m_nRoundEnd;
    // Markers stand at least 9 line widths apart, apart from the last. With a line width of 2 and
    // 5 units a round, 18 / 5 is rounded up to 4, so rounds 4, 8, 12 are marked, and the latest.
    const int stride = std::max(1, int(std::ceil(LineWidth() * 9 / spacing)));
    const int nLast = int(scores.size());
    QPolygonF marked;
    for (int round = 1; round <= nLast; ++round)
        if (round % stride == 0 || round == nLast)
            marked << line[round];
    PaintMarkers(painter, seat, marked);
}

// A marker as a filled shape of radius r: filling is far cheaper than
// stroking, and a seat's markers go to the painter in one path.
void CScoreChartPainter::AddMarker(QPainterPath& path, int seat, const QPointF& at, qreal r) const
{
    // Corners are given in radii from the centre, with negative y upwards.
    auto polygon = [&](std::initializer_list<QPointF> corners) {
        QPolygonF shape;
        for (const QPointF& corner : corners)
            shape << at + corner * r;
        shape << shape.first();
        path.addPolygon(shape);
    };
    using Marker = CScoreChartStyle::Marker;
    // The sizes make up for the shapes: in squared radii the circle covers 3.14, the square 2.89
    // and the diamond 2.88, so they look about equally large.
    switch (m_style.SeatMarker(seat)) {
    case Marker::Circle:
        path.addEllipse(at, r, r);
        break;
    case Marker::Square:
        polygon({{-0.85, -0.85}, {0.85, -0.85}, {0.85, 0.85}, {-0.85, 0.85}});
        break;
    case Marker::TriangleUp:
        polygon({{0, -1.2}, {1.1, 0.8}, {-1.1, 0.8}});
        break;
    case Marker::Diamond:
        polygon({{0, -1.2}, {1.2, 0}, {0, 1.2}, {-1.2, 0}});
        break;
    case Marker::TriangleDown:
        polygon({{0, 1.2}, {1.1, -0.8}, {-1.1, -0.8}});
        break;
    case Marker::Cross: {
        constexpr qreal a = 0.35, b = 1.0; // the arms' half width, their reach
        // Twelve corners, clockwise from the notch above the centre. With a radius of 4 the first
        // two are (0, -1.4) and (2.6, -4).
        polygon({{0, -a},
                 {b - a, -b},
                 {b, -b + a},
                 {a, 0},
                 {b, b - a},
                 {b - a, b},
                 {0, a},
                 {-b + a, b},
                 {-b, b - a},
                 {-a, 0},
                 {-b, -b + a},
                 {-b + a, -b}});
        break;
    }
    }
}

// Both shapes are built once around the origin and the painter is moved to each point. The ring,
// in the ground's colour and half a line width larger, sets the marker off from the lines beneath
// it. The pen is left switched off, so a caller must set its own before drawing text.
void CScoreChartPainter::PaintMarkers(QPainter& painter, int seat, const QPolygonF& points) const
{
    const qreal r = LineWidth() * 2;
    QPainterPath ring, mark;
    AddMarker(ring, seat, QPointF(), r + LineWidth() * 0.5);
    AddMarker(mark, seat, QPointF(), r);
    painter.setPen(Qt::NoPen);
    for (const QPointF& at : points) {
        painter.translate(at);
        painter.fillPath(ring, m_style.Background());
        painter.fillPath(mark, m_style.SeatColour(seat));
        painter.translate(-at);
    }
}

void CScoreChartPainter::PaintLegend(QPainter& painter) const
{
    if (m_legend.width() <= 0)
        return;
    const QFontMetricsF fm(m_style.Font());
    const qreal rowHeight = fm.height() * 1.6;
    const qreal sample = fm.height() * 2.5;
    const qreal pad = fm.height() * 0.6;
    for (int seat = 0; seat < int(m_data.series.size()); ++seat) {
        const ScoreChartData::Series& s = m_data.series[std::size_t(seat)];
        // The middle of the seat's row, on which sample, marker and text are all centred.
        const qreal y = m_legend.top() + rowHeight * seat + rowHeight / 2;
        QPen pen(m_style.SeatColour(seat), LineWidth(), Qt::SolidLine, Qt::FlatCap);
        const QVector<qreal> dashes = m_style.SeatDashes(seat);
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
        painter.setPen(pen);
        painter.drawLine(QPointF(m_legend.left(), y), QPointF(m_legend.left() + sample, y));
        PaintMarkers(painter, seat, QPolygonF{QPointF(m_legend.left() + sample / 2, y)});

        QFont font = m_style.Font();
        // A winner of -1, the data's default, matches no row.
        font.setBold(seat == m_data.nWinner);
        painter.setFont(font);
        painter.setPen(m_style.Text());
        const QString score = Number(s.scores.empty() ? 0 : s.scores.back());
        const qreal scoreWidth = QFontMetricsF(font).horizontalAdvance(score);
        const QRectF text(m_legend.left() + sample + pad, y - fm.height() / 2, m_legend.width() - sample - pad,
                          fm.height());
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, score);
        // The score is shown whole and the name gets what is left, measured in the row's own face,
        // as bold is wider.
        const QString name =
            QFontMetricsF(font).elidedText(s.name, Qt::ElideRight, std::max(0.0, text.width() - scoreWidth - pad));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.setFont(m_style.Font());
    }
}
