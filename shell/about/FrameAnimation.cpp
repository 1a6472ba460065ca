#include "FrameAnimation.h"

#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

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
    m_frames.clear();
    for (const QString& path : framePaths)
        m_frames.push_back(std::make_unique<QSvgRenderer>(path));
    m_nCurrentFrame = 0;
    update();
    if (m_frames.empty())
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
    return m_frames.empty() ? QSize() : m_frames.front()->defaultSize();
}

void CFrameAnimation::Step()
{
    if (m_frames.empty())
        return;
    m_nCurrentFrame = (m_nCurrentFrame + 1) % FrameCount();
    update();
    emit frameChanged(m_nCurrentFrame);
}

void CFrameAnimation::paintEvent(QPaintEvent*)
{
    if (m_frames.empty())
        return;
    QSvgRenderer& frame = *m_frames[static_cast<size_t>(m_nCurrentFrame)];
    QSize size = frame.defaultSize();
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target = QStyle::alignedRect(layoutDirection(), m_alignment, size, rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    frame.render(&painter, target);
}
