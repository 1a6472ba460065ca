#pragma once

#include "GameGuest.h"
#include "GameRecorder.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// What one joined copy made of the host's games: the simulator's totals of
// them, each game's final scores, the moves it applied and how it ended.
// Filled on the copy's thread; read once the copy has ended.
class CCopyResults
{
public:
    // Hears the guest from now on; done is raised as the guest ends.
    void Follow(CGameGuest& guest, std::atomic<int>& done);

    const SimTotals& Totals() const { return m_totals; }
    // A line per game: "scores" and each row's final score, as a host's trace ends a game.
    const std::vector<std::string>& FinalScores() const { return m_finalScores; }
    std::uint64_t Moves() const { return m_nMoves; }
    bool Finished() const { return m_outcome == CGameGuest::Outcome::Finished; }
    const QString& Reason() const { return m_strReason; }

private:
    void Start(CGameCopy& copy);
    // A game's end is seen at the next one's start, or as the guest ends.
    void End();

    SimTotals m_totals;
    std::vector<std::string> m_finalScores;
    std::uint64_t m_nMoves = 0;
    std::unique_ptr<GameRecorder> m_pRecorder;
    CGameCopy* m_pCopy = nullptr;
    CGameGuest::Outcome m_outcome = CGameGuest::Outcome::Failed;
    QString m_strReason = QStringLiteral("never ended");
};
