#include "FirstPaintProbe.h"

#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

double NowMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

constexpr unsigned kGiveUpSeconds = 60;

double g_staticInitMs = 0;

// Runs before any static object of the executable is built; the dynamic loader
// and the static objects of the shared libraries have run by then.
__attribute__((constructor(101))) void StampStaticInit()
{
    g_staticInitMs = NowMs(CLOCK_MONOTONIC);
    // A run that never reaches its window (a dialog waiting for a click, say)
    // must still end; SIGALRM's default action does that.
    alarm(kGiveUpSeconds);
}

// Field 22 of /proc/self/stat, in clock ticks since boot; the command name in
// field 2 may hold spaces, so fields are counted after its closing parenthesis.
double ProcessStartBootMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 22 - 3;
    if (fields.size() <= kStartTimeAfterName)
        return -1;
    return fields[kStartTimeAfterName].toDouble() * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Milliseconds since the process began: from the launcher's stamp when it gave one.
double SinceLaunchMs()
{
    if (const char* stamp = std::getenv("BENCH_LAUNCH_US"); stamp && *stamp)
        return NowMs(CLOCK_REALTIME) - std::strtod(stamp, nullptr) / 1e3;
    return NowMs(CLOCK_BOOTTIME) - ProcessStartBootMs();
}

long PeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so they are read whole, never by atEnd().
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

CFirstPaintProbe::CFirstPaintProbe(WindowTest isTarget)
    : m_isTarget(std::move(isTarget)), m_bTrace(qEnvironmentVariableIsSet("BENCH_TRACE"))
{}

void CFirstPaintProbe::Trace(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool windowShown =
        type == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    if (type != QEvent::Paint && type != QEvent::Expose && type != QEvent::UpdateRequest && !windowShown)
        return;
    const char* what = type == QEvent::Paint    ? "paint"
                       : type == QEvent::Expose ? "expose"
                       : windowShown            ? "show"
                                                : "update";
    m_trace.push_back(
        {NowMs(CLOCK_MONOTONIC) - g_staticInitMs,
         QStringLiteral("%1 %2 \"%3\"")
             .arg(QLatin1String(what), QLatin1String(watched->metaObject()->className()), watched->objectName())});
}

void CFirstPaintProbe::PrintTrace() const
{
    const double endMs = NowMs(CLOCK_MONOTONIC) - g_staticInitMs;
    for (std::size_t i = 0; i < m_trace.size(); ++i) {
        // Paint events arrive parent first, one widget after the other, so the
        // gap to the next entry is roughly what this one cost.
        const double nextMs = i + 1 < m_trace.size() ? m_trace[i + 1].ms : endMs;
        std::fprintf(stderr, "trace %9.3f ms  +%7.3f  %s\n", m_trace[i].ms, nextMs - m_trace[i].ms,
                     qPrintable(m_trace[i].what));
    }
}

bool CFirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bReported)
        return false;
    if (m_bTrace)
        Trace(watched, event);
    if (m_bSeen || event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (!m_isTarget(window)) {
        // Whatever else shows first lies on the path being timed: say so, as
        // such a run may never reach its target (the About box waits for a click).
        if (window != m_lastOther) {
            m_lastOther = window;
            std::fprintf(stderr, "bench: a window painted before the target: \"%s\"\n",
                         qPrintable(window->windowTitle()));
        }
        return false;
    }
    m_bSeen = true;
    m_target = window;
    m_paintMs = SinceLaunchMs();
    m_paintSinceStaticInitMs = NowMs(CLOCK_MONOTONIC) - g_staticInitMs;
    // Queued, so it runs once the repaint that delivered this event has
    // painted every child and flushed the frame.
    QMetaObject::invokeMethod(this, &CFirstPaintProbe::ReportAndClose, Qt::QueuedConnection);
    return false;
}

void CFirstPaintProbe::ReportAndClose()
{
    const double frameMs = SinceLaunchMs();
    const double frameSinceStaticInitMs = NowMs(CLOCK_MONOTONIC) - g_staticInitMs;
    const double procStartMs = NowMs(CLOCK_BOOTTIME) - ProcessStartBootMs();
    std::printf("first_frame frame_ms=%.3f paint_ms=%.3f since_static_init_ms=%.3f paint_since_static_init_ms=%.3f "
                "since_proc_start_ms=%.1f hwm_kb=%ld\n",
                frameMs, m_paintMs, frameSinceStaticInitMs, m_paintSinceStaticInitMs, procStartMs, PeakRssKb());
    std::fflush(stdout);
    m_bReported = true;
    if (m_bTrace)
        PrintTrace();
    if (m_target)
        m_target->close();
}
