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
    // The dice in play, lowest face first.
    const FaceCounts& inPlay = game.Board().CountDice(false);
    std::array<int, CGame::kDice> values{};
    std::size_t n = 0;
    for (int face = 1; face <= 6; ++face)
        for (int i = 0; i < inPlay.c[static_cast<std::size_t>(face)] && n < values.size(); ++i)
            values[n++] = face;
    const std::span<const int> dice(values.data(), n);
    const int nTarget = WinningTarget(game);
    Advice advice;
    advice.bForWin = nTarget > 0;
    advice.play = advice.bForWin ? TargetSolver().BestPlayToReach(nTarget, dice, game.TurnScore(), game.RollCount())
                                 : Solver().BestPlay(dice, game.TurnScore(), game.RollCount());
    for (std::size_t i = 0; i < n; ++i)
        if ((advice.play.nSetAsideMask >> i) & 1u)
            ++advice.setAside.c[static_cast<std::size_t>(values[i])];
    return advice;
}

std::optional<ComputerChoice> CExpertStrategy::Choose(const CGame& game) const
{
    const Advice advice = Advise(game);
    // A roll the solver sees as the end of the turn is one the game has ended
    // already; should it still wait, the common play makes the move.
    if (advice.play.bTurnOver || advice.setAside.Total() == 0)
        return std::nullopt;

    ComputerChoice choice;
    choice.setAside = advice.setAside;
    choice.bBank = advice.play.bBank || !game.IsRollEnabled();
    return choice;
}
