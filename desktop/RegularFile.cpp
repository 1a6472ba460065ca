#include "RegularFile.h"

#include "AtomicReplace.h"
#include "BoundedRead.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Target
{
    std::string path;                // what is replaced: the name itself or the file a link leads to
    std::optional<struct stat> file; // what is there now, or nothing for a new file
};

// What a write to name would replace, or nothing when it must not be written.
std::optional<Target> TargetOf(const std::string& name)
{
    struct stat entry = {};
    if (::lstat(name.c_str(), &entry) != 0)
        return errno == ENOENT ? std::optional<Target>(Target{name, std::nullopt}) : std::nullopt;
    Target target{name, entry};
    if (S_ISLNK(entry.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(name.c_str(), resolved))
            return std::nullopt;
        struct stat file = {};
        if (::lstat(resolved, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid())
            return std::nullopt;
        target = {std::string(resolved), file};
    } else if (!S_ISREG(entry.st_mode)) {
        return std::nullopt;
    }
    if (::access(target.path.c_str(), W_OK) != 0)
        return std::nullopt;
    return target;
}

std::string NativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

namespace RegularFile {

ReadResult Read(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    std::string content;
    const ReadResult result =
        BoundedRead::ReadWhole(NativeName(path), std::size_t(std::max<qint64>(0, maxBytes)), content);
    if (result == ReadResult::Read)
        bytes = QByteArray(content.data(), qsizetype(content.size()));
    return result;
}

bool Replace(const QString& path, QByteArrayView bytes)
{
    const std::optional<Target> target = TargetOf(NativeName(path));
    return target && AtomicReplace::ByRename(target->path, std::string_view(bytes.data(), std::size_t(bytes.size())),
                                             target->file ? &*target->file : nullptr) == AtomicReplace::Result::Done;
}

} // namespace RegularFile
