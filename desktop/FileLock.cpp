#include "FileLock.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLookAgain = -2;

} // namespace

CFileLock::CFileLock(const QString& lockPath, int waitMs) : m_path(QFile::encodeName(lockPath))
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int outcome = TryOnce();
        if (outcome != 0 || waited.elapsed() >= waitMs)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

CFileLock::~CFileLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so whoever opens the name next makes a new lock file.
    ::unlink(m_path.constData());
    ::close(m_fd);
}

// The entry is judged before it is opened, so that a FIFO or a device at the name is
// not opened at all; the look after the open only catches a name changed in between.
int CFileLock::OpenEntry()
{
    struct stat entry = {};
    if (::lstat(m_path.constData(), &entry) == 0) {
        if (!S_ISREG(entry.st_mode))
            return -1;
        const int fd = ::open(m_path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        return fd < 0 && errno == ENOENT ? kLookAgain : fd;
    }
    if (errno != ENOENT)
        return -1;
    const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd < 0 && errno == EEXIST ? kLookAgain : fd;
}

int CFileLock::TryOnce()
{
    const int fd = OpenEntry();
    if (fd == kLookAgain)
        return 0;
    if (fd < 0)
        return -1;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? 0 : -1;
    }
    // The holder before us may have removed the file between our open and our lock:
    // the lock is ours only if the name still leads to the file we locked.
    struct stat named = {};
    if (::stat(m_path.constData(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
        ::close(fd);
        return 0;
    }
    m_fd = fd;
    return 1;
}
