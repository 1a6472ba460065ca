#pragma once

#include <cstdint>
#include <string>

struct SimOptions;

// The simulator's runs across the network, in a module of their own that is
// loaded only for --host and --join: a local run starts without Qt or TLS, and
// plays its games in a program that holds nothing else.
class CNetworkModule
{
public:
    static constexpr const char* kFileName = "tumbler-sim-network.so";

    // Beside the program (the build tree), else in the games' library folder
    // as installed; never by a search path. The reason in words when it fails.
    bool Load(std::string& problem);

    int Host(const SimOptions& o, std::uint32_t seed, int argc, char** argv) const;
    int Join(const SimOptions& o, int argc, char** argv) const;

private:
    using HostRun = int (*)(const SimOptions*, std::uint32_t, int, char**);
    using JoinRun = int (*)(const SimOptions*, int, char**);

    HostRun m_pHost = nullptr;
    JoinRun m_pJoin = nullptr;
};
