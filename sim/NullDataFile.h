#pragma once

#include "DataFile.h"

// Keeps simulated results out of the player's high-score file.
class NullDataFile : public IDataFile
{
public:
    bool ReadAll(std::string&) override { return false; }
    bool ReplaceAll(const std::string&) override { return true; }
    FileError Remove() override { return FileError::NotFound; }
    std::string FileName() const override { return "Tumbler.dat"; }
};
