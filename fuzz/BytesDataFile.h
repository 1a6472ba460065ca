#pragma once

#include "DataFile.h"

#include <string>
#include <utility>

// A data file that is a string in memory, so that every input costs no disk access.
class BytesDataFile : public IDataFile {
public:
    explicit BytesDataFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    // Up to the end of line nMostLines, as the file on disk gives them.
    ReadResult ReadLines(std::string& bytes, int nMostLines) override
    {
        size_t end = 0;
        for (int nLines = 0; nLines < nMostLines && end != std::string::npos; ++nLines) {
            end = m_bytes.find('\n', end);
            if (end != std::string::npos)
                ++end;
        }
        bytes = m_bytes.substr(0, end);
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
