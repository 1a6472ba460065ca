/*
 * Attaches a new recorder to each game a guest starts, and settles that game before the next or at
 * the guest's end.
 */
#include "CopyResults.h"

void CCopyResults::Follow(CGameGuest& guest, std::atomic<int>& done)
{
    guest.onGameStart = [this](CGameCopy& copy, std::uint32_t) { Start(copy); };
    QObject::connect(&guest, &CGameGuest::ended, [this, &done](CGameGuest::Outcome outcome, const QString& reason) {
        End();
        m_outcome = outcome;
        m_strReason = reason;
        // Raised last, so a thread that reads the new count with acquire also sees the results
        // written before it.
        done.fetch_add(1, std::memory_order_release);
    });
}

void CCopyResults::Start(CGameCopy& copy)
{
    // Settles the previous game while m_pCopy still points to its copy.
    End();
    m_pCopy = &copy;
    m_pRecorder = std::make_unique<GameRecorder>(copy.Game(), m_totals, nullptr);
    copy.Game().SetEvents(m_pRecorder.get());
}

void CCopyResults::End()
{
    if (!m_pRecorder)
        return;
    CGame& game = m_pCopy->Game();
    game.SetEvents(nullptr);
    // An unfinished game adds no score line, but its moves still count below.
    if (!game.IsGameInProgress()) {
        m_pRecorder->GameWon();
        std::string line = "scores";
        for (const Player* pRow : game.Rows())
            line += " " + std::to_string(pRow->m_nScore);
        m_finalScores.push_back(line);
    }
    m_nMoves += m_pCopy->MovesApplied();
    m_pRecorder.reset();
}
