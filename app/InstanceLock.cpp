#include "InstanceLock.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTryAgain = -2;

QString ErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

CInstanceLock::~CInstanceLock()
{
    if (m_nFd < 0)
        return;
    // Removed while still held, so that a start which opened it a moment
    // before sees, once it has the lock, that the name has gone, and tries anew.
    if (StillNamedBy(m_nFd))
        ::unlinkat(m_nFolderFd, kName, 0);
    ::close(m_nFd);
}

CInstanceLock::Result CInstanceLock::Take(int folderFd, const QString& folderPath)
{
    m_nFolderFd = folderFd;
    m_strPath = folderPath + QLatin1Char('/') + QLatin1String(kName);
    // A few rounds cover copies starting and ending at the same moment.
    for (int round = 0; round < 8; ++round) {
        const int fd = OpenEntry();
        if (fd == kTryAgain)
            continue;
        if (fd < 0)
            return Result::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::HeldByAnother;
            errno = error;
            return Fail(ErrorText());
        }
        if (!StillNamedBy(fd)) {
            ::close(fd);
            continue;
        }
        WriteOwner(fd);
        m_nFd = fd;
        return Result::Taken;
    }
    return Fail(QStringLiteral("keeps changing"));
}

CInstanceLock::Result CInstanceLock::Fail(const QString& why)
{
    m_strProblem = m_strPath + QStringLiteral(": ") + why;
    return Result::Failed;
}

// The entry is judged before it is opened, so no link is followed and no
// FIFO or device is ever opened.
int CInstanceLock::OpenEntry()
{
    struct stat entry = {};
    int fd = -1;
    if (::fstatat(m_nFolderFd, kName, &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(entry.st_mode)) {
            Fail(QStringLiteral("not a regular file"));
            return -1;
        }
        fd = ::openat(m_nFolderFd, kName, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            return kTryAgain;
    } else if (errno == ENOENT) {
        fd = ::openat(m_nFolderFd, kName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            return kTryAgain;
    }
    if (fd < 0) {
        Fail(ErrorText());
        return -1;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        ::close(fd);
        Fail(QStringLiteral("not a file of this user's"));
        return -1;
    }
    return fd;
}

bool CInstanceLock::StillNamedBy(int fd) const
{
    struct stat named = {};
    struct stat held = {};
    return ::fstatat(m_nFolderFd, kName, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// The lines QLockFile writes, for people and older copies that look; a full
// disk leaves the file empty, and the lock holds without them.
void CInstanceLock::WriteOwner(int fd) const
{
    char host[HOST_NAME_MAX + 1] = {};
    ::gethostname(host, sizeof host - 1);
    const QByteArray lines = QByteArray::number(::getpid()) + "\ntumbler\n" + host + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, lines.constData(), static_cast<std::size_t>(lines.size()), 0);
}
