#pragma once

#include "DataFile.h"

#include <string>

// Where the high-score table is kept, whatever folder the game was started from: the
// table an administrator named for everyone (an absolute path; shared through a group,
// it is rewritten in place under its lock), or else Tumbler.dat in the player's data
// folder. Earlier versions kept the table in the folder the game was started from; the
// first start that finds none in the data folder takes a copy of that one, which stays
// as it is.
namespace ScoreFilePlace {

inline constexpr const char* kFileName = "Tumbler.dat";

// sharedTable: the administrator's setting, "" when there is none.
DataFile Choose(const std::string& sharedTable, const std::string& dataFolder, const std::string& workingFolder);

} // namespace ScoreFilePlace
