/*
 * Plays numbered games one after another on the same table. The dice restart from the run's seed
 * and the game number each time, so earlier games leave no mark on the rolls.
 */
#include "TournamentTable.h"

#include "GameRecorder.h"
#include "PlayToEnd.h"

#include <algorithm>

TournamentTable::TournamentTable(const MemoryProfile& seats, std::uint32_t runSeed, const RuleSet& rules)
    : m_runSeed(runSeed), m_nMostTicks(kMostTicksOfAGame * std::max(1, rules.nGoal / RuleSet{}.nGoal)), m_seeds(0),
      m_seats(seats), m_game(m_window.Seams(), m_seeds, m_seats, m_scores)
{
    m_game.SetRules(rules);
}

void TournamentTable::Play(std::uint64_t g, SimTotals& totals, std::string* pTrace)
{
    // Run seed in the high 32 bits, game number in the low: seed 1, game 12 gives 0x10000000C.
    m_seeds.Restart((static_cast<std::uint64_t>(m_runSeed) << 32) | g);
    GameRecorder recorder(m_game, totals, pTrace);
    m_game.SetEvents(&recorder);
    if (pTrace)
        *pTrace += "game " + std::to_string(g) + "\n";

    m_game.OnNewGame();
    PlayToEnd(m_game, m_nMostTicks);
    // The recorder dies with this call, so the game must let go of it on both ways out.
    m_game.SetEvents(nullptr);
    // A game without an end would have no winner to record.
    if (m_game.IsGameInProgress()) {
        m_game.AbandonGame();
        throw GameOutlasted("game " + std::to_string(g) + " still runs after " + std::to_string(m_nMostTicks) +
                            " steps: under these rules these seats may never reach the goal");
    }
    recorder.GameWon();
}
