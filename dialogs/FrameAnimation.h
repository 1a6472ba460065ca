#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CSvgLibrary;
class QPainter;

// A looping clip of pictures, one every 200 ms, drawn over whatever lies
// behind it. Each frame is scaled to fit the widget, keeping its shape.
class CFrameAnimation : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFrameIntervalMs = 200;

    explicit CFrameAnimation(CSvgLibrary& library, QWidget* parent = nullptr);
    ~CFrameAnimation() override;

    // Takes the clip's frames (SVG pictures, see CSvgLibrary) and starts playing from the first.
    void Open(const QStringList& framePaths);
    void Stop();
    // Where a frame that does not fill the widget sits; centred unless told.
    void SetAlignment(Qt::Alignment alignment);
    // For frames drawn pixel by pixel: each picture pixel becomes a square of
    // whole screen pixels, as many as fit, instead of the frame being scaled
    // to fill the widget and its one-pixel lines blurred.
    void SetWholePixels(bool wholePixels);
    bool IsPlaying() const { return m_timer.isActive(); }
    int FrameIntervalMs() const { return m_timer.interval(); }

    int FrameCount() const { return static_cast<int>(m_framePaths.size()); }
    int CurrentFrame() const { return m_nCurrentFrame; }
    QString FramePath(int frame) const { return m_framePaths.value(frame); }
    QString CurrentFramePath() const { return FramePath(m_nCurrentFrame); }
    // The size of the clip's pictures (that of the first frame).
    QSize FrameSize() const;

    // Moves to the next frame, after the last back to the first; the timer calls it.
    void Step();

signals:
    void frameChanged(int frame);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void PaintWholePixels(QPainter& painter, const QString& frame);

    CSvgLibrary& m_library;
    QStringList m_framePaths;
    int m_nCurrentFrame = 0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_bWholePixels = false;
    QTimer m_timer;
};
