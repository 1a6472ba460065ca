/*
 * Plays a list of SVG pictures as an endless loop. A timer moves an index round the list, and each
 * paint asks the shared SVG library for the picture at that index. Open sets the list and starts
 * the timer; Stop halts the timer but leaves the current frame on show.
 */
#include "FrameAnimation.h"

#include "SvgLibrary.h"

#include <QPainter>
#include <QStyle>

CFrameAnimation::CFrameAnimation(QWidget* parent)
    : QWidget(parent)
{
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CFrameAnimation::Step);
}

CFrameAnimation::~CFrameAnimation() = default;

void CFrameAnimation::Open(const QStringList& framePaths)
{
    m_framePaths = framePaths;
    m_nCurrentFrame = 0;
    update();
    // An empty list stops the timer, and the repaint already asked for then clears the last frame,
    // since paintEvent draws nothing without frames.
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

void CFrameAnimation::Stop()
{
    m_timer.stop();
}

QSize CFrameAnimation::FrameSize() const
{
    return m_framePaths.isEmpty() ? QSize() : CSvgLibrary::Instance().PictureSize(m_framePaths.front()).toSize();
}

void CFrameAnimation::Step()
{
    if (m_framePaths.isEmpty())
        return;
    // Wraps round after the last frame: with 3 frames, index 2 gives (2 + 1) % 3 = 0. The check
    // above keeps an empty list from making this a division by zero.
    m_nCurrentFrame = (m_nCurrentFrame + 1) % FrameCount();
    update();
    emit frameChanged(m_nCurrentFrame);
}

void CFrameAnimation::paintEvent(QPaintEvent*)
{
    if (m_framePaths.isEmpty())
        return;
    CSvgLibrary& library = CSvgLibrary::Instance();
    const QString& frame = m_framePaths[m_nCurrentFrame];
    QSize size = library.PictureSize(frame).toSize();
    // Grows or shrinks the picture to the largest size that fits undistorted: 100 x 50 in a 60 x
    // 60 widget becomes 60 x 30, and m_alignment decides where the spare space goes.
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target = QStyle::alignedRect(layoutDirection(), m_alignment, size, rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    library.Render(frame, &painter, target);
}
