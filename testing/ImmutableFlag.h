#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Sets the immutable attribute (chattr +i) on a file or folder for one test:
// not even root may then write, rename or delete there. IsSet() is false where
// the file system or the missing privilege does not allow it.
class ImmutableFlag
{
public:
    explicit ImmutableFlag(const QString& path)
    {
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return;
        m_flags = flags;
        flags |= FS_IMMUTABLE_FL;
        m_bSet = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }

    ~ImmutableFlag()
    {
        if (m_bSet)
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    int m_fd = -1;
    int m_flags = 0;
    bool m_bSet = false;
};
