#pragma once

#include "DataFile.h"

#include <optional>
#include <string>

// An in-memory data file whose failures the test switches on.
class FakeDataFile : public IDataFile {
public:
    // The whole content, however many lines it has: the table must use no more than ten.
    ReadResult ReadLines(std::string& bytes, int) override
    {
        ++nReads;
        if (bFailRead) {
            // What a half-finished read would have delivered; the table must not use it.
            bytes = "Half;1;1;read\r\n";
            return ReadResult::Failed;
        }
        if (!content)
            return ReadResult::NoFile;
        bytes = *content;
        return ReadResult::Read;
    }

    bool ReplaceAll(const std::string& bytes) override
    {
        ++nReplaces;
        if (bFailReplace)
            return false;
        content = bytes;
        return true;
    }

    FileError Remove() override
    {
        if (!content)
            return FileError::NotFound;
        content.reset();
        return FileError::None;
    }

    std::string FileName() const override { return "Tumbler.dat"; }

    std::optional<std::string> content;  // no value: there is no file
    bool bFailRead = false;
    bool bFailReplace = false;
    int nReads = 0;
    int nReplaces = 0;
};
