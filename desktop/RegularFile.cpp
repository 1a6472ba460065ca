#include "RegularFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now, for the error close() can report after a write.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

struct Target
{
    QByteArray path; // what is replaced: the name itself or the file a link leads to
    mode_t mode = 0; // its permission bits, or 0 for a new file
};

// What a write to name would replace, or nothing when it must not be written.
std::optional<Target> TargetOf(const QByteArray& name)
{
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT ? std::optional<Target>(Target{name, 0}) : std::nullopt;
    Target target{name, entry.st_mode & 0777};
    if (S_ISLNK(entry.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(name.constData(), resolved))
            return std::nullopt;
        struct stat file = {};
        if (::lstat(resolved, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid())
            return std::nullopt;
        target = {QByteArray(resolved), file.st_mode & 0777};
    } else if (!S_ISREG(entry.st_mode)) {
        return std::nullopt;
    }
    if (::access(target.path.constData(), W_OK) != 0)
        return std::nullopt;
    return target;
}

// A new file beside the target, named after it; -1 when none can be made.
int CreateTemporary(const QByteArray& targetPath, mode_t mode, QByteArray& temporaryPath)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = targetPath + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
        const int fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              mode != 0 ? mode : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

namespace RegularFile {

ReadResult Read(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    // What the name leads to is judged before anything is opened; the look after the
    // open only catches a name pointed elsewhere in between.
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Refused;
    if (!S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return ReadResult::Refused;
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Refused;
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return ReadResult::Refused;
    // One byte more than the limit shows a file that grew past it since fstat.
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.clear();
            return ReadResult::Refused;
        }
        if (got == 0)
            break;
        filled += got;
        if (filled == bytes.size() && filled <= maxBytes)
            bytes.resize(std::min<qint64>(maxBytes + 1, filled * 2));
    }
    if (filled > maxBytes) {
        bytes.clear();
        return ReadResult::Refused;
    }
    bytes.truncate(filled);
    return ReadResult::Read;
}

bool Replace(const QString& path, QByteArrayView bytes)
{
    const std::optional<Target> target = TargetOf(QFile::encodeName(path));
    if (!target)
        return false;
    QByteArray temporaryPath;
    FileDescriptor fd(CreateTemporary(target->path, target->mode, temporaryPath));
    if (fd.Get() < 0)
        return false;
    // The umask applied to a new file's mode, not to a kept one.
    const bool written = (target->mode == 0 || ::fchmod(fd.Get(), target->mode) == 0) && WriteAll(fd.Get(), bytes) &&
                         ::fsync(fd.Get()) == 0;
    if (!fd.Close() || !written || ::rename(temporaryPath.constData(), target->path.constData()) != 0) {
        ::unlink(temporaryPath.constData());
        return false;
    }
    return true;
}

} // namespace RegularFile
