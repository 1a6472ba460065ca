#include "LockFile.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kPause = std::chrono::milliseconds(10);
// A name that changes under us is looked at again, after a moment, for this
// long: holders starting and ending at the same moment on a busy machine can
// change it many times over, and only a name that never stays is given up.
constexpr auto kChangingFor = std::chrono::seconds(1);
constexpr auto kChangePause = std::chrono::microseconds(200);
constexpr int kLookAgain = -2;

template <typename Attempt>
bool Within(int waitMs, Attempt attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (attempt())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace

LockFile::~LockFile()
{
    if (m_nFd < 0)
        return;
    if (StillNamedBy(m_nFd))
        ::unlinkat(m_nFolderFd, m_strName.c_str(), 0);
    ::close(m_nFd);
}

bool LockFile::LockOpenFile(int fd, int waitMs)
{
    bool bFailed = false;
    const bool bLocked = Within(waitMs, [&] {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        bFailed = errno != EWOULDBLOCK;
        return bFailed;
    });
    return bLocked && !bFailed;
}

LockFile::Result LockFile::Take(int folderFd, const std::string& name, int waitMs, Owner owner)
{
    m_nFolderFd = folderFd;
    m_strName = name;
    m_nError = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(waitMs);
    for (;;) {
        const Try outcome = TryOnce(owner);
        if (outcome == Try::Taken)
            return Result::Taken;
        if (outcome == Try::Failed)
            return Result::Failed;
        const auto now = std::chrono::steady_clock::now();
        if (outcome == Try::Busy && now >= deadline)
            return Result::HeldByAnother;
        if (outcome == Try::Again && now >= deadline && now - start >= kChangingFor) {
            m_nError = EAGAIN;
            return Result::Failed;
        }
        std::this_thread::sleep_for(outcome == Try::Busy ? std::chrono::microseconds(kPause) : kChangePause);
    }
}

// The entry is judged before it is opened, so no link is followed and no FIFO or
// device is ever opened; kLookAgain when the name changed in between.
int LockFile::OpenEntry()
{
    struct stat entry = {};
    const char* name = m_strName.c_str();
    if (::fstatat(m_nFolderFd, name, &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(entry.st_mode)) {
            errno = EINVAL;
            return -1;
        }
        const int fd = ::openat(m_nFolderFd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        return fd < 0 && errno == ENOENT ? kLookAgain : fd;
    }
    if (errno != ENOENT)
        return -1;
    const int fd = ::openat(m_nFolderFd, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd < 0 && errno == EEXIST ? kLookAgain : fd;
}

LockFile::Try LockFile::TryOnce(Owner owner)
{
    const int opened = OpenEntry();
    if (opened == kLookAgain)
        return Try::Again;
    if (opened < 0) {
        m_nError = errno;
        return Try::Failed;
    }
    FileDescriptor fd(opened);
    struct stat info = {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_nError = EINVAL;
        return Try::Failed;
    }
    if (owner == Owner::ThisUser && info.st_uid != ::geteuid()) {
        m_nError = EPERM;
        return Try::Failed;
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        m_nError = errno;
        return m_nError == EWOULDBLOCK ? Try::Busy : Try::Failed;
    }
    // The holder before us may have removed the file between our open and our lock.
    if (!StillNamedBy(fd.Get()))
        return Try::Again;
    m_nFd = fd.Release();
    return Try::Taken;
}

bool LockFile::StillNamedBy(int fd) const
{
    struct stat named = {};
    struct stat held = {};
    return ::fstatat(m_nFolderFd, m_strName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}
