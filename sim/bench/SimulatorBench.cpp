#include "Tournament.h"
#include "TournamentTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace {

// Computer turns played per second, the games spread over the benchmark's
// threads, each playing on its own table as the simulator's workers do.
void PlayTurns(benchmark::State& state, const std::vector<std::string>& skills)
{
    const Tournament tournament(skills, 2024);
    const std::unique_ptr<TournamentTable> pTable = tournament.NewTable();
    std::uint64_t g = static_cast<std::uint64_t>(state.thread_index()) << 24;
    SimTotals totals;
    for (auto _ : state)
        pTable->Play(g++, totals, nullptr);
    state.SetItemsProcessed(static_cast<std::int64_t>(totals.nTurns));
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(totals.nTurns), benchmark::Counter::kIsRate);
}

// Up to the machine's cores: more threads than that only measure the scheduler.
int Cores()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

static void BM_ComputerTurns(benchmark::State& state)
{
    PlayTurns(state, {"DARING", "NORMAL", "CAUTIOUS"});
}
BENCHMARK(BM_ComputerTurns)->ThreadRange(1, Cores())->UseRealTime();

// The expert's moves come from the turn solver, solved once on first use.
static void BM_ExpertTurns(benchmark::State& state)
{
    PlayTurns(state, {"EXPERT", "EXPERT", "EXPERT"});
}
BENCHMARK(BM_ExpertTurns)->ThreadRange(1, Cores())->UseRealTime();

BENCHMARK_MAIN();
