#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Watches every event of the application for the first frame of one window.
// Once that window has painted, it prints one line of figures to stdout and
// closes the window, so that a start-up run ends by itself:
//
//   first_frame frame_ms=.. paint_ms=.. since_static_init_ms=.. paint_since_static_init_ms=..
//               since_proc_start_ms=.. hwm_kb=..
//
// frame_ms and paint_ms count from BENCH_LAUNCH_US (microseconds of the
// realtime clock, stamped by the launcher just before it starts us); without
// it they count from the kernel's start time of the process, which has only
// clock-tick (10 ms) resolution, as since_proc_start_ms always does. paint_ms
// is the first paint event the window receives, frame_ms the moment that whole
// frame, children included, is done. The *since_static_init* figures leave out
// the loading of the executable and its libraries. hwm_kb is VmHWM then.
// With BENCH_TRACE set, the probe also lists on stderr the windows shown,
// exposed and updated and every paint event up to that frame, with the times.
class CFirstPaintProbe : public QObject
{
public:
    using WindowTest = std::function<bool(QWidget* window)>;

    explicit CFirstPaintProbe(WindowTest isTarget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TraceEntry
    {
        double ms; // since static initialisation
        QString what;
    };

    void ReportAndClose();
    void Trace(QObject* watched, QEvent* event);
    void PrintTrace() const;

    WindowTest m_isTarget;
    QPointer<QWidget> m_target;
    const QWidget* m_lastOther = nullptr; // compared, never dereferenced
    bool m_bTrace;
    bool m_bSeen = false;
    bool m_bReported = false;
    double m_paintMs = 0;
    double m_paintSinceStaticInitMs = 0;
    std::vector<TraceEntry> m_trace;
};
