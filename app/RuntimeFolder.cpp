/*
 * Finds, opens and checks the folder for the lock and the socket, and keeps it open as a
 * descriptor. The static functions all go through Open, which sets either m_nFd or m_strProblem.
 * The object owns the descriptor: a move hands it over, and the destructor closes it.
 * SocketAddress turns an entry of the open folder into an address to bind or connect to.
 */
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CRuntimeFolder CRuntimeFolder::Find(const QString& runtimeDir, const QString& tempDir)
{
    CRuntimeFolder folder;
    // A relative runtime folder is to be ignored, and a shared one is of no use.
    if (runtimeDir.startsWith(QLatin1Char('/')) && folder.Open(runtimeDir, true))
        return folder;
    // The name is known to everyone, so another user may have made it first:
    // it is used only when it is a real folder of the player's alone.
    const QString fallback = tempDir + QStringLiteral("/tumbler-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(fallback).constData(), 0700);
    // The folder may exist from an earlier run, so mkdir's result is not looked at and Open judges
    // what is there. If this fails too, Path() and Problem() describe the fallback.
    folder.Open(fallback, false);
    return folder;
}

CRuntimeFolder CRuntimeFolder::FindForThisSession()
{
    return Find(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

CRuntimeFolder CRuntimeFolder::Use(const QString& folder)
{
    CRuntimeFolder result;
    result.Open(folder, true);
    return result;
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
CRuntimeFolder::CRuntimeFolder(CRuntimeFolder&& other) noexcept
    : m_nFd(std::exchange(other.m_nFd, -1)), m_strPath(std::move(other.m_strPath)),
      m_strProblem(std::move(other.m_strProblem))
{}

CRuntimeFolder& CRuntimeFolder::operator=(CRuntimeFolder&& other) noexcept
{
    if (this != &other) {
        if (m_nFd >= 0)
            ::close(m_nFd);
        m_nFd = std::exchange(other.m_nFd, -1);
        m_strPath = std::move(other.m_strPath);
        m_strProblem = std::move(other.m_strProblem);
    }
    return *this;
}

CRuntimeFolder::~CRuntimeFolder()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

bool CRuntimeFolder::Open(const QString& path, bool bFollowLink)
{
    m_strPath = path;
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (bFollowLink ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        m_strProblem = errno == ELOOP ? path + QStringLiteral(" is a symbolic link")
                                      : path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The checks look at the open descriptor rather than the path, so the folder examined is the
    // one kept. Mode 0700 passes; 0750 fails, since 0750 & 0077 is 0050.
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode))
        m_strProblem = path + QStringLiteral(" is not a folder");
    else if (info.st_uid != ::geteuid())
        m_strProblem = path + QStringLiteral(" belongs to another user");
    else if ((info.st_mode & 0077) != 0)
        m_strProblem = path + QStringLiteral(" is open to other users");
    else {
        m_nFd = fd;
        m_strProblem.clear();
        return true;
    }
    ::close(fd);
    return false;
}

std::optional<sockaddr_un> CRuntimeFolder::SocketAddress(const char* name) const
{
    if (!IsOpen())
        return std::nullopt;
    sockaddr_un address{};
    QByteArray path = QFile::encodeName(m_strPath) + '/' + name;
    // A path of exactly this size would leave no room for the closing zero, hence >=. With
    // descriptor 7 the short form is /proc/self/fd/7/Tumbler.socket, 30 bytes; it works only in
    // this process and while the folder stays open.
    if (path.size() >= static_cast<int>(sizeof address.sun_path))
        path = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(m_nFd) + '/' + name;
    if (path.size() >= static_cast<int>(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}
