/*
 * Plays a list of SVG pictures in a loop. Open stores the paths and starts the timer, whose
 * timeout calls Step; Step advances the frame number and requests a repaint, and paintEvent draws
 * that frame. Drawing either scales the frame smoothly to the widget or, in whole-pixel mode,
 * enlarges it by a whole factor.
 */
#include "FrameAnimation.h"

#include "SvgLibrary.h"

#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

CFrameAnimation::CFrameAnimation(CSvgLibrary& library, QWidget* parent) : QWidget(parent), m_library(library)
{
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CFrameAnimation::Step);
}

CFrameAnimation::~CFrameAnimation() = default;

void CFrameAnimation::Open(const QStringList& framePaths)
{
    m_framePaths = framePaths;
    // Back to the start, since the old number could lie beyond the end of a shorter clip.
    m_nCurrentFrame = 0;
    update();
    if (m_framePaths.isEmpty())
        m_timer.stop();
    else
        m_timer.start();
}

void CFrameAnimation::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CFrameAnimation::SetWholePixels(bool wholePixels)
{
    m_bWholePixels = wholePixels;
    update();
}

void CFrameAnimation::Stop()
{
    m_timer.stop();
}

QSize CFrameAnimation::FrameSize() const
{
    return m_framePaths.isEmpty() ? QSize() : m_library.PictureSize(m_framePaths.front()).toSize();
}

void CFrameAnimation::Step()
{
    if (m_framePaths.isEmpty())
        return;
    // Wraps round: in a clip of six, frame 5 is followed by (5 + 1) % 6 = 0.
    m_nCurrentFrame = (m_nCurrentFrame + 1) % FrameCount();
    update();
    emit frameChanged(m_nCurrentFrame);
}

void CFrameAnimation::paintEvent(QPaintEvent*)
{
    if (m_framePaths.isEmpty())
        return;
    CSvgLibrary& library = m_library;
    const QString& frame = m_framePaths[m_nCurrentFrame];
    QPainter painter(this);
    if (m_bWholePixels) {
        PaintWholePixels(painter, frame);
        return;
    }
    QSize size = library.PictureSize(frame).toSize();
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target = QStyle::alignedRect(layoutDirection(), m_alignment, size, rect());
    painter.setRenderHint(QPainter::Antialiasing);
    library.Render(frame, &painter, target);
}

void CFrameAnimation::PaintWholePixels(QPainter& painter, const QString& frame)
{
    const QSize design = m_library.PictureSize(frame).toSize();
    // An empty size would make the divisions below divide by zero.
    if (design.isEmpty())
        return;
    // Worked out in screen pixels, so that the frame starts on one.
    const qreal ratio = devicePixelRatioF();
    const QSize room(static_cast<int>(std::floor(width() * ratio)), static_cast<int>(std::floor(height() * ratio)));
    // Integer division drops the remainder: a 10 x 6 picture in 25 x 20 screen pixels gives min(2,
    // 3) = 2. When there is not room even for the original size, the factor stays 1 and the frame
    // overhangs the widget.
    const int scale = std::max(1, std::min(room.width() / design.width(), room.height() / design.height()));
    const QSize pixels = design * scale;
    QImage image = m_library.Drawing(frame, pixels);
    image.setDevicePixelRatio(ratio);
    const QRect target = QStyle::alignedRect(layoutDirection(), m_alignment, pixels, QRect(QPoint(0, 0), room));
    // The painter works in layout units, so the corner found in screen pixels is divided by the
    // ratio again.
    painter.drawImage(QPointF(target.topLeft()) / ratio, image);
}
