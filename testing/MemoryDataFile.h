#pragma once

#include "DataFileInterface.h"

#include <optional>
#include <string>

// A data file in memory; it can be made to fail reads and writes.
class MemoryDataFile : public IDataFile
{
public:
    ReadResult ReadLines(std::string& bytes, int) override
    {
        if (bFailReads)
            return ReadResult::Failed;
        if (!contents)
            return ReadResult::NoFile;
        bytes = *contents;
        return ReadResult::Read;
    }
    bool ReplaceAll(const std::string& bytes) override
    {
        ++writes;
        if (bFailWrites)
            return false;
        contents = bytes;
        return true;
    }
    FileError Remove() override
    {
        if (!contents)
            return FileError::NotFound;
        contents.reset();
        return FileError::None;
    }
    std::string FileName() const override { return "Tumbler.dat"; }

    std::optional<std::string> contents;
    bool bFailReads = false;
    bool bFailWrites = false;
    int writes = 0;
};
