#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A headless Weston of the test's own, on a socket of its own in a private
// runtime folder, for as long as the object lives. Needs no display and no
// other compositor; without the weston program it says so and runs nothing.
class WestonSession
{
public:
    WestonSession()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (program.isEmpty()) {
            m_strProblem = QStringLiteral("weston is not installed (apt-get install weston qt6-wayland)");
            return;
        }
        if (!m_runtime.isValid() ||
            !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            m_strProblem = QStringLiteral("no private runtime folder for weston");
            return;
        }
        m_strSocket = QStringLiteral("tumbler-test-%1").arg(::getpid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        m_weston.setProcessEnvironment(env);
        m_weston.setProcessChannelMode(QProcess::MergedChannels);
        // A test killed on a timeout takes its compositor with it.
        m_weston.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With a renderer Weston hands each frame's buffer back as soon as it has
        // drawn it; without one a window painting frame after frame waits far longer.
        m_weston.start(program,
                       {QStringLiteral("--backend=headless-backend.so"), "--socket=" + m_strSocket,
                        QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"), QStringLiteral("--width=1280"),
                        QStringLiteral("--height=1024"), QStringLiteral("--use-pixman")});
        if (!m_weston.waitForStarted(5000)) {
            m_strProblem = QStringLiteral("weston did not start: ") + m_weston.errorString();
            return;
        }
        for (QDeadlineTimer deadline(10000); !Answers(); QThread::msleep(20)) {
            if (deadline.hasExpired() || m_weston.state() != QProcess::Running) {
                m_strProblem =
                    QStringLiteral("weston did not open its socket: ") + QString::fromLocal8Bit(m_weston.readAll());
                Stop();
                return;
            }
        }
    }

    ~WestonSession() { Stop(); }
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    bool IsRunning() const { return m_strProblem.isEmpty(); }
    // Why there is no compositor; empty while it runs.
    const QString& Problem() const { return m_strProblem; }
    QString RuntimeFolder() const { return m_runtime.path(); }
    QString SocketName() const { return m_strSocket; }
    // WAYLAND_DISPLAY for a client whose XDG_RUNTIME_DIR is another folder.
    QString SocketPath() const { return m_runtime.filePath(m_strSocket); }

private:
    bool Answers() const
    {
        const QByteArray path = QFile::encodeName(SocketPath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool bConnected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bConnected;
    }

    void Stop()
    {
        if (m_weston.state() == QProcess::NotRunning)
            return;
        m_weston.terminate();
        if (!m_weston.waitForFinished(3000)) {
            m_weston.kill();
            m_weston.waitForFinished(3000);
        }
    }

    QTemporaryDir m_runtime;
    QString m_strSocket;
    QProcess m_weston;
    QString m_strProblem;
};
