#include "DataFile.h"

#include "AtomicReplace.h"
#include "BoundedRead.h"
#include "JudgedOpen.h"
#include "LockFile.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file belongs to this program alone while it is being used; a lock held
// elsewhere makes the operation fail instead of waiting.
bool TryLock(int fd)
{
    return LockFile::LockOpenFile(fd, 0);
}

// The whole of a regular file of this user's, reached by its own name and not through
// a link, within DataFile::kMostBytes; in mode the permission bits its copy takes.
bool ReadOwnFile(const std::string& path, std::string& bytes, mode_t& mode)
{
    const JudgedOpen::Opened opened = JudgedOpen::OpenRegular(path, O_RDONLY, JudgedOpen::Links::Refuse);
    if (!opened.fd.IsOpen() || opened.file.st_uid != ::geteuid() ||
        static_cast<std::size_t>(opened.file.st_size) > DataFile::kMostBytes)
        return false;
    // The copy is the player's own table, to be written whatever the older one allowed.
    mode = (opened.file.st_mode & 0666) | S_IRUSR | S_IWUSR;
    return TryLock(opened.fd.Get()) && BoundedRead::ReadFrom(opened.fd.Get(), DataFile::kMostBytes, 0, bytes);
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
    // Through a link, as the table may live elsewhere.
    const JudgedOpen::Opened opened = JudgedOpen::OpenRegular(m_strPath, O_RDONLY);
    if (!opened.fd.IsOpen())
        return opened.error == ENOENT ? ReadResult::NoFile : ReadResult::Failed;
    if (static_cast<std::size_t>(opened.file.st_size) > kMostBytes)
        return ReadResult::Failed;
    // Up to the end of line nMostLines; a file whose lines run on past
    // kMostBytes is refused, so no file can make the game hold more than that.
    return TryLock(opened.fd.Get()) && BoundedRead::ReadFrom(opened.fd.Get(), kMostBytes, nMostLines, bytes)
               ? ReadResult::Read
               : ReadResult::Failed;
}

bool DataFile::ReplaceAll(const std::string& bytes)
{
    // Opening the file for writing refuses what an in-place rewrite would
    // refuse (a file we may not write) and lets us lock it.
    const JudgedOpen::Opened opened = JudgedOpen::OpenRegular(m_strPath, O_WRONLY);
    if (!opened.fd.IsOpen()) {
        // Nothing at the name at all; a link to nothing is left alone.
        if (opened.error != ENOENT || opened.bThroughLink)
            return false;
        if (m_folder == Folder::MadeWhenMissing)
            MakeFolderOf(m_strPath);
        return AtomicReplace::ByRename(m_strPath, bytes, nullptr) == AtomicReplace::Result::Done;
    }
    if (!TryLock(opened.fd.Get()))
        return false;
    // A link, or a file that is not the player's own alone, is rewritten in
    // place, so it keeps its inode, owner and links.
    const AtomicReplace::Result replaced = opened.bThroughLink || !MayReplace(opened.file)
                                               ? AtomicReplace::Result::NotHere
                                               : AtomicReplace::ByRename(m_strPath, bytes, &opened.file);
    return replaced == AtomicReplace::Result::Done ||
           (replaced == AtomicReplace::Result::NotHere && AtomicReplace::InPlace(opened.fd.Get(), bytes));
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
    return AtomicReplace::CreateWhole(m_strPath, bytes, mode);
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
    const JudgedOpen::Opened opened = JudgedOpen::OpenRegular(m_strPath, O_WRONLY);
    if (!opened.fd.IsOpen())
        return ErrorFromErrno(opened.error);
    if (!TryLock(opened.fd.Get()))
        return FileError::SharingViolation;
    return ::unlink(m_strPath.c_str()) == 0 ? FileError::None : ErrorFromErrno(errno);
}

std::string DataFile::FileName() const
{
    return std::filesystem::path(m_strPath).filename().string();
}

std::unique_ptr<IDataFile> DataFile::Beside(const std::string& strMark) const
{
    const std::filesystem::path path(m_strPath);
    std::filesystem::path beside = path;
    beside.replace_filename(path.stem().string() + strMark + path.extension().string());
    return std::make_unique<DataFile>(beside.string(), m_folder);
}

std::vector<std::string> DataFile::MarksBeside() const
{
    const std::filesystem::path path(m_strPath);
    const std::string stem = path.stem().string() + "-";
    const std::string extension = path.extension().string();
    std::vector<std::string> marks;
    std::error_code error;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= stem.size() + extension.size() || !name.starts_with(stem) || !name.ends_with(extension))
            continue;
        std::error_code kindError;
        if (it->is_regular_file(kindError))
            marks.push_back(name.substr(stem.size() - 1, name.size() - stem.size() + 1 - extension.size()));
    }
    return marks;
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
