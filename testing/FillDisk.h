#pragma once

#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Fills the file system that holds folder with "filler" files, its blocks or
// (bInodes) its inodes; true once it reports no space.
inline bool FillUp(const QString& folder, bool bInodes = false)
{
    if (bInodes) {
        for (int i = 0; i < 100000; ++i) {
            const QByteArray name = (folder + "/filler" + QString::number(i)).toLocal8Bit();
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                return errno == ENOSPC;
            ::close(fd);
        }
        return false;
    }
    const int fd = ::open((folder + "/filler").toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'f');
    ssize_t n;
    while ((n = ::write(fd, block.data(), block.size())) > 0) {
    }
    const bool bFull = n < 0 && errno == ENOSPC;
    ::close(fd);
    return bFull;
}
