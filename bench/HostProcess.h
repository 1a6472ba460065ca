#pragma once

#include "InvitationLink.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <optional>

// tumbler-sim hosting a run on 127.0.0.1, a process of its own as a host's
// game is: its invitation, the CPU it had spent when its games began, its
// output, and what the whole run cost it, as the kernel counts a child.
class CHostProcess
{
public:
    struct Cost
    {
        double cpuSeconds = 0;        // user and system, the whole run
        double cpuAtStartSeconds = 0; // the same, when every seat was taken
        long nPeakRssKiB = 0;
    };

    CHostProcess(const QString& strSim, const QStringList& arguments);
    ~CHostProcess();

    // Started and its invitation read, within ms.
    bool Start(int ms);
    const std::optional<CInvitationLink>& Link() const { return m_link; }
    bool HasFinished() const { return m_bFinished; }
    int ExitCode() const { return m_process.exitCode(); }
    QByteArray Output() { return m_process.readAllStandardOutput(); }
    const QByteArray& Log() const { return m_log; }
    // Once finished; the bench starts no other process.
    Cost RunCost() const;
    void Kill();

    std::function<void()> onGamesBegin;

private:
    void ReadLog();
    double CpuSecondsSoFar() const;

    QProcess m_process;
    QByteArray m_log;
    std::optional<CInvitationLink> m_link;
    double m_cpuAtStart = 0;
    bool m_bFinished = false;
};
