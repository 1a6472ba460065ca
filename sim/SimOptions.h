#pragma once

#include "RuleSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The simulator's command line.
struct SimOptions
{
    std::vector<std::string> seats{"NORMAL", "NORMAL"};
    std::uint64_t nGames = 1000;
    std::optional<std::uint32_t> seed; // from the clock when not given
    unsigned nThreads = 0;             // 0: one per core
    bool bTrace = false;
    bool bJson = false;
    bool bSolve = false; // the turn solver's figures instead of games
    RuleSet rules;       // a named book's, then each --rule on it
    bool bHelp = false;

    static constexpr std::uint64_t kMaxGames = 1ull << 32; // the game index must fit in 32 bits
    static constexpr unsigned kMaxThreads = 1024;
    static constexpr const char* kUsage =
        "usage: tumbler-sim [--seats SKILL,SKILL,...] [--games N] [--seed S] [--threads T] [--trace] [--json]"
        " [--rules BOOK] [--rule KEY=VALUE]... | tumbler-sim --solve [--rules BOOK] [--rule KEY=VALUE]...";

    struct Result;
    static Result Parse(const std::vector<std::string>& args);
};

struct SimOptions::Result
{
    std::optional<SimOptions> options;
    std::string error; // one line naming the problem when options is empty
};
