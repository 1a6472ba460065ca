#pragma once

#include "FileError.h"

#include <memory>
#include <string>
#include <vector>

// How a read of the data file ended. A file that is not there reads as no
// table at all, so saving over it loses nothing; one that is there but could
// not be read may hold a table that a save would wipe out.
enum class ReadResult { Read, NoFile, Failed };

// The seam between the high-score table and the disk, so that tests and the
// simulator can put a file of their own in its place.
class IDataFile
{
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
    // The file of another table beside this one, its name marked before the
    // extension ("Tumbler-Farkle.dat"); none where there is no such place.
    virtual std::unique_ptr<IDataFile> Beside(const std::string& /*strMark*/) const { return nullptr; }
    // The marks of the tables beside this one that are there now, in no order.
    virtual std::vector<std::string> MarksBeside() const { return {}; }
};
