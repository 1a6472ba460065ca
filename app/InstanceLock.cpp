#include "InstanceLock.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

CInstanceLock::Result CInstanceLock::Take(int folderFd, const QString& folderPath)
{
    m_strPath = folderPath + QLatin1Char('/') + QLatin1String(kName);
    // A start gives way at once to a copy that holds the lock.
    switch (m_lock.Take(folderFd, kName, 0, LockFile::Owner::ThisUser)) {
    case LockFile::Result::Taken:
        WriteOwner(m_lock.Fd());
        return Result::Taken;
    case LockFile::Result::HeldByAnother:
        return Result::HeldByAnother;
    case LockFile::Result::Failed:
        break;
    }
    return Fail(m_lock.Error());
}

CInstanceLock::Result CInstanceLock::Fail(int error)
{
    QString why;
    switch (error) {
    case EINVAL:
        why = QStringLiteral("not a regular file");
        break;
    case EPERM:
        why = QStringLiteral("not a file of this user's");
        break;
    case EAGAIN:
        why = QStringLiteral("keeps changing");
        break;
    default:
        why = QString::fromLocal8Bit(std::strerror(error));
    }
    m_strProblem = m_strPath + QStringLiteral(": ") + why;
    return Result::Failed;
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
