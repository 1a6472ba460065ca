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
    // A run hosted for players at other computers: the port to listen on (0
    // any free one), the address the invitation names.
    std::optional<std::uint16_t> hostPort;
    std::string strAddress = "127.0.0.1";
    // A host's wait for a dropped seat; a guest's for the host's start.
    std::optional<unsigned> waitSeconds;
    // A network seat played here as a computer of this skill, by the invitation link.
    std::string strJoinLink;
    std::string strJoinSkill = "NORMAL";

    static constexpr std::uint64_t kMaxGames = 1ull << 32; // the game index must fit in 32 bits
    static constexpr unsigned kMaxThreads = 1024;
    static constexpr unsigned kMostWaitSeconds = 3600;
    static constexpr unsigned kSeatWaitSeconds = 60;
    // As long as a joined window waits for its host to press Start.
    static constexpr unsigned kStartWaitSeconds = 15 * 60;
    static constexpr std::size_t kLongestArgument = 256;
    static constexpr const char* kNetworkSeat = "NETWORK";
    static constexpr const char* kUsage =
        "usage: tumbler-sim [--seats SKILL,SKILL,...] [--games N] [--seed S] [--threads T] [--trace] [--json]"
        " [--rules BOOK] [--rule KEY=VALUE]...\n"
        "       tumbler-sim --host PORT [--address ADDRESS] [--wait SECONDS] --seats SKILL|NETWORK,... [--games N]"
        " [--seed S] [--trace] [--json]\n"
        "       tumbler-sim --join LINK [--skill SKILL] [--wait SECONDS]\n"
        "       tumbler-sim --solve [--rules BOOK] [--rule KEY=VALUE]...";

    bool IsHost() const { return hostPort.has_value(); }
    bool IsGuest() const { return !strJoinLink.empty(); }
    unsigned SeatWaitSeconds() const { return waitSeconds.value_or(kSeatWaitSeconds); }
    unsigned StartWaitSeconds() const { return waitSeconds.value_or(kStartWaitSeconds); }

    struct Result;
    static Result Parse(const std::vector<std::string>& args);

private:
    static std::string ParseNetworkOption(SimOptions& o, const std::string& name, const std::string& value);
    static std::string CheckNetworkRun(const SimOptions& o, const std::vector<std::string>& args);
};

struct SimOptions::Result
{
    std::optional<SimOptions> options;
    std::string error; // one line naming the problem when options is empty
};
