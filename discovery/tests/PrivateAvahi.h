#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

// A system bus of the test's own and, on it, an Avahi daemon inside a network
// namespace the test makes, where only its loopback exists: nothing is
// announced on or heard from the machine's own network. The daemon runs as
// the namespace's root, and a mount namespace gives it a runtime folder and
// an "avahi" user of its own.
class PrivateAvahi
{
public:
    static constexpr int kStartTimeoutMs = 10000;

    // Both processes end with the test, however it ends.
    PrivateAvahi()
    {
        for (QProcess* process : {&m_daemon, &m_bus})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    PrivateAvahi(const PrivateAvahi&) = delete;
    PrivateAvahi& operator=(const PrivateAvahi&) = delete;
    ~PrivateAvahi()
    {
        for (QProcess* process : {&m_daemon, &m_bus}) {
            process->kill();
            process->waitForFinished(3000);
        }
    }

    QString BusAddress() const { return QStringLiteral("unix:path=") + m_dir.filePath("bus"); }

    // Empty once the bus runs, else why it cannot.
    QString StartBus()
    {
        const QString program = QStandardPaths::findExecutable("dbus-daemon");
        if (program.isEmpty())
            return "dbus-daemon is not installed";
        Write("bus.conf", "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                          "<busconfig><type>system</type><listen>" +
                              BusAddress().toUtf8() +
                              "</listen><auth>EXTERNAL</auth>\n"
                              "<policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
                              "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/></policy>"
                              "</busconfig>\n");
        m_bus.start(program, {"--config-file=" + m_dir.filePath("bus.conf"), "--nofork", "--nopidfile"});
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (!QFile::exists(m_dir.filePath("bus")) && !deadline.hasExpired() && m_bus.state() != QProcess::NotRunning)
            QThread::msleep(20);
        return QFile::exists(m_dir.filePath("bus")) ? QString() : "the private bus did not start";
    }

    // Empty once the daemon answers on the bus as running, else why it does not.
    QString StartDaemon()
    {
        const QStringList system{"/usr/sbin", "/sbin", "/usr/bin", "/bin"};
        const QString unshare = QStandardPaths::findExecutable("unshare", system);
        const QString ip = QStandardPaths::findExecutable("ip", system);
        const QString avahi = QStandardPaths::findExecutable("avahi-daemon", system);
        if (unshare.isEmpty() || ip.isEmpty() || avahi.isEmpty())
            return "needs avahi-daemon, unshare and ip (packages avahi-daemon, util-linux, iproute2)";
        QDir(m_dir.path()).mkdir("run");
        Write("passwd", "root:x:0:0::/:/bin/sh\navahi:x:0:0::/:/bin/false\n");
        Write("group", "root:x:0:\navahi:x:0:\n");
        Write("avahi.conf", "[server]\nhost-name=tumbler-test\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\n"
                            "enable-dbus=yes\n[wide-area]\nenable-wide-area=no\n"
                            "[publish]\npublish-hinfo=no\npublish-workstation=no\n");
        // Each step must hold, or the daemon never starts.
        const QString script = "set -e; \"$2\" link set lo up; \"$2\" link set lo multicast on;"
                               " mount --bind \"$1/run\" /run; mount --bind \"$1/passwd\" /etc/passwd;"
                               " mount --bind \"$1/group\" /etc/group;"
                               " exec \"$3\" -f \"$1/avahi.conf\" --no-drop-root --no-chroot --no-rlimits";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", BusAddress());
        m_daemon.setProcessEnvironment(env);
        m_daemon.start(unshare, {"-rnm", "sh", "-c", script, "sh", m_dir.path(), ip, avahi});
        QDBusConnection bus = QDBusConnection::connectToBus(BusAddress(), "private-avahi-check");
        const QDeadlineTimer deadline(kStartTimeoutMs);
        bool bRunning = false;
        while (!bRunning && !deadline.hasExpired() && m_daemon.state() != QProcess::NotRunning) {
            const QDBusMessage reply =
                bus.call(QDBusMessage::createMethodCall("org.freedesktop.Avahi", "/", "org.freedesktop.Avahi.Server",
                                                        "GetState"),
                         QDBus::Block, 1000);
            bRunning = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toInt() == 2;
            if (!bRunning)
                QThread::msleep(50);
        }
        QDBusConnection::disconnectFromBus("private-avahi-check");
        if (bRunning)
            return {};
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
        return "no Avahi daemon in a network namespace of its own: " +
               QString::fromLocal8Bit(m_daemon.readAllStandardError()).trimmed().left(300);
    }

private:
    void Write(const char* name, const QByteArray& text) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_daemon;
};
