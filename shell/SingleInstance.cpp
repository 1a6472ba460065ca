#include "SingleInstance.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain Unix socket rather than QtNetwork's: the program needs nothing else
// of that library, and loading it would slow every start.
namespace {

constexpr char kRaise[] = "raise\n";
constexpr int kTimeoutMs = 1000;

QString RuntimeFolder(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

std::optional<sockaddr_un> AddressOf(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    if (bytes.size() >= static_cast<int>(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return address;
}

void SetTimeout(int fd, int option)
{
    timeval tv{kTimeoutMs / 1000, (kTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

} // namespace

CSingleInstance::CSingleInstance(const QString& folder)
    : m_folder(RuntimeFolder(folder)), m_lock(m_folder + QStringLiteral("/Tumbler.lock"))
{
    // Only a dead holder makes a lock stale; a live copy may run for days.
    m_lock.setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance()
{
    if (m_nListenFd >= 0) {
        ::close(m_nListenFd);
        ::unlink(QFile::encodeName(SocketPath()).constData());
    }
}

bool CSingleInstance::Acquire()
{
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0))
        return false;
    const auto address = AddressOf(SocketPath());
    if (!address)
        return true; // too long a path for a socket: run on, just without being raised
    // Only the lock's holder may clear a socket left by a copy that died.
    ::unlink(address->sun_path);
    m_nListenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const mode_t oldMask = ::umask(0077); // the socket is the user's alone
    const bool bListening = m_nListenFd >= 0 &&
                            ::bind(m_nListenFd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                            ::listen(m_nListenFd, 4) == 0;
    ::umask(oldMask);
    if (!bListening) {
        if (m_nListenFd >= 0)
            ::close(m_nListenFd);
        m_nListenFd = -1;
        return true;
    }
    m_pNotifier = new QSocketNotifier(m_nListenFd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CSingleInstance::OnConnection);
    return true;
}

bool CSingleInstance::AskFirstToRaise() const
{
    const auto address = AddressOf(SocketPath());
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    SetTimeout(fd, SO_SNDTIMEO);
    const bool bSent = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                       ::write(fd, kRaise, sizeof kRaise - 1) == static_cast<ssize_t>(sizeof kRaise - 1);
    ::close(fd);
    return bSent;
}

void CSingleInstance::OnConnection()
{
    for (;;) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Only a copy run by the same user may bring the window forward.
        ucred peer{};
        socklen_t length = sizeof peer;
        const bool bSameUser =
            ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
        // A later copy writes its line at once and leaves; wait for it only briefly.
        SetTimeout(fd, SO_RCVTIMEO);
        char buffer[sizeof kRaise] = {};
        const ssize_t n = ::read(fd, buffer, sizeof kRaise - 1);
        ::close(fd);
        if (bSameUser && n == static_cast<ssize_t>(sizeof kRaise - 1) && std::memcmp(buffer, kRaise, sizeof kRaise - 1) == 0)
            emit raiseRequested();
    }
}
