#pragma once

#include <QColor>
#include <QPalette>

// Colours that stay readable on the player's palette: the design's own where
// they stand out enough from the ground they are drawn on, the palette's
// where they do not (a dark or high-contrast desktop).
class ReadableColours
{
public:
    // Text this far from its ground reads for most eyes (4.5:1).
    static constexpr double kLeastContrast = 4.5;

    // The contrast ratio of two colours by their relative luminance, 1 to 21.
    static double Contrast(const QColor& a, const QColor& b);
    // `preferred` when it reads on the palette's `ground`, else the palette's link
    // colour, else its text colour for that ground.
    static QColor Link(const QPalette& palette, QPalette::ColorRole ground, const QColor& preferred);
};
