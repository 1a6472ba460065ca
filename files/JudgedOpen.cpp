#include "JudgedOpen.h"

#include <cerrno>

#include <fcntl.h>

namespace {

// A save of another copy renames a new file over the name now and then; a few looks
// more cover that, and a name that keeps changing is given up.
constexpr int kMostLooks = 4;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

namespace JudgedOpen {

Opened OpenRegular(const std::string& path, int flags, Links links)
{
    Opened result;
    for (int look = 0; look < kMostLooks; ++look) {
        struct stat entry = {};
        if (::lstat(path.c_str(), &entry) != 0) {
            result.error = errno;
            return result;
        }
        result.bThroughLink = S_ISLNK(entry.st_mode);
        if (result.bThroughLink && links == Links::Refuse) {
            result.file = entry;
            result.error = EINVAL;
            return result;
        }
        struct stat judged = entry;
        if (result.bThroughLink && ::stat(path.c_str(), &judged) != 0) {
            result.error = errno;
            return result;
        }
        result.file = judged;
        if (!S_ISREG(judged.st_mode)) {
            result.error = EINVAL;
            return result;
        }
        const int noFollow = result.bThroughLink ? 0 : O_NOFOLLOW;
        FileDescriptor fd(::open(path.c_str(), flags | noFollow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd.IsOpen()) {
            // ELOOP: the name became a link after the look.
            if (errno == ENOENT || errno == ELOOP)
                continue;
            result.error = errno;
            return result;
        }
        struct stat opened = {};
        if (::fstat(fd.Get(), &opened) != 0) {
            result.error = errno;
            return result;
        }
        if (!S_ISREG(opened.st_mode) || !SameFile(opened, judged))
            continue;
        result.file = opened;
        result.fd = std::move(fd);
        result.error = 0;
        return result;
    }
    result.error = EAGAIN;
    return result;
}

} // namespace JudgedOpen
