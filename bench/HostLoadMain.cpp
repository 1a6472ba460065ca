// What a host holds: six network seats, each played by a computer at another
// copy, and a crowd of watching copies, through a run of games at full speed
// on the loopback. Prints the host's CPU time per game and per move, its
// share of one core while the games were played and its peak memory, and
// whether every copy kept up: none dropped, each with the host's final
// scores for every game and the host's totals for the run.
//
//   bench_host_load [--games N] [--watchers W] [--threads T] [--seed S] [--seconds LIMIT] [--sim PATH]
//
// The host is tumbler-sim --host on 127.0.0.1, a process of its own, and its
// costs are the kernel's count for it (getrusage of the bench's one child).
// The copies are CGameGuests over CGameCopies, as the game joins with, spread
// over T threads of this process, each with its own event loop. Exits 1 if a
// copy fell behind, was dropped or played other games than the host.

#include "ComputerPlayer.h"
#include "CopyResults.h"
#include "GuestThreads.h"
#include "HostProcess.h"
#include "NetBenchSupport.h"
#include "PlayerSeats.h"
#include "SimReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <sstream>
#include <utility>

using namespace NetBenchSupport;

namespace {

struct Options
{
    int games = 20;
    int watchers = 50;
    int threads = 8;
    int seed = 1;
    int seconds = 60;
    QString sim = QStringLiteral(TUMBLER_SIM_PATH);
};

bool ParseOptions(const QStringList& args, Options& o)
{
    const bool bRead = NetBenchSupport::ReadOptions(args,
                                                    {{"--games", &o.games},
                                                     {"--watchers", &o.watchers, 0},
                                                     {"--threads", &o.threads},
                                                     {"--seed", &o.seed, 0},
                                                     {"--seconds", &o.seconds}},
                                                    o.sim);
    if (!bRead)
        std::fprintf(stderr, "usage: bench_host_load [--games N] [--watchers W] [--threads T] [--seed S] "
                             "[--seconds LIMIT] [--sim PATH]\n");
    return bRead;
}

// The host's report: each game's "winner ... scores ..." line of its trace,
// from "scores" on, and the run's JSON summary, its last line.
struct HostReport
{
    explicit HostReport(const QByteArray& output)
    {
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("winner "))
                finalScores.push_back(line.mid(line.indexOf("scores")).toStdString());
            else if (line.startsWith('{'))
                json = line.toStdString();
        }
    }
    std::vector<std::string> finalScores;
    std::string json;
};

std::string JsonOf(const CCopyResults& copy, int seed)
{
    std::ostringstream out;
    SimReport(static_cast<std::uint32_t>(seed), std::vector<std::string>(PlayerSeats::kSeatCount, "NETWORK"),
              copy.Totals())
        .WriteJson(out);
    std::string json = out.str();
    while (!json.empty() && json.back() == '\n')
        json.pop_back();
    return json;
}

// The copies that did not end with the host's games, scores and totals.
int CopiesBehind(const std::vector<std::unique_ptr<CCopyResults>>& copies, const HostReport& host, int seed)
{
    int nBehind = 0;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const CCopyResults& copy = *copies[i];
        if (copy.Finished() && copy.FinalScores() == host.finalScores && JsonOf(copy, seed) == host.json)
            continue;
        ++nBehind;
        std::fprintf(stderr, "bench_host_load: copy %zu: %s, %zu games\n", i + 1, qPrintable(copy.Reason()),
                     copy.FinalScores().size());
    }
    return nBehind;
}

