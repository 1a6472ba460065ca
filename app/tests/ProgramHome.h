#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A home for real runs of the program: its own settings (no startup screen),
// runtime folder and working directory.
class ProgramHome
{
public:
    // runtime: the runtime folder's name in the home, made of several levels if need be.
    explicit ProgramHome(const QString& runtime = QStringLiteral("runtime")) : m_strRuntime(runtime)
    {
        QDir(m_home.path()).mkpath("config/Corvane");
        QDir(m_home.path()).mkpath(runtime);
        QFile::setPermissions(Path(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteSettings("[General]\nShowStartupScreen=0\n");
    }

    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString RuntimePath(const QString& name) const { return Path(m_strRuntime + QLatin1Char('/') + name); }
    QString SettingsPath() const { return Path("config/Corvane/Tumbler.ini"); }

    void WriteSettings(const QByteArray& text) const
    {
        QFile ini(SettingsPath());
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(text);
    }

    QByteArray Settings() const
    {
        QFile ini(SettingsPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

    // extra: variables to set or replace, the platform among them.
    void Start(QProcess& program, const QProcessEnvironment& extra = {}, const QStringList& arguments = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(extra);
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_RUNTIME_DIR", Path(m_strRuntime));
        env.insert("XDG_CACHE_HOME", Path("cache"));
        env.insert("XDG_DATA_HOME", Path("data"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_home.path());
        program.start(TUMBLER_PATH, arguments);
    }

    // True once a running copy answers on the socket. The socket is reached
    // through the open folder, so a runtime path of any length will do.
    bool IsListening() const
    {
        const int folder = ::open(QFile::encodeName(Path(m_strRuntime)).constData(), O_RDONLY | O_DIRECTORY);
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(folder) + "/Tumbler.socket";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bConnected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        ::close(folder);
        return bConnected;
    }

private:
    QTemporaryDir m_home;
    QString m_strRuntime;
};
