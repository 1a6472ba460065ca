#include "Tournament.h"

#include <benchmark/benchmark.h>

#include <thread>

// Computer turns played per second, the games spread over the benchmark's threads.
static void BM_ComputerTurns(benchmark::State& state)
{
    const Tournament tournament({"DARING", "NORMAL", "CAUTIOUS"}, 2024);
    std::uint64_t g = static_cast<std::uint64_t>(state.thread_index()) << 24;
    SimTotals totals;
    for (auto _ : state)
        tournament.PlayGame(g++, totals, nullptr);
    state.SetItemsProcessed(static_cast<std::int64_t>(totals.nTurns));
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(totals.nTurns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputerTurns)->ThreadRange(1, 16)->UseRealTime();

BENCHMARK_MAIN();
