#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Every window of the game fits its screen's available area, whatever the
// screen's size and scale: a resizable window is made no larger than that
// area, and a dialog laid out in dialog units takes a font small enough for
// its whole layout to fit, as a smaller system font would.
class ScreenFit
{
public:
    // What a window's frame (title bar and borders) adds to its client area.
    static QSize FrameAllowance(const QWidget* window);
    // The largest client area that fits the available area with its frame.
    static QSize Room(const QRect& available, QSize frame);
    // The factor (at most 1) by which a layout of `needed` pixels shrinks to fit `room`.
    static qreal Shrink(QSize needed, QSize room);

    // Before a dialog is laid out: the font for which cx by cy dialog units fit
    // the window's screen, with `extra` pixels of fixed height (a menu bar).
    static void FitFont(QWidget* window, int cx, int cy, int extra = 0);
    // A resizable window no larger than its screen's room, and placed inside it.
    static void Bound(QWidget* window);
};
