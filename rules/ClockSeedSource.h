#pragma once

#include "SeedSource.h"

#include <ctime>

// The calendar time in whole seconds: two rolls within one second share a seed.
class ClockSeedSource : public ISeedSource
{
public:
    std::uint32_t NextSeed() override { return static_cast<std::uint32_t>(std::time(nullptr)); }
};
