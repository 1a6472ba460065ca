#pragma once

#include "DataFile.h"

#include <string>
#include <utility>

// A data file that is a string in memory, so that every input costs no disk access.
class BytesDataFile : public IDataFile {
public:
    explicit BytesDataFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    ReadResult ReadLines(std::string& bytes, int) override
    {
        bytes = m_bytes;
        return ReadResult::Read;
    }
    bool ReplaceAll(const std::string& bytes) override
    {
        m_bytes = bytes;
        return true;
    }
    FileError Remove() override
    {
        m_bytes.clear();
        return FileError::None;
    }
    std::string FileName() const override { return "Tumbler.dat"; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
