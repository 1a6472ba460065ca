#include "AtomicReplace.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteAt(int fd, std::string_view bytes, bool bFromStart)
{
    std::size_t nWritten = 0;
    while (nWritten < bytes.size()) {
        const char* from = bytes.data() + nWritten;
        const std::size_t left = bytes.size() - nWritten;
        const ssize_t n = bFromStart ? ::pwrite(fd, from, left, static_cast<off_t>(nWritten)) : ::write(fd, from, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nWritten += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// ".<name>.<pid>-<stamp>-<attempt>": the process that made it can be told from the name.
std::string TemporaryName(const std::string& fileName, long long stamp, int attempt)
{
    return "." + fileName + "." + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(attempt);
}

// Opened with O_EXCL and mode 0666 rather than through mkstemp(), so that a new file
// gets the permissions the umask allows instead of 0600.
int CreateTempBeside(const std::filesystem::path& target, std::string& tempPath)
{
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(target.filename().string(), static_cast<long long>(stamp), attempt);
        tempPath = (FolderOf(target) / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself durable; the replacement has already happened, so a
// failure here changes nothing for the caller.
void SyncFolderOf(const std::filesystem::path& target)
{
    FileDescriptor fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        ::fsync(fd.Get());
}

// The process that made a temporary of ours, from its name; none for any other name.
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

// A save killed between making its temporary and renaming it leaves the temporary
// behind, and nobody else would ever remove it. Only those of processes that are gone
// are removed: a live one may be saving right now.
void RemoveStaleTemps(const std::filesystem::path& target)
{
    const std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> owner = TempOwner(it->path().filename().native(), prefix);
        if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

bool KeepGroup(int fd, const struct stat& keep)
{
    struct stat made = {};
    return ::fstat(fd, &made) == 0 && (made.st_gid == keep.st_gid || ::fchown(fd, -1, keep.st_gid) == 0);
}

} // namespace

namespace AtomicReplace {

Result ByRename(const std::string& target, std::string_view bytes, const struct stat* pKeep)
{
    std::string tempPath;
    FileDescriptor fd(CreateTempBeside(target, tempPath));
    if (!fd.IsOpen())
        return errno == EACCES || errno == EPERM ? Result::NotHere : Result::Failed;
    const bool bGroupKept = !pKeep || KeepGroup(fd.Get(), *pKeep);
    bool ok = bGroupKept && (!pKeep || ::fchmod(fd.Get(), pKeep->st_mode & 0777) == 0) &&
              WriteAt(fd.Get(), bytes, false) && ::fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return bGroupKept ? Result::Failed : Result::NotHere;
    }
    SyncFolderOf(target);
    RemoveStaleTemps(target);
    return Result::Done;
}

bool CreateWhole(const std::string& target, std::string_view bytes, mode_t mode)
{
    std::string tempPath;
    FileDescriptor fd(CreateTempBeside(target, tempPath));
    if (!fd.IsOpen())
        return false;
    bool ok = ::fchmod(fd.Get(), mode) == 0 && WriteAt(fd.Get(), bytes, false) && ::fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::link(tempPath.c_str(), target.c_str()) == 0;
    ::unlink(tempPath.c_str());
    if (ok)
        SyncFolderOf(target);
    return ok;
}

bool InPlace(int fd, std::string_view bytes)
{
    return WriteAt(fd, bytes, true) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

} // namespace AtomicReplace
