#include "DataFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <limits>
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

// Opens a file that was found to be a regular file, and makes sure that it
// is still the same one: the name may have been pointed elsewhere between
// the look and the open. O_NONBLOCK keeps even that from hanging on a FIFO.
int OpenRegular(const std::string& path, int flags, const struct stat& expected)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != expected.st_dev ||
        opened.st_ino != expected.st_ino) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
}

// Up to the end of line nMostLines; a file whose lines run on past
// kMostBytes is refused, so no file can make the game hold more than that.
bool ReadLinesFrom(int fd, int nMostLines, std::string& bytes)
{
    std::string content;
    char buffer[64 * 1024];
    int nLines = 0;
    for (;;) {
        const ssize_t nRead = ::read(fd, buffer, sizeof buffer);
        if (nRead == 0)
            break;
        if (nRead < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        const size_t searchFrom = content.size();
        content.append(buffer, static_cast<size_t>(nRead));
        for (size_t at = content.find('\n', searchFrom); at != std::string::npos; at = content.find('\n', at + 1)) {
            if (++nLines == nMostLines) {
                content.resize(at + 1);
                bytes = std::move(content);
                return true;
            }
        }
        if (content.size() > DataFile::kMostBytes)
            return false;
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

enum class Replacement { Done, Failed, NotHere };

// The temporary gets the old file's mode and group before it takes its place.
// NotHere: the folder takes no new file from us, or the group cannot be kept;
// the file must then be rewritten in place. Any other failure leaves the old
// file as it was.
Replacement WriteReplacement(const std::string& path, const std::string& bytes, const struct stat* pKeep)
{
    std::string tempPath;
    const int fd = CreateTempBeside(path, tempPath);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Replacement::NotHere : Replacement::Failed;
    struct stat made = {};
    const bool bGroupKept =
        !pKeep || (::fstat(fd, &made) == 0 && (made.st_gid == pKeep->st_gid || ::fchown(fd, -1, pKeep->st_gid) == 0));
    bool ok = bGroupKept && (!pKeep || ::fchmod(fd, pKeep->st_mode & 0777) == 0) && WriteAllBytes(fd, bytes) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return bGroupKept ? Replacement::Failed : Replacement::NotHere;
    }
    SyncFolderOf(path);
    RemoveStaleTemps(path);
    return Replacement::Done;
}

// Written over from the start and only then cut to length: a save killed
// before the cut leaves the new ten lines first, and the reader uses no more.
bool RewriteInPlace(int fd, const std::string& bytes)
{
    size_t nWritten = 0;
    while (nWritten < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + nWritten, bytes.size() - nWritten, static_cast<off_t>(nWritten));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        nWritten += static_cast<size_t>(n);
    }
    return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The whole of a regular file of this user's, reached by its own name and not through
// a link, within DataFile::kMostBytes; its permission bits in mode.
bool ReadOwnFile(const std::string& path, std::string& bytes, mode_t& mode)
{
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid() ||
        static_cast<std::size_t>(named.st_size) > DataFile::kMostBytes)
        return false;
    const int fd = OpenRegular(path, O_RDONLY | O_NOFOLLOW, named);
    if (fd < 0)
        return false;
    const bool ok = TryLock(fd) && ReadLinesFrom(fd, std::numeric_limits<int>::max(), bytes);
    ::close(fd);
    mode = named.st_mode & 0666;
    return ok;
}

// Made whole beside the name, then linked to it: a link, unlike a rename, never
// takes the place of a file that appeared there in the meantime.
bool WriteNewFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    std::string tempPath;
    const int fd = CreateTempBeside(path, tempPath);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::link(tempPath.c_str(), path.c_str()) == 0;
    ::unlink(tempPath.c_str());
    if (ok)
        SyncFolderOf(path);
    return ok;
}

void MakeFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
}

// A rename would give the name a new inode of our own: only for the player's
// own file with no other name is that the same file with new content.
bool MayReplace(const struct stat& file)
{
    return file.st_nlink == 1 && file.st_uid == ::geteuid();
}

} // namespace

