/*
 * Forwards game events to the record and turns the two ending events into a call to a handler,
 * made only when the record was still in progress. The record's outcome is the only state
 * consulted, so this class keeps no flag of its own about whether a game is running.
 */
#pragma once

#include "GameRecord.h"

#include <functional>
#include <utility>

// What the game tells the window: the record hears every event first, and once a
// game has ended, won or cut short, the handler finds the record complete.
class CGameListeners : public IGameEvents
{
public:
    // Kept by reference, so the record must outlive this object.
    explicit CGameListeners(CGameRecord& record) : m_record(record) {}

    // Replaces any earlier handler; an empty one turns the call off.
    void SetGameEndedHandler(std::function<void()> handler) { m_onGameEnded = std::move(handler); }

    void GameRules(const RuleSet& rules) override { m_record.GameRules(rules); }
    void GameStarted(const std::vector<Player*>& lineUp) override { m_record.GameStarted(lineUp); }
    void TurnStarted(int row, int nRound) override { m_record.TurnStarted(row, nRound); }
    void DiceRolled(std::span<const int> faces) override { m_record.DiceRolled(faces); }
    void DiceKept(std::span<const int> faces, int nPoints) override { m_record.DiceKept(faces, nPoints); }
    void Rolled(bool bScores) override { m_record.Rolled(bScores); }
    void TurnLeast(int nLeast) override { m_record.TurnLeast(nLeast); }
    void TurnEnded(bool bBank, bool bBanked) override { m_record.TurnEnded(bBank, bBanked); }
    void TurnScored(int row, int nRound, int nPoints, bool bBust) override
    {
        m_record.TurnScored(row, nRound, nPoints, bBust);
    }
    void GameFinished(int nWinnerRow, const std::vector<int>& finalScores) override
    {
        // Must be read before forwarding, which may change the outcome. If the record is not in
        // progress here, the event still reaches it but the handler is not called.
        const bool bWasInProgress = m_record.GetOutcome() == CGameRecord::Outcome::InProgress;
        m_record.GameFinished(nWinnerRow, finalScores);
        if (bWasInProgress)
            Ended();
    }
    void GameAbandoned() override
    {
        const bool bWasInProgress = m_record.GetOutcome() == CGameRecord::Outcome::InProgress;
        m_record.GameAbandoned();
        if (bWasInProgress)
            Ended();
    }

private:
    void Ended()
    {
        // The handler is optional, and calling an empty std::function would throw.
        if (m_onGameEnded)
            m_onGameEnded();
    }

    CGameRecord& m_record;
    std::function<void()> m_onGameEnded;
};
