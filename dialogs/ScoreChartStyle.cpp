/*
 * Derives the chart's colours from a palette and gives each seat its line and marker. The
 * constructor first makes sure the text stands out from the background, because the grid, the goal
 * and the last seat's colour are taken from it. The other seats start from fixed hues, which
 * Readable shifts until Contrast is high enough.
 */
#include "ScoreChartStyle.h"

#include <QPalette>

#include <cmath>

namespace {

// Hues that stay apart for the common kinds of colour blindness; the last
// seat takes the palette's own text colour.
constexpr QRgb kSeatHues[CScoreChartStyle::kSeatStyles - 1] = {
    0x0072B2, // blue
    0xD55E00, // vermilion
    0x009E73, // bluish green
    0xCC79A7, // reddish purple
    0xE69F00, // orange
};

// Relative luminance, 0 for black to 1 for white: the sRGB curve is undone for each channel before
// weighting.
double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A share of 0 gives a, and 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

// The hue made darker on a light ground, lighter on a dark one, until it stands out enough.
QColor Readable(QColor colour, const QColor& ground)
{
    // Near 0.18 black and white contrast equally with the ground: 0.23 / 0.05 and 1.05 / 0.23 are
    // both about 4.6.
    const bool bDarken = Luminance(ground) > 0.18;
    const QColor target = bDarken ? QColor(Qt::black) : QColor(Qt::white);
    // The step limit ends the loop in any case; by then about 12% of the hue is left.
    for (int step = 0; step < 20 && CScoreChartStyle::Contrast(colour, ground) < CScoreChartStyle::kLeastContrast;
         ++step)
        colour = Mix(colour, target, 0.1);
    return colour;
}

} // namespace

CScoreChartStyle::CScoreChartStyle(const QPalette& palette, const QFont& font)
    : m_background(palette.color(QPalette::Base)), m_text(palette.color(QPalette::Text)), m_font(font)
{
    if (Contrast(m_text, m_background) < kLeastContrast)
        m_text = Luminance(m_background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    m_grid = Mix(m_background, m_text, 0.18);
    m_goal = m_text;
    for (int seat = 0; seat < kSeatStyles - 1; ++seat)
        m_arrSeats[seat] = Readable(QColor(kSeatHues[seat]), m_background);
    m_arrSeats[kSeatStyles - 1] = m_text;
}

QColor CScoreChartStyle::SeatColour(int seat) const
{
    // Styles repeat after six seats, so seat 6 looks like seat 0.
    return m_arrSeats[seat % kSeatStyles];
}

QVector<qreal> CScoreChartStyle::SeatDashes(int seat) const
{
    switch (seat % kSeatStyles) {
    case 1:
        return {4, 2};
    case 2:
        return {1, 1.5};
    case 3:
        return {5, 1.5, 1, 1.5};
    case 4:
        return {2, 2};
    case 5:
        return {6, 1.5, 1, 1.5, 1, 1.5};
    default:
        return {};
    }
}

CScoreChartStyle::Marker CScoreChartStyle::SeatMarker(int seat) const
{
    // Relies on Marker having kSeatStyles values, counted from 0.
    return static_cast<Marker>(seat % kSeatStyles);
}

double CScoreChartStyle::Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 avoids dividing by zero for black; against white it gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
