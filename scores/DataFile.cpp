#include "DataFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file belongs to this program alone while it is being used; a lock held
// elsewhere makes the operation fail instead of waiting.
bool TryLock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool IsRegularFile(int fd, mode_t* pMode = nullptr)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (pMode)
        *pMode = info.st_mode & 07777;
    return true;
}

bool ReadToEnd(int fd, std::string& bytes)
{
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t nRead = ::read(fd, buffer, sizeof buffer);
        if (nRead == 0)
            break;
        if (nRead < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.append(buffer, static_cast<size_t>(nRead));
    }
    bytes = std::move(content);
    return true;
}

bool WriteAllBytes(int fd, const std::string& bytes)
{
    size_t nWritten = 0;
    while (nWritten < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + nWritten, bytes.size() - nWritten);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        nWritten += static_cast<size_t>(n);
    }
    return true;
}

// Opened with O_EXCL and mode 0666 rather than through mkstemp(), so that a
// new file gets the permissions the umask allows instead of 0600.
int CreateTempBeside(const std::filesystem::path& target, std::string& tempPath)
{
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                 std::to_string(stamp) + "-" + std::to_string(attempt);
        tempPath = (target.parent_path() / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself durable; the replacement has already happened, so
// a failure here changes nothing for the caller.
void SyncFolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process that made a temporary of ours, from its name
// ".<file name>.<pid>-<stamp>-<attempt>"; none for any other name.
std::optional<pid_t> TempOwner(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-')
        return std::nullopt;
    return pid;
}

// A save killed between making its temporary and renaming it leaves the
// temporary behind, and nobody else would ever remove it. Only those of
// processes that are gone are removed: a live one may be saving right now.
void RemoveStaleTemps(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<pid_t> owner = TempOwner(it->path().filename().native(), prefix);
        if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

bool WriteReplacement(const std::string& path, const std::string& bytes, const mode_t* pKeepMode)
{
    std::string tempPath;
    const int fd = CreateTempBeside(path, tempPath);
    if (fd < 0)
        return false;
    bool ok = (!pKeepMode || ::fchmod(fd, *pKeepMode) == 0) && WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolderOf(path);
    RemoveStaleTemps(path);
    return true;
}

}  // namespace

DataFile::DataFile(std::string path) : m_strPath(std::move(path)) {}

bool DataFile::ReadAll(std::string& bytes)
{
    // O_NONBLOCK keeps a FIFO in the file's place from hanging the open.
    const int fd = ::open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool ok = IsRegularFile(fd) && TryLock(fd) && ReadToEnd(fd, bytes);
    ::close(fd);
    return ok;
}

bool DataFile::ReplaceAll(const std::string& bytes)
{
    // Opening the old file for writing refuses what an in-place rewrite would
    // refuse (a folder, a file we may not write) and lets us lock it.
    const int oldFd = ::open(m_strPath.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (oldFd < 0)
        return errno == ENOENT && WriteReplacement(m_strPath, bytes, nullptr);
    mode_t oldMode = 0;
    const bool ok = IsRegularFile(oldFd, &oldMode) && TryLock(oldFd) && WriteReplacement(m_strPath, bytes, &oldMode);
    ::close(oldFd);
    return ok;
}

FileError DataFile::Remove()
{
    // Linux would unlink a file that someone else holds; the lock is what
    // tells us it is in use.
    const int fd = ::open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 && !TryLock(fd)) {
        const int error = errno;
        ::close(fd);
        return ErrorFromErrno(error);
    }
    const FileError result = ::unlink(m_strPath.c_str()) == 0 ? FileError::None : ErrorFromErrno(errno);
    if (fd >= 0)
        ::close(fd);
    return result;
}

std::string DataFile::FileName() const
{
    return std::filesystem::path(m_strPath).filename().string();
}

FileError DataFile::ErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return FileError::None;
    case ENOENT:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::AccessDenied;
    case EBUSY:
    case EWOULDBLOCK:
        return FileError::SharingViolation;
    default:
        return FileError::Generic;
    }
}
