#include "ExpertStrategy.h"

#include "DiceRules.h"
#include "Game.h"
#include "TurnSolver.h"

#include <algorithm>
#include <array>

const CTurnSolver& CExpertStrategy::Solver()
{
    static const CTurnSolver solver;
    return solver;
}

CTurnSolver& CExpertStrategy::TargetSolver()
{
    thread_local CTurnSolver solver;
    return solver;
}

int CExpertStrategy::WinningTarget(const CGame& game)
{
    const Player* pSelf = game.CurrentPlayer();
    const std::vector<Player*>& rows = game.Rows();
    if (pSelf == nullptr || rows.empty() || rows.back() != pSelf)
        return 0;
    int nBestOther = 0;
    for (const Player* p : rows)
        if (p != pSelf)
            nBestOther = std::max(nBestOther, p->m_nScore);
    // Already in the lead, the player wins whatever the turn brings.
    if (nBestOther < CGame::kWinningScore || pSelf->m_nScore > nBestOther)
        return 0;
    return std::max(CGame::kMinimumBank, nBestOther + CDiceRules::kPointStep - pSelf->m_nScore);
}

CExpertStrategy::Advice CExpertStrategy::Advise(const CGame& game)
{
    std::array<int, CGame::kDice> values{};
    std::array<int, CGame::kDice> slots{};
    std::size_t n = 0;
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CGame::DieSlot& d = game.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay) {
            values[n] = d.value;
            slots[n++] = slot;
        }
    }
    const std::span<const int> dice(values.data(), n);
    const int nTarget = WinningTarget(game);
    Advice advice;
    advice.bForWin = nTarget > 0;
    advice.play = advice.bForWin ? TargetSolver().BestPlayToReach(nTarget, dice, game.TurnScore(), game.RollCount())
                                 : Solver().BestPlay(dice, game.TurnScore(), game.RollCount());
    for (std::size_t i = 0; i < n; ++i)
        if ((advice.play.nSetAsideMask >> i) & 1u)
            advice.nSetAsideSlots |= 1u << slots[i];
    return advice;
}

std::optional<ComputerChoice> CExpertStrategy::Choose(const CGame& game) const
{
    const Advice advice = Advise(game);
    // A roll the solver sees as the end of the turn is one the game has ended
    // already; should it still wait, the common play makes the move.
    if (advice.play.bTurnOver || advice.nSetAsideSlots == 0)
        return std::nullopt;

    ComputerChoice choice;
    choice.nSetAsideSlots = advice.nSetAsideSlots;
    choice.bBank = advice.play.bBank || !game.IsRollEnabled();
    return choice;
}
