#pragma once

#include <cstdint>

// Where the generator's seed comes from before every roll.
class ISeedSource
{
public:
    virtual ~ISeedSource() = default;
    virtual std::uint32_t NextSeed() = 0;
};
