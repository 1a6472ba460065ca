#pragma once

#include <QColor>
#include <QFont>
#include <QVector>

class QPalette;

// How the score chart looks in a palette: its ground, text, grid and goal
// line, and for each seat a colour, a dash pattern and a marker, so that
// seats are told apart by more than their colour.
class CScoreChartStyle
{
public:
    enum class Marker {
        Circle,
        Square,
        TriangleUp,
        Diamond,
        TriangleDown,
        Cross,
    };

    static constexpr int kSeatStyles = 6;
    // The least contrast of a seat's line against the chart's ground.
    static constexpr double kLeastContrast = 3.0;

    CScoreChartStyle(const QPalette& palette, const QFont& font);

    QColor Background() const { return m_background; }
    QColor Text() const { return m_text; }
    QColor Grid() const { return m_grid; }
    QColor Goal() const { return m_goal; }
    const QFont& Font() const { return m_font; }

    QColor SeatColour(int seat) const;
    // Empty for a solid line; otherwise dashes and gaps in line widths.
    QVector<qreal> SeatDashes(int seat) const;
    Marker SeatMarker(int seat) const;

    // The contrast ratio of two colours, 1 to 21, as the accessibility guidelines measure it.
    static double Contrast(const QColor& a, const QColor& b);

private:
    QColor m_background;
    QColor m_text;
    QColor m_grid;
    QColor m_goal;
    QFont m_font;
    QColor m_arrSeats[kSeatStyles];
};
