/*
 * Runs the simulator as a child process and reads its standard error line by line, first for the
 * invitation, then into the log. Start drives that reading itself until the invitation is there;
 * later lines and the end of the run arrive only while the caller's event loop turns. CPU time
 * comes from /proc while the child lives and from getrusage after its end.
 */
#include "HostProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

CHostProcess::CHostProcess(const QString& strSim, const QStringList& arguments)
{
    m_process.setProgram(strSim);
    m_process.setArguments(arguments);
    m_process.setReadChannel(QProcess::StandardError);
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { ReadLog(); });
    QObject::connect(&m_process, &QProcess::finished, [this] {
        // What is still buffered is read before the flag is set, so HasFinished implies a log with
        // its last complete lines.
        ReadLog();
        m_bFinished = true;
    });
}

CHostProcess::~CHostProcess()
{
    Kill();
}

void CHostProcess::Kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool CHostProcess::Start(int ms)
{
    m_process.start();
    QDeadlineTimer deadline(ms);
    if (!m_process.waitForStarted(ms))
        return false;
    // Waiting in slices of 100 ms lets the loop notice an expired deadline or a child that has
    // exited.
    while (!m_link && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(100);
    return m_link.has_value();
}

// The first line is the invitation; the games begin at the line that says so.
void CHostProcess::ReadLog()
{
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine();
        if (!m_link && m_log.isEmpty())
            m_link = CInvitationLink::Parse(line.trimmed().toStdString());
        else
            m_log += line;
        if (line.contains("the games begin")) {
            m_cpuAtStart = CpuSecondsSoFar();
            if (onGamesBegin)
                onGamesBegin();
        }
    }
}

// utime and stime of /proc/PID/stat, the 14th and 15th fields, after the
// command's name in parentheses (which may hold spaces).
double CHostProcess::CpuSecondsSoFar() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(4096);
    // The text after the name starts at field 3, so field n has index n - 3: 14 and 15 are at 11
    // and 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

CHostProcess::Cost CHostProcess::RunCost() const
{
    rusage usage{};
    // Counts only children that have ended and been waited for.
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), m_cpuAtStart, usage.ru_maxrss};
}
