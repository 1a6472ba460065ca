#include "ScreenFit.h"

#include "DialogUnits.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A layout shrunk further than this would be unreadable; it is left to overflow.
constexpr qreal kSmallestShrink = 0.5;
constexpr int kFitAttempts = 6;

QRect AvailableArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QSize ScreenFit::FrameAllowance(const QWidget* window)
{
    // The frame is the window manager's and is known only once the window is
    // shown; a title bar of two lines of text and borders of half a line each
    // leave room for the frames desktops draw.
    if (window->isVisible() && window->frameGeometry().size() != window->size())
        return window->frameGeometry().size() - window->size();
    const int line = QFontMetrics(window->font()).height();
    return {line, line * 3};
}

QSize ScreenFit::Room(const QRect& available, QSize frame)
{
    return (available.size() - frame).expandedTo(QSize(1, 1));
}

qreal ScreenFit::Shrink(QSize needed, QSize room)
{
    if (needed.isEmpty())
        return 1.0;
    return std::min({1.0, qreal(room.width()) / needed.width(), qreal(room.height()) / needed.height()});
}

void ScreenFit::FitFont(QWidget* window, int cx, int cy, int extra)
{
    const QRect available = AvailableArea(window);
    if (available.isEmpty())
        return;
    const QSize room = Room(available, FrameAllowance(window));
    const QFont original = window->font();
    QFont font = original;
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        const QSize needed = DialogUnits(font).Size(cx, cy) + QSize(0, extra);
        const qreal shrink = Shrink(needed, room);
        if (shrink >= 1.0)
            break;
        // Sizes round to whole pixels: each step takes a little more off.
        const qreal step = shrink * 0.98;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(std::max(original.pointSizeF() * kSmallestShrink, font.pointSizeF() * step));
        else
            font.setPixelSize(std::max(int(original.pixelSize() * kSmallestShrink), int(font.pixelSize() * step)));
    }
    if (font != original)
        window->setFont(font);
}

void ScreenFit::Bound(QWidget* window)
{
    const QRect available = AvailableArea(window);
    if (available.isEmpty())
        return;
    const QSize frame = FrameAllowance(window);
    const QSize room = Room(available, frame);
    window->setMaximumSize(window->maximumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize().boundedTo(room)));
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved)) {
        // Kept whole on the screen, the frame's top left corner inside its area.
        const QRect outer(window->pos(), window->size() + frame);
        const int x = std::clamp(outer.left(), available.left(), available.right() + 1 - outer.width());
        const int y = std::clamp(outer.top(), available.top(), available.bottom() + 1 - outer.height());
        window->move(x, y);
    }
}
