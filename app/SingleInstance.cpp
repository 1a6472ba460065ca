/*
 * Lets one copy hold the lock and listen on a socket, while a later start sends it a request and
 * ends. Acquire decides which of the two this copy is; only after it returns false is
 * AskFirstToRaise of use. In the listening copy each accepted connection gets its own
 * CRaiseConnection, whose result OnRequest passes on as signals.
 */
#include "SingleInstance.h"

#include "RaiseConnection.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// A plain Unix socket rather than QtNetwork's: the program needs nothing else
// of that library, and loading it would slow every start.
namespace {

constexpr char kSocketName[] = "Tumbler.socket";
constexpr int kConnectTimeoutMs = 1000;

// Both ends ask: a copy of the game talks only to a copy of the same user.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

QString ErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

CSingleInstance::CSingleInstance(const QString& folder)
    : m_folder(folder.isEmpty() ? CRuntimeFolder::FindForThisSession() : CRuntimeFolder::Use(folder))
{}

CSingleInstance::~CSingleInstance()
{
    // Only a copy that listens removes the socket's entry, so a start that gave way leaves the
    // running copy's socket in place.
    if (m_nListenFd < 0)
        return;
    delete m_pNotifier;
    ::close(m_nListenFd);
    ::unlinkat(m_folder.Fd(), kSocketName, 0);
}

// False only when another copy holds the lock. A folder or lock that fails still returns true with
// m_strProblem set, so the game starts without the check.
bool CSingleInstance::Acquire()
{
    if (!m_folder.IsOpen()) {
        m_strProblem = m_folder.Problem();
        return true;
    }
    switch (m_lock.Take(m_folder.Fd(), m_folder.Path())) {
    case CInstanceLock::Result::HeldByAnother:
        return false;
    case CInstanceLock::Result::Failed:
        m_strProblem = m_lock.Problem();
        return true;
    case CInstanceLock::Result::Taken:
        break;
    }
    Listen();
    return true;
}

void CSingleInstance::Listen()
{
    const auto address = m_folder.SocketAddress(kSocketName);
    if (!address) {
        m_strProblem = SocketPath() + QStringLiteral(": no address for a socket");
        return;
    }
    // Only the lock's holder may clear a socket left by a copy that died, and
    // it clears nothing but a socket.
    struct stat entry = {};
    if (::fstatat(m_folder.Fd(), kSocketName, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(entry.st_mode))
        ::unlinkat(m_folder.Fd(), kSocketName, 0);
    // Non-blocking, so that the accept loop in OnConnection ends when nobody waits.
    m_nListenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // bind creates the entry with the mask applied. The mask belongs to the whole process, so it
    // is put back right after.
    const mode_t oldMask = ::umask(0077); // the socket is the user's alone
    const bool bListening = m_nListenFd >= 0 &&
                            ::bind(m_nListenFd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                            ::listen(m_nListenFd, 8) == 0;
    ::umask(oldMask);
    if (!bListening) {
        // The error text is taken before close can change errno.
        m_strProblem = SocketPath() + QStringLiteral(": ") + ErrorText();
        if (m_nListenFd >= 0)
            ::close(m_nListenFd);
        m_nListenFd = -1;
        return;
    }
    m_pNotifier = new QSocketNotifier(m_nListenFd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CSingleInstance::OnConnection);
}

bool CSingleInstance::AskFirstToRaise(const QByteArray& activationToken, const QString& joinLink) const
{
    const QByteArray request = CRaiseConnection::RequestFor(activationToken, joinLink);
    const auto address = m_folder.SocketAddress(kSocketName);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // 1000 ms becomes 1 s and 0 µs. The socket blocks, so this keeps a running copy that has
    // stopped accepting from holding up this start for long.
    timeval timeout{kConnectTimeoutMs / 1000, (kConnectTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // The peer is checked before anything is sent, since the link carries a secret. MSG_NOSIGNAL
    // turns a closed connection into an error instead of SIGPIPE, and a partial send counts as
    // failure.
    const bool bSent =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 && PeerIsThisUser(fd) &&
        ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL) == request.size();
    ::close(fd);
    return bSent;
}

void CSingleInstance::OnConnection()
{
    for (;;) {
        // The flags are given again because an accepted socket does not inherit them from the
        // listening one; CRaiseConnection needs one that does not block.
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        // The connection owns fd from here and closes it; as a child it also ends with this
        // object.
        auto* connection = new CRaiseConnection(fd, this);
        connect(connection, &CRaiseConnection::raiseRequested, this, &CSingleInstance::OnRequest);
    }
}

void CSingleInstance::OnRequest(const QString& activationToken, const QString& joinLink)
{
    // The link goes first, so that the game window has it before it is brought forward.
    if (!joinLink.isEmpty())
        emit joinRequested(joinLink);
    emit raiseRequested(activationToken);
}
