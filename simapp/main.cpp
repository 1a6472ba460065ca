/*
 * Reads the options and takes one of four ways: help or the solver's report, joining a host,
 * hosting, or a tournament on local threads. Outside the networked runs, results pass through one
 * FdStreamBuf, whose recorded error decides the exit status at the end. A local run returns 0 when
 * its output was delivered, 1 when it was not, 2 for bad options and 3 when a game outlasts its
 * limit.
 */
#include "FdStreamBuf.h"
#include "NetworkModule.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "SolverReport.h"
#include "Tournament.h"
#include "TournamentTable.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <ostream>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// The error a write to fd is bound to meet, before any is tried: EBADF for a
// closed descriptor, EPIPE for a pipe or socket whose reader has gone; else 0.
int OutputGone(int fd)
{
    // No events are asked for, because poll reports POLLERR, POLLHUP and POLLNVAL regardless; the
    // zero timeout makes this a glance that never waits.
    pollfd state{fd, 0, 0};
    if (::poll(&state, 1, 0) != 1)
        return 0;
    if (state.revents & POLLNVAL)
        return EBADF;
    return state.revents & (POLLERR | POLLHUP) ? EPIPE : 0;
}

int OutputFailed(int error)
{
    std::fprintf(stderr, "tumbler-sim: cannot write the output: %s\n", std::strerror(error));
    return 1;
}

// Called every tenth of a second during the run: stops it once its output can
// no longer be delivered, and shows the games played to a person watching.
std::function<void(std::uint64_t)> Watcher(FdStreamBuf& out, std::stop_source& stop, std::uint64_t nGames,
                                           bool& bShowed)
{
    // The returned function keeps references to the buffer, the stop source and the flag, so all
    // three must outlive the run; main holds them as locals around it.
    const auto start = std::chrono::steady_clock::now();
    const bool bTerminal = isatty(STDERR_FILENO);
    return [&out, &stop, nGames, &bShowed, start, bTerminal](std::uint64_t done) {
        if (const int error = OutputGone(STDOUT_FILENO)) {
            // Records the error in the buffer, where main finds it after the run and so skips the
            // report.
            out.Fail(error);
            stop.request_stop();
        }
        if (!bTerminal || std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
            return;
        // The carriage return rewrites the same line each time; bShowed tells main that there is a
        // line to erase.
        std::fprintf(stderr, "\r%llu/%llu games", static_cast<unsigned long long>(done),
                     static_cast<unsigned long long>(nGames));
        bShowed = true;
    };
}

} // namespace

int main(int argc, char** argv)
{
    const SimOptions::Result parsed = SimOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "tumbler-sim: %s\n%s\n", parsed.error.c_str(), SimOptions::kUsage);
        return 2;
    }
    const SimOptions& o = *parsed.options;
    FdStreamBuf outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    if (o.bHelp || o.bSolve) {
        if (o.bHelp)
            out << SimOptions::kUsage << "\n";
        else
            SolverReport::Write(out, o.rules);
        return outBuffer.Close() ? 0 : OutputFailed(outBuffer.Error());
    }
    CNetworkModule network;
    if (o.IsHost() || o.IsGuest()) {
        if (std::string problem; !network.Load(problem)) {
            std::fprintf(stderr, "tumbler-sim: cannot load the network module: %s\n", problem.c_str());
            return 2;
        }
    }
    // A guest leaves before the check of standard output, since it writes no results there.
    if (o.IsGuest())
        return network.Join(o, argc, argv);
    // Nobody to read the results: play no game at all.
    if (const int error = OutputGone(STDOUT_FILENO))
        return OutputFailed(error);

    // Without a given seed the clock's microseconds are cut to their low 32 bits, which come round
    // again after about 71.6 minutes.
    const std::uint32_t seed = o.seed.value_or(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1)));
    if (o.IsHost())
        return network.Host(o, seed, argc, argv);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    const unsigned nThreads = o.nThreads ? o.nThreads : std::max(1u, std::thread::hardware_concurrency());

    std::stop_source stop;
    bool bShowed = false;
    const Tournament tournament(o.seats, seed, o.rules);
    SimTotals totals;
    try {
        totals = tournament.Run(o.nGames, nThreads, o.bTrace ? &out : nullptr,
                                Watcher(outBuffer, stop, o.nGames, bShowed), stop.get_token());
    } catch (const GameOutlasted& outlasted) {
        if (bShowed)
            std::fprintf(stderr, "\r\033[K");
        outBuffer.Close();
        std::fprintf(stderr, "tumbler-sim: %s\n", outlasted.what());
        return 3;
    }
    if (bShowed)
        std::fprintf(stderr, "\r\033[K");

    if (outBuffer.Error() == 0) {
        const SimReport report(seed, o.seats, totals, o.rules);
        if (o.bJson)
            report.WriteJson(out);
        else
            report.WriteTable(out);
    }
    return outBuffer.Close() ? 0 : OutputFailed(outBuffer.Error());
}
