/*
 * Picks a link colour by measured contrast: Link tries the caller's colour, then the palette's
 * link colour, and ends with the palette's text colour for that ground, which it returns without
 * measuring.
 */
#include "ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

} // namespace

double ReadableColours::Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Larger over smaller makes the order of the arguments irrelevant, and 0.05 keeps black from
    // dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColours::Link(const QPalette& palette, QPalette::ColorRole ground, const QColor& preferred)
{
    const QColor background = palette.color(ground);
    if (Contrast(preferred, background) >= kLeastContrast)
        return preferred;
    const QColor link = palette.color(QPalette::Link);
    if (Contrast(link, background) >= kLeastContrast)
        return link;
    return palette.color(ground == QPalette::Base ? QPalette::Text : QPalette::WindowText);
}
