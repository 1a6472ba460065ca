#pragma once

#include "HighScoreTable.h"
#include "MemoryDataFile.h"

#include <limits>
#include <string>

// Keeps simulated results out of the player's high-score file, and spares the
// simulator a table to rewrite after every game: the file reads as ten results
// no game can beat (the most points an entry can hold, in no rounds), so a
// game's end only looks at the table. Were it written, it would forget.
class NullDataFile : public MemoryDataFile
{
public:
    NullDataFile() : MemoryDataFile(UnbeatableTable()) { bForgetWrites = true; }
    std::unique_ptr<IDataFile> Beside(const std::string& /*strMark*/) const override
    {
        return std::make_unique<NullDataFile>();
    }

private:
    static std::string UnbeatableTable()
    {
        std::string bytes;
        for (int i = 0; i < HighScoreTable::kEntries; ++i)
            bytes += "Nobody;" + std::to_string(std::numeric_limits<int>::max()) + ";0;\r\n";
        return bytes;
    }
};
