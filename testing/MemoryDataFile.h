#pragma once

#include "DataFileInterface.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The score file in memory, read as the file on disk is read: up to the end of
// the lines asked for. Switches make it fail reads or writes, hand out more
// lines than asked for, or forget what it is given.
class MemoryDataFile : public IDataFile
{
public:
    MemoryDataFile() = default;
    explicit MemoryDataFile(std::string bytes) : contents(std::move(bytes)) {}

    ReadResult ReadLines(std::string& bytes, int nMostLines) override
    {
        ++reads;
        if (bFailReads) {
            // What a half-finished read would have delivered; the reader must not use it.
            bytes = "Half;1;1;read\r\n";
            return ReadResult::Failed;
        }
        if (!contents)
            return ReadResult::NoFile;
        bytes = bIgnoreLineLimit ? *contents : FirstLines(*contents, nMostLines);
        return ReadResult::Read;
    }
    bool ReplaceAll(const std::string& bytes) override
    {
        ++writes;
        if (bFailWrites)
            return false;
        if (!bForgetWrites)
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
    std::string FileName() const override { return "Tumbler" + m_strMark + ".dat"; }
    // The table beside this one, kept here in besides for a test to look at.
    std::unique_ptr<IDataFile> Beside(const std::string& strMark) const override
    {
        std::shared_ptr<MemoryDataFile>& pBeside = besides[strMark];
        if (!pBeside) {
            pBeside = std::make_shared<MemoryDataFile>();
            pBeside->m_strMark = strMark;
        }
        return std::make_unique<Shared>(pBeside);
    }

    std::vector<std::string> MarksBeside() const override
    {
        std::vector<std::string> marks;
        for (const auto& [mark, pFile] : besides)
            if (pFile->contents)
                marks.push_back(mark);
        return marks;
    }

    std::optional<std::string> contents; // no value: there is no file
    bool bFailReads = false;
    bool bFailWrites = false;
    bool bIgnoreLineLimit = false; // the reader must stop at its own limit
    bool bForgetWrites = false;    // each write succeeds and leaves no file behind
    int reads = 0;
    int writes = 0;
    mutable std::map<std::string, std::shared_ptr<MemoryDataFile>> besides; // by mark

private:
    // One of the tables beside, handed out while this one keeps it.
    class Shared : public IDataFile
    {
    public:
        explicit Shared(std::shared_ptr<MemoryDataFile> pFile) : m_pFile(std::move(pFile)) {}
        ReadResult ReadLines(std::string& bytes, int nMostLines) override
        {
            return m_pFile->ReadLines(bytes, nMostLines);
        }
        bool ReplaceAll(const std::string& bytes) override { return m_pFile->ReplaceAll(bytes); }
        FileError Remove() override { return m_pFile->Remove(); }
        std::string FileName() const override { return m_pFile->FileName(); }

    private:
        std::shared_ptr<MemoryDataFile> m_pFile;
    };

    std::string m_strMark;

    static std::string FirstLines(const std::string& text, int nLines)
    {
        std::size_t end = 0;
        for (int n = 0; n < nLines && end != std::string::npos; ++n) {
            end = text.find('\n', end);
            if (end != std::string::npos)
                ++end;
        }
        return text.substr(0, end);
    }
};
