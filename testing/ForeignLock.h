#pragma once

#include <QTest>

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Holds an exclusive flock() on a file the way another user of it would:
// through a second open file description of this process, or from a child
// process. flock() locks belong to the open file description, so both
// conflict with the code under test.
class ForeignLock
{
public:
    enum class Holder { OtherDescription, ChildProcess };

    ForeignLock(const std::string& path, Holder holder)
    {
        if (holder == Holder::OtherDescription) {
            m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            m_bHeld = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
            return;
        }
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char status = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? 'L' : 'F';
            (void)!::write(ready[1], &status, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1); // returns once the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_releaseFd = release[1];
        char status = 0;
        m_bHeld = m_child > 0 && ::read(ready[0], &status, 1) == 1 && status == 'L';
        ::close(ready[0]);
    }

    ~ForeignLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_releaseFd >= 0)
            ::close(m_releaseFd);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }

    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    bool IsHeld() const { return m_bHeld; }

private:
    int m_fd = -1;
    int m_releaseFd = -1;
    pid_t m_child = -1;
    bool m_bHeld = false;
};
