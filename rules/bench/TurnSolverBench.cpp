#include "TurnSolver.h"

#include <benchmark/benchmark.h>

// The expected-points table from nothing, as the first hint or Expert move pays for it.
static void BM_SolveExpectedPoints(benchmark::State& state)
{
    for (auto _ : state) {
        const CTurnSolver solver;
        benchmark::DoNotOptimize(solver.ExpectedPointsOfTurn());
    }
}
BENCHMARK(BM_SolveExpectedPoints)->Unit(benchmark::kMillisecond);

// One target's chance table, the roll outcomes already known: the target and
// the next one up in turn, so that neither is answered from the kept table.
static void BM_ChanceToReach(benchmark::State& state)
{
    CTurnSolver solver;
    const int target = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(solver.ChanceToReach(target, 6, 0, 1));
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.ChanceToReach(target + 50 * (n++ % 2), 6, 0, 1));
}
BENCHMARK(BM_ChanceToReach)->Arg(350)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
