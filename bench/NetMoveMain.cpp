// A move's time from one copy's seat to another copy's display across the
// loopback: a seated copy makes its move (where a player's click makes it),
// the host checks and plays it and sends it on, and a watching copy applies
// it and tells its display, the moment the window would start to draw it.
//
//   bench_net_move [--games N] [--seed S] [--seconds LIMIT] [--sim PATH]
//
// The host is tumbler-sim --host on 127.0.0.1 (a Normal computer and the
// network seat), a process of its own; the seated copy (a Normal computer
// makes its moves) and the watching copy are CGameGuests over CGameCopies,
// as the game joins with, each on a thread and event loop of its own in this
// process, so that one clock stamps both ends. Prints the median, the 90th
// and 99th percentiles, the slowest and the mean of the seat's moves in
// milliseconds. Exits 1 if a copy did not follow every game or a move never
// reached the watcher's display.

#include "ComputerPlayer.h"
#include "CopyResults.h"
#include "GuestThreads.h"
#include "HostProcess.h"
#include "NetBenchSupport.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <numeric>

using namespace NetBenchSupport;

namespace {

struct Options
{
    int games = 60;
    int seed = 1;
    int seconds = 60;
    QString sim = QStringLiteral(TUMBLER_SIM_PATH);
};

bool ParseOptions(const QStringList& args, Options& o)
{
    const bool bRead = NetBenchSupport::ReadOptions(
        args, {{"--games", &o.games}, {"--seed", &o.seed, 0}, {"--seconds", &o.seconds}}, o.sim);
    if (!bRead)
        std::fprintf(stderr, "usage: bench_net_move [--games N] [--seed S] [--seconds LIMIT] [--sim PATH]\n");
    return bRead;
}

// A move by its game and the moves its game applied before it.
using MoveKey = std::pair<std::uint32_t, int>;

// The seat's player: a Normal computer, its move stamped as it is made.
class CStampedPlayer : public ISeatController
{
public:
    std::optional<TurnMove> MoveFor(const CGame& game) const override
    {
        const std::optional<TurnMove> move = m_computer.MoveFor(game);
        if (move)
            made[{pGuest->Copy()->GamesStarted(), pGuest->Copy()->MovesApplied()}] = NowNs();
        return move;
    }

    const CGameGuest* pGuest = nullptr;
    mutable std::map<MoveKey, std::int64_t> made;

private:
    const CComputerPlayer m_computer{MakeComputerStrategy(Skill::Normal)};
};

// The watcher's display: stamps the first change it is told of after each move its copy applies.
class CStampingDisplay : public IGameDisplay
{
public:
    void ShowDice(const DiceChange&, const DiceState&) override
    {
        const CGameCopy* pCopy = pGuest->Copy();
        const MoveKey key{pCopy->GamesStarted(), pCopy->MovesApplied() - 1};
        if (key.second >= 0 && !shown.count(key))
            shown[key] = NowNs();
    }
    void ShowRoll(const RollSpin&) override {}
    void ShowFields(int, int, const GameCommentary&, int) override {}
    void ShowPlayers(const PlayersView&) override {}

    const CGameGuest* pGuest = nullptr;
    std::map<MoveKey, std::int64_t> shown;
};

void Report(const CStampedPlayer& player, const CStampingDisplay& display, int games)
{
    std::vector<double> ms;
    for (const auto& [key, made] : player.made)
        if (const auto it = display.shown.find(key); it != display.shown.end())
            ms.push_back(static_cast<double>(it->second - made) / 1e6);
    std::sort(ms.begin(), ms.end());
    const double mean = ms.empty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::printf("cpu %s\n", qPrintable(CpuModel()));
    std::printf("%zu moves of the seat in %d games, %zu shown on the watcher's display\n", player.made.size(), games,
                ms.size());
    std::printf("move_ms median %.3f p90 %.3f p99 %.3f max %.3f mean %.3f\n", Percentile(ms, 0.5), Percentile(ms, 0.9),
                Percentile(ms, 0.99), ms.empty() ? 0 : ms.back(), mean);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!ParseOptions(app.arguments(), o))
        return 2;
    CHostProcess host(o.sim, {"--host", "0", "--seats", "NETWORK,NORMAL", "--games", QString::number(o.games), "--seed",
                              QString::number(o.seed), "--wait", "1"});
    if (!host.Start(10000)) {
        std::fprintf(stderr, "bench_net_move: the host gave no invitation\n%s", host.Log().constData());
        return 2;
    }
    const CInvitationLink link = *host.Link();
    CGuestThreads threads(2);
    std::atomic<int> nEnded = 0;
    std::atomic<bool> bWatching = false;
    CStampedPlayer player;
    CStampingDisplay display;
    CCopyResults playerResults;
    CCopyResults watcherResults;
    // The watcher first, so that it follows every game from its start.
    threads.RunOn(1, [&] {
        auto* pGuest = new CGameGuest(link, nullptr, "Watcher", threads.Context(1));
        display.pGuest = pGuest;
        pGuest->SetDisplay(&display);
        pGuest->onLog = [&bWatching](const std::string&) { bWatching = true; };
        watcherResults.Follow(*pGuest, nEnded);
        pGuest->Join();
    });
    const int ms = o.seconds * 1000;
    bool bDone = WaitFor([&] { return bWatching || nEnded > 0; }, ms);
    threads.RunOn(0, [&] {
        auto* pGuest = new CGameGuest(link, &player, "Player", threads.Context(0));
        player.pGuest = pGuest;
        playerResults.Follow(*pGuest, nEnded);
        pGuest->Join();
    });
    bDone = bDone && WaitFor([&] { return nEnded == 2 && host.HasFinished(); }, ms);
    threads.Stop();
    if (!bDone || !playerResults.Finished() || !watcherResults.Finished()) {
        std::fprintf(stderr, "bench_net_move: the run did not end within %d s as it should: player %s, watcher %s\n%s",
                     o.seconds, qPrintable(playerResults.Reason()), qPrintable(watcherResults.Reason()),
                     host.Log().constData());
        return 1;
    }
    Report(player, display, o.games);
    const bool bAllShown = std::all_of(player.made.begin(), player.made.end(),
                                       [&](const auto& entry) { return display.shown.count(entry.first) > 0; });
    return bAllShown && !player.made.empty() ? 0 : 1;
}
