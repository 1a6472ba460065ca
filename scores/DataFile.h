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

    explicit DataFile(std::string path = "Tumbler.dat");

    ReadResult ReadLines(std::string& bytes, int nMostLines) override;
    bool ReplaceAll(const std::string& bytes) override;
    FileError Remove() override;
    std::string FileName() const override;

    static FileError ErrorFromErrno(int error);

private:
    std::string m_strPath;
};
