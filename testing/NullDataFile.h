#pragma once

#include "DataFileInterface.h"

// Keeps simulated results out of the player's high-score file.
class NullDataFile : public IDataFile
{
public:
    ReadResult ReadLines(std::string&, int) override { return ReadResult::NoFile; }
    bool ReplaceAll(const std::string&) override { return true; }
    FileError Remove() override { return FileError::NotFound; }
    std::string FileName() const override { return "Tumbler.dat"; }
};
