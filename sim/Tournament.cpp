/*
 * Plays numbered games between computer seats over several threads and sums their counts. Run()
 * settles the thread count and picks counting or tracing; both hand out chunks of game numbers
 * through RunChunked(), where each worker keeps to its own table and its own totals. These are
 * added up only after the workers have ended. Tracing also goes block by block, writing one
 * block's lines in game order before the next begins. A stop request or an exception keeps workers
 * from taking more chunks.
 */
#include "Tournament.h"

#include "TournamentTable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr std::uint64_t kChunk = 64;        // games a worker takes at a time
constexpr std::uint64_t kTraceBlock = 4096; // games whose traces are held before writing

// The chunks on the threads, until all are taken, or the run stops or fails.
template <typename Work>
void RunChunks(std::uint64_t begin, std::uint64_t end, unsigned nThreads, Work work,
               const std::function<void(std::uint64_t)>& progress, std::uint64_t doneBefore,
               const std::stop_token& stop, const std::atomic<bool>& failed)
{
    std::atomic<std::uint64_t> next{begin};
    std::atomic<std::uint64_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    // Guarded by mutex. It counts worker 0 as well, which is the calling thread itself when there
    // is no progress to report, and otherwise a thread of its own while the caller waits and
    // reports.
    unsigned nRunning = nThreads;
    auto worker = [&](unsigned index) {
        while (!stop.stop_requested() && !failed) {
            // The atomic add gives each chunk to one worker alone. For 1000 games the sixteenth
            // chunk starts at 960 and is cut to 40 games; later takers get a number past the end
            // and leave.
            const std::uint64_t first = next.fetch_add(kChunk);
            if (first >= end)
                break;
            const std::uint64_t last = std::min(end, first + kChunk);
            work(index, first, last);
            done += last - first;
        }
        // Under the lock, so the last worker cannot end between the waiting thread's test and its
        // sleep, which would put off the wake-up until the next tick.
        const std::lock_guard lock(mutex);
        if (--nRunning == 0)
            finished.notify_all();
    };
    // Declared after the state above, so the threads are joined before anything they refer to is
    // destroyed.
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < nThreads; ++i)
        threads.emplace_back(worker, i);
    if (!progress) {
        worker(0);
        return;
    }
    std::jthread own(worker, 0u);
    // Woken at once when the last worker ends, so a short run waits for no tick.
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return nRunning == 0; })) {
        // Released while reporting, so a slow progress call does not hold up workers that are
        // ending.
        lock.unlock();
        progress(doneBefore + done.load());
        lock.lock();
    }
}

// Runs work(first, last) on nThreads threads over [begin, end) in chunks,
// reporting progress from the calling thread until all are done. A stop
// request keeps every worker from taking another chunk, and so does a chunk
// that fails: the first failure is thrown again once every worker has ended.
template <typename Work>
void RunChunked(std::uint64_t begin, std::uint64_t end, unsigned nThreads, Work work,
                const std::function<void(std::uint64_t)>& progress, std::uint64_t doneBefore,
                const std::stop_token& stop)
{
    std::exception_ptr pFailure;
    {
        std::atomic<bool> failed{false};
        auto guarded = [&](unsigned index, std::uint64_t first, std::uint64_t last) {
            try {
                work(index, first, last);
            } catch (...) {
                // exchange() lets just one worker see false, so pFailure has a single writer; it
                // is read only after RunChunks() has joined them.
                if (!failed.exchange(true))
                    pFailure = std::current_exception();
            }
        };
        RunChunks(begin, end, nThreads, guarded, progress, doneBefore, stop, failed);
    }
    if (pFailure)
        std::rethrow_exception(pFailure);
}

} // namespace

Tournament::Tournament(std::vector<std::string> skills, std::uint32_t seed, const RuleSet& rules)
    : m_seed(seed), m_rules(rules)
{
    // Every seat gets a value: the skills DARING and EXPERT give "Seat 1;COMPUTER;DARING" and
    // "Seat 2;COMPUTER;EXPERT", then "Seat 3;INACTIVE;NORMAL" and so on. Skills beyond the last
    // seat are dropped.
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
    NewTable()->Play(g, totals, pTrace);
}

std::unique_ptr<TournamentTable> Tournament::NewTable() const
{
    return std::make_unique<TournamentTable>(m_seats, m_seed, m_rules);
}

// Builds a worker's table at its first chunk, on that worker's thread, and keeps it for later
// ones; a worker that gets no chunk builds none.
void Tournament::TableOf(std::unique_ptr<TournamentTable>& pTable) const
{
    if (!pTable)
        pTable = NewTable();
}

SimTotals Tournament::Run(std::uint64_t nGames, unsigned nThreads, std::ostream* pTrace,
                          const std::function<void(std::uint64_t)>& progress, std::stop_token stop) const
{
    // Three games on eight threads run on three; zero threads or zero games still leave one.
    nThreads = static_cast<unsigned>(std::max<std::uint64_t>(1, std::min<std::uint64_t>(nThreads, nGames)));
    return pTrace ? RunTracing(nGames, nThreads, *pTrace, progress, stop)
                  : RunCounting(nGames, nThreads, progress, stop);
}

SimTotals Tournament::RunCounting(std::uint64_t nGames, unsigned nThreads,
                                  const std::function<void(std::uint64_t)>& progress, const std::stop_token& stop) const
{
    std::vector<SimTotals> perThread(nThreads);
    std::vector<std::unique_ptr<TournamentTable>> tables(nThreads);
    RunChunked(
        0, nGames, nThreads,
        [&](unsigned index, std::uint64_t first, std::uint64_t last) {
            TableOf(tables[index]);
            for (std::uint64_t g = first; g < last; ++g)
                tables[index]->Play(g, perThread[index], nullptr);
        },
        progress, 0, stop);
    SimTotals totals;
    for (const SimTotals& t : perThread)
        totals.Add(t);
    return totals;
}

SimTotals Tournament::RunTracing(std::uint64_t nGames, unsigned nThreads, std::ostream& trace,
                                 const std::function<void(std::uint64_t)>& progress, const std::stop_token& stop) const
{
    std::vector<SimTotals> perThread(nThreads);
    std::vector<std::unique_ptr<TournamentTable>> tables(nThreads);
    std::vector<std::string> traces;
    for (std::uint64_t begin = 0; begin < nGames; begin += kTraceBlock) {
        const std::uint64_t end = std::min(nGames, begin + kTraceBlock);
        // One string for each game, so workers write without a lock and finishing order does not
        // matter: in the block from 4096, game 4100 fills traces[4].
        traces.assign(end - begin, std::string());
        RunChunked(
            begin, end, nThreads,
            [&](unsigned index, std::uint64_t first, std::uint64_t last) {
                TableOf(tables[index]);
                for (std::uint64_t g = first; g < last; ++g)
                    tables[index]->Play(g, perThread[index], &traces[g - begin]);
            },
            progress, begin, stop);
        // A stopped block may have gaps, so none of its lines are written, though the games it
        // played still count in the totals.
        if (stop.stop_requested())
            break;
        for (const std::string& t : traces)
            trace << t;
        // Sent block by block, so a failed output ends the run before the next.
        if (!trace.flush())
            break;
    }
    SimTotals totals;
    for (const SimTotals& t : perThread)
        totals.Add(t);
    return totals;
}
