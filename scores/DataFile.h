#pragma once

#include "FileError.h"

#include <cstddef>
#include <string>

// How a read of the data file ended. A file that is not there reads as no
// table at all, so saving over it loses nothing; one that is there but could
// not be read may hold a table that a save would wipe out.
enum class ReadResult { Read, NoFile, Failed };

// The seam between the high-score table and the disk, so that tests and the
// simulator can put a file of their own in its place.
class IDataFile {
public:
    virtual ~IDataFile() = default;

    // The file's first nMostLines lines, each with its line end, or the whole
    // file if it has fewer. `bytes` is untouched unless the result is Read.
    virtual ReadResult ReadLines(std::string& bytes, int nMostLines) = 0;
    // The file's content becomes `bytes`; on any error the old content stays.
    virtual bool ReplaceAll(const std::string& bytes) = 0;
    virtual FileError Remove() = 0;
    // For messages, e.g. "Tumbler.dat".
    virtual std::string FileName() const = 0;
};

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
class DataFile : public IDataFile {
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
