/*
 * Helpers for the benchmarks: a wait that keeps events flowing, a clock, a percentile, the
 * processor's name and a strict reader of option pairs.
 */
#include "NetBenchSupport.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <chrono>

bool NetBenchSupport::WaitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        // Tested after done(), so a condition that already holds succeeds even with no time left.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

std::int64_t NetBenchSupport::NowNs()
{
    // The steady clock never jumps back, and stamps from different threads of the process can be
    // subtracted.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double NetBenchSupport::Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return 0;
    // Adding 0.5 before the cut rounds to the nearest index: ten values and p 0.9 give 8.6, so
    // index 8, the ninth value.
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[at];
}

QString NetBenchSupport::CpuModel()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QList<QByteArray> lines = cpuinfo.read(64 * 1024).split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("model name"))
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown");
}

bool NetBenchSupport::ReadOptions(const QStringList& args, const std::vector<NumberOption>& numbers, QString& sim)
{
    for (int i = 1; i < args.size(); ++i) {
        // Each option needs a value, so a name standing last is refused. Options read before a
        // failure keep their new values.
        if (i + 1 >= args.size())
            return false;
        const QString& name = args[i];
        const QString& value = args[++i];
        if (name == QLatin1String("--sim")) {
            sim = value;
            continue;
        }
        const auto option = std::find_if(numbers.begin(), numbers.end(),
                                         [&name](const NumberOption& o) { return name == QLatin1String(o.name); });
        bool bNumber = false;
        const int n = value.toInt(&bNumber);
        // The test against end() comes first, since an unknown name leaves no option whose least
        // value could be read.
        if (option == numbers.end() || !bNumber || n < option->nLeast)
            return false;
        *option->pValue = n;
    }
    return true;
}