DataFile::DataFile(std::string path, Folder folder) : m_strPath(std::move(path)), m_folder(folder) {}

ReadResult DataFile::ReadLines(std::string& bytes, int nMostLines)
{
    // Through a link, as the table may live elsewhere; what the name points
    // to is judged before it is opened.
    struct stat named = {};
    if (::stat(m_strPath.c_str(), &named) != 0)
        return errno == ENOENT ? ReadResult::NoFile : ReadResult::Failed;
    if (!S_ISREG(named.st_mode) || static_cast<std::size_t>(named.st_size) > kMostBytes)
        return ReadResult::Failed;
    const int fd = OpenRegular(m_strPath, O_RDONLY, named);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::NoFile : ReadResult::Failed;
    const bool ok = TryLock(fd) && ReadLinesFrom(fd, nMostLines, bytes);
    ::close(fd);
    return ok ? ReadResult::Read : ReadResult::Failed;
}

bool DataFile::ReplaceAll(const std::string& bytes)
{
    struct stat entry = {};
    if (::lstat(m_strPath.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            return false;
        if (m_folder == Folder::MadeWhenMissing)
            MakeFolderOf(m_strPath);
        return WriteReplacement(m_strPath, bytes, nullptr) == Replacement::Done;
    }
    struct stat file = entry;
    int openFlags = O_WRONLY | O_NOFOLLOW;
    if (S_ISLNK(entry.st_mode)) {
        if (::stat(m_strPath.c_str(), &file) != 0)
            return false;
        openFlags = O_WRONLY;
    }
    if (!S_ISREG(file.st_mode))
        return false;

    // Opening the file for writing refuses what an in-place rewrite would
    // refuse (a file we may not write) and lets us lock it.
    const int fd = OpenRegular(m_strPath, openFlags, file);
    if (fd < 0)
        return false;
    bool ok = false;
    if (TryLock(fd)) {
        const Replacement replaced = S_ISLNK(entry.st_mode) || !MayReplace(file)
                                         ? Replacement::NotHere
                                         : WriteReplacement(m_strPath, bytes, &file);
        ok = replaced == Replacement::Done || (replaced == Replacement::NotHere && RewriteInPlace(fd, bytes));
    }
    ::close(fd);
    return ok;
}

bool DataFile::CreateFromOlder(const std::string& olderPath)
{
    struct stat here = {};
    if (::lstat(m_strPath.c_str(), &here) == 0 || errno != ENOENT)
        return false;
    std::string bytes;
    mode_t mode = 0;
    if (!ReadOwnFile(olderPath, bytes, mode))
        return false;
    if (m_folder == Folder::MadeWhenMissing)
        MakeFolderOf(m_strPath);
    return WriteNewFile(m_strPath, bytes, mode);
}

FileError DataFile::Remove()
{
    struct stat entry = {};
    if (::lstat(m_strPath.c_str(), &entry) != 0)
        return ErrorFromErrno(errno);
    if (S_ISDIR(entry.st_mode))
        return FileError::AccessDenied;
    struct stat file = {};
    if (::stat(m_strPath.c_str(), &file) != 0) {
        if (errno != ENOENT)
            return ErrorFromErrno(errno);
        // A link to nothing: the link is all there is to delete.
        return ::unlink(m_strPath.c_str()) == 0 ? FileError::None : ErrorFromErrno(errno);
    }
    if (!S_ISREG(file.st_mode))
        return FileError::AccessDenied;

    // A file the player may not write is not the player's to delete. Linux
    // would unlink a file that someone else holds; the lock is what tells us
    // it is in use.
    const int fd = OpenRegular(m_strPath, S_ISLNK(entry.st_mode) ? O_WRONLY : O_WRONLY | O_NOFOLLOW, file);
    if (fd < 0)
        return ErrorFromErrno(errno);
    FileError result = FileError::SharingViolation;
    if (TryLock(fd))
        result = ::unlink(m_strPath.c_str()) == 0 ? FileError::None : ErrorFromErrno(errno);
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