void Report(const Options& o, const CHostProcess::Cost& cost, double gamesSeconds, std::uint64_t nMoves, int nBehind)
{
    const double gamesCpu = cost.cpuSeconds - cost.cpuAtStartSeconds;
    std::printf("cpu %s\n", qPrintable(CpuModel()));
    std::printf("host: 6 network seats, %d watchers, %d games, %llu moves in %.2f s\n", o.watchers, o.games,
                static_cast<unsigned long long>(nMoves), gamesSeconds);
    std::printf("host_cpu total %.2f s, before the games %.2f s, per game %.2f ms, per move %.1f us, "
                "%.0f %% of one core while playing\n",
                cost.cpuSeconds, cost.cpuAtStartSeconds, 1e3 * gamesCpu / o.games,
                1e6 * gamesCpu / static_cast<double>(std::max<std::uint64_t>(nMoves, 1)),
                100.0 * gamesCpu / std::max(gamesSeconds, 1e-3));
    std::printf("host_peak_rss %.1f MiB\n", static_cast<double>(cost.nPeakRssKiB) / 1024.0);
    std::printf("copies kept up %d of %d (every game's final scores and the run's totals as the host's)\n",
                o.watchers + PlayerSeats::kSeatCount - nBehind, o.watchers + PlayerSeats::kSeatCount);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!ParseOptions(app.arguments(), o))
        return 2;
    CHostProcess host(o.sim, {"--host", "0", "--seats", "NETWORK,NETWORK,NETWORK,NETWORK,NETWORK,NETWORK", "--games",
                              QString::number(o.games), "--seed", QString::number(o.seed), "--trace", "--json",
                              "--wait", "1"});
    QElapsedTimer sinceGamesBegan;
    host.onGamesBegin = [&sinceGamesBegan] { sinceGamesBegan.start(); };
    if (!host.Start(10000)) {
        std::fprintf(stderr, "bench_host_load: the host gave no invitation\n%s", host.Log().constData());
        return 2;
    }
    const CInvitationLink link = *host.Link();
    CGuestThreads threads(o.threads);
    const CComputerPlayer bot(MakeComputerStrategy(Skill::Normal));
    const int nCopies = o.watchers + PlayerSeats::kSeatCount;
    std::vector<std::unique_ptr<CCopyResults>> copies;
    std::atomic<int> nEnded = 0;
    std::atomic<int> nWelcomed = 0;
    for (int i = 0; i < nCopies; ++i) {
        // The watchers first, each welcomed before the games begin, so that all follow every game.
        const bool bWatcher = i < o.watchers;
        if (i == o.watchers && !WaitFor([&] { return nWelcomed + nEnded == o.watchers; }, 20000))
            break;
        copies.push_back(std::make_unique<CCopyResults>());
        CCopyResults* pResults = copies.back().get();
        const int t = i % threads.Count();
        threads.RunOn(t, [&, t, bWatcher, pResults] {
            auto* pGuest = new CGameGuest(link, bWatcher ? nullptr : &bot, bWatcher ? "Watcher" : "Computer (NORMAL)",
                                          threads.Context(t));
            pGuest->onLog = [&nWelcomed, bFirst = true](const std::string&) mutable {
                if (std::exchange(bFirst, false))
                    ++nWelcomed;
            };
            pResults->Follow(*pGuest, nEnded);
            pGuest->Join();
        });
    }
    const int nJoined = static_cast<int>(copies.size());
    const bool bDone = WaitFor([&] { return nEnded == nJoined && host.HasFinished(); }, o.seconds * 1000);
    const double gamesSeconds =
        sinceGamesBegan.isValid() ? static_cast<double>(sinceGamesBegan.nsecsElapsed()) / 1e9 : 0;
    threads.Stop();
    if (!bDone || nJoined < nCopies) {
        std::fprintf(stderr, "bench_host_load: the run did not end within %d s as it should\n%s", o.seconds,
                     host.Log().constData());
        return 1;
    }
    const HostReport report(host.Output());
    const int nBehind = CopiesBehind(copies, report, o.seed);
    Report(o, host.RunCost(), gamesSeconds, copies.front()->Moves(), nBehind);
    return nBehind == 0 && static_cast<int>(report.finalScores.size()) == o.games ? 0 : 1;
}
