#pragma once

#include "MemoryDataFile.h"

// Keeps simulated results out of the player's high-score file: there is never
// a file, and every save succeeds.
class NullDataFile : public MemoryDataFile
{
public:
    NullDataFile() { bForgetWrites = true; }
};
