#pragma once

#include <cstdint>

struct SimOptions;

// tumbler-sim's runs across the network, each on an event loop of its own.
namespace NetworkRuns {

// Hosts the run: the invitation alone on standard error's first line, then
// the games once every NETWORK seat is taken, reported as a local run is.
int Host(const SimOptions& o, std::uint32_t seed, int argc, char** argv);
// Plays one network seat of the host's games as a computer of o's skill:
// 0 once the host has played every game, 1 with the host lost or a stream
// this copy cannot follow, 3 when the host refuses it.
int Join(const SimOptions& o, int argc, char** argv);

} // namespace NetworkRuns
