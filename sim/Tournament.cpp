#include "Tournament.h"

#include "GameFlow.h"
#include "GameRecorder.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "SplitMixSeeds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr std::uint64_t kChunk = 64;        // games a worker takes at a time
constexpr std::uint64_t kTraceBlock = 4096; // games whose traces are held before writing

// Runs work(first, last) on nThreads threads over [begin, end) in chunks,
// reporting progress from the calling thread until all are done.
template <typename Work>
void RunChunked(std::uint64_t begin, std::uint64_t end, unsigned nThreads, Work work,
                const std::function<void(std::uint64_t)>& progress, std::uint64_t doneBefore)
{
    std::atomic<std::uint64_t> next{begin};
    std::atomic<std::uint64_t> done{0};
    std::atomic<unsigned> running{nThreads};
    auto worker = [&](unsigned index) {
        for (;;) {
            const std::uint64_t first = next.fetch_add(kChunk);
            if (first >= end)
                break;
            const std::uint64_t last = std::min(end, first + kChunk);
            work(index, first, last);
            done += last - first;
        }
        --running;
    };
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < nThreads; ++i)
        threads.emplace_back(worker, i);
    if (!progress) {
        worker(0);
        return;
    }
    std::jthread own(worker, 0u);
    while (running.load() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        progress(doneBefore + done.load());
    }
}

} // namespace

Tournament::Tournament(std::vector<std::string> skills, std::uint32_t seed) : m_seed(seed)
{
    for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const std::string value = i < skills.size() ? SeatString(seat + 1, skills[i])
                                                    : "Seat " + std::to_string(seat + 1) + ";INACTIVE;NORMAL";
        m_seats.WriteProfileString("", PlayerSeats::kValueNames[i], value);
    }
}

std::string Tournament::SeatString(int seat, const std::string& skill)
{
    return "Seat " + std::to_string(seat) + ";COMPUTER;" + skill;
}

void Tournament::PlayGame(std::uint64_t g, SimTotals& totals, std::string* pTrace) const
{
    NullGameWindow window;
    SplitMixSeeds seeds((static_cast<std::uint64_t>(m_seed) << 32) | g);
    NullDataFile scores;
    MemoryProfile seats = m_seats;
    CGameFlow game(window, seeds, seats, scores);
    GameRecorder recorder(game, totals, pTrace);
    game.SetEvents(&recorder);
    if (pTrace)
        *pTrace += "game " + std::to_string(g) + "\n";

    game.OnNewGame();
    while (game.m_bGameInProgress)
        game.OnTimer(CGameFlow::kTimerId);
    recorder.GameWon();
}

SimTotals Tournament::Run(std::uint64_t nGames, unsigned nThreads, std::ostream* pTrace,
                          const std::function<void(std::uint64_t)>& progress) const
{
    nThreads = static_cast<unsigned>(std::max<std::uint64_t>(1, std::min<std::uint64_t>(nThreads, nGames)));
    return pTrace ? RunTracing(nGames, nThreads, *pTrace, progress) : RunCounting(nGames, nThreads, progress);
}

SimTotals Tournament::RunCounting(std::uint64_t nGames, unsigned nThreads,
                                  const std::function<void(std::uint64_t)>& progress) const
{
    std::vector<SimTotals> perThread(nThreads);
    RunChunked(
        0, nGames, nThreads,
        [&](unsigned index, std::uint64_t first, std::uint64_t last) {
            for (std::uint64_t g = first; g < last; ++g)
                PlayGame(g, perThread[index], nullptr);
        },
        progress, 0);
    SimTotals totals;
    for (const SimTotals& t : perThread)
        totals.Add(t);
    return totals;
}

SimTotals Tournament::RunTracing(std::uint64_t nGames, unsigned nThreads, std::ostream& trace,
                                 const std::function<void(std::uint64_t)>& progress) const
{
    std::vector<SimTotals> perThread(nThreads);
    std::vector<std::string> traces;
    for (std::uint64_t begin = 0; begin < nGames; begin += kTraceBlock) {
        const std::uint64_t end = std::min(nGames, begin + kTraceBlock);
        traces.assign(end - begin, std::string());
        RunChunked(
            begin, end, nThreads,
            [&](unsigned index, std::uint64_t first, std::uint64_t last) {
                for (std::uint64_t g = first; g < last; ++g)
                    PlayGame(g, perThread[index], &traces[g - begin]);
            },
            progress, begin);
        for (const std::string& t : traces)
            trace << t;
    }
    SimTotals totals;
    for (const SimTotals& t : perThread)
        totals.Add(t);
    return totals;
}
