#include "TurnSolver.h"

#include <benchmark/benchmark.h>

#include <memory>

// The expected-points table from nothing, as the first hint or Expert move pays for it.
static void BM_SolveExpectedPoints(benchmark::State& state)
{
    for (auto _ : state) {
        const CTurnSolver solver;
        benchmark::DoNotOptimize(solver.ExpectedPointsOfTurn());
    }
}
BENCHMARK(BM_SolveExpectedPoints)->Unit(benchmark::kMillisecond);

// One target's chance table built, the roll outcomes already known: each run
// has a solver of its own, made and given its outcomes outside the timing.
static void BM_BuildChanceTable(benchmark::State& state)
{
    const int target = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto solver = std::make_unique<CTurnSolver>();
        benchmark::DoNotOptimize(solver->ExpectedPointsOfTurn());
        state.ResumeTiming();
        benchmark::DoNotOptimize(solver->ChanceToReach(target, 6, 0, 1));
        state.PauseTiming();
        solver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildChanceTable)->Arg(350)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A chance once the table is built: the same target, or a smaller one the
// kept table answers, as a game's later questions are.
static void BM_ChanceFromKeptTable(benchmark::State& state)
{
    CTurnSolver solver;
    const int target = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(solver.ChanceToReach(target, 6, 0, 1));
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.ChanceToReach(target - 50 * (n++ % 2), 6, 0, 1));
}
BENCHMARK(BM_ChanceFromKeptTable)->Arg(2000)->Arg(10000)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
