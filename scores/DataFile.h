#pragma once

#include "FileError.h"

#include <string>

// The seam between the high-score table and the disk, so that tests and the
// simulator can put a file of their own in its place.
class IDataFile {
public:
    virtual ~IDataFile() = default;

    // The whole file. False if it cannot be opened or read; `bytes` is then untouched.
    virtual bool ReadAll(std::string& bytes) = 0;
    // Atomic: on any error the old file stays as it was and no temporary is left behind.
    virtual bool ReplaceAll(const std::string& bytes) = 0;
    virtual FileError Remove() = 0;
    // For messages, e.g. "Tumbler.dat".
    virtual std::string FileName() const = 0;
};

// A file on disk. A relative path is resolved at each access, so it follows
// the current working directory. While reading, writing or deleting, the file
// is held with an exclusive flock(); a file locked by someone else cannot be
// read, replaced or deleted.
class DataFile : public IDataFile {
public:
    explicit DataFile(std::string path = "Tumbler.dat");

    bool ReadAll(std::string& bytes) override;
    bool ReplaceAll(const std::string& bytes) override;
    FileError Remove() override;
    std::string FileName() const override;

    static FileError ErrorFromErrno(int error);

private:
    std::string m_strPath;
};
