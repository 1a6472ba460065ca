/*
 * Turns the command line into a tournament, plays it and prints one report. Refused arguments end
 * with status 2 before anything is played. The trace and the report share standard output, the
 * trace first, while progress goes to standard error.
 */
#include "SimOptions.h"
#include "SimReport.h"
#include "Tournament.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    const SimOptions::Result parsed = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "tumbler-sim: " << parsed.error << "\n" << SimOptions::kUsage << "\n";
        return 2;
    }
    const SimOptions& o = *parsed.options;
    if (o.bHelp) {
        std::cout << SimOptions::kUsage << "\n";
        return 0;
    }

    // A clock seed is cut to 32 bits; the report is given the seed too, so such a run can be
    // repeated.
    const std::uint32_t seed = o.seed.value_or(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1)));
    const unsigned nThreads = o.nThreads ? o.nThreads : std::max(1u, std::thread::hardware_concurrency());

    // Progress only for a person watching a long run.
    std::function<void(std::uint64_t)> progress;
    const auto start = std::chrono::steady_clock::now();
    // Needs no lock, because Run calls progress from this thread.
    bool bShowed = false;
    if (isatty(STDERR_FILENO)) {
        progress = [&](std::uint64_t done) {
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
                return;
            std::fprintf(stderr, "\r%llu/%llu games", static_cast<unsigned long long>(done),
                         static_cast<unsigned long long>(o.nGames));
            bShowed = true;
        };
    }

    std::ios::sync_with_stdio(false);
    const Tournament tournament(o.seats, seed);
    const SimTotals totals = tournament.Run(o.nGames, nThreads, o.bTrace ? &std::cout : nullptr, progress);
    // Wipes the progress line, if one was drawn, before the report appears.
    if (bShowed)
        std::fprintf(stderr, "\r\033[K");

    const SimReport report(seed, o.seats, totals);
    if (o.bJson)
        report.WriteJson(std::cout);
    else
        report.WriteTable(std::cout);
    return 0;
}
