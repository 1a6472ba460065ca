#pragma once

#include "DataFileInterface.h"

#include <cstddef>
#include <string>

// A file on disk. A relative path is resolved at each access, so it follows
// the current working directory. While reading, writing or deleting, the file
// is held with an exclusive flock(); a file locked by someone else cannot be
// read, replaced or deleted. Only regular files are ever opened.
//
// A save replaces the file atomically (a temporary renamed over it, with the
// old file's mode and group) where that changes nothing but the content: the
// player's own file with one link in a folder the player may write. A link, a
// hard-linked or shared file, or one in a folder the player may not write, is
// rewritten in place instead, so it keeps its inode, owner and links.
class DataFile : public IDataFile
{
public:
    // Far beyond ten lines of any game; a file this big is not a table.
    static constexpr std::size_t kMostBytes = 4 * 1024 * 1024;

    // Whether the first save makes the folder the file is to be in: the player's own
    // data folder is made, a folder named by someone else is not.
    enum class Folder { MustExist, MadeWhenMissing };

    explicit DataFile(std::string path = "Tumbler.dat", Folder folder = Folder::MustExist);

    ReadResult ReadLines(std::string& bytes, int nMostLines) override;
    bool ReplaceAll(const std::string& bytes) override;
    FileError Remove() override;
    std::string FileName() const override;
    std::unique_ptr<IDataFile> Beside(const std::string& strMark) const override;
    // Regular files only, found by their names alone: none is opened.
    std::vector<std::string> MarksBeside() const override;
    const std::string& Path() const { return m_strPath; }

    // When nothing at all is at this name, it becomes a copy of olderPath, which must
    // be a regular file of this user's (not a link) of at most kMostBytes and not
    // locked by anyone; the copy appears whole or not at all, and the older file is
    // only read. False when nothing was copied.
    bool CreateFromOlder(const std::string& olderPath);

    static FileError ErrorFromErrno(int error);

private:
    std::string m_strPath;
    Folder m_folder;
};
