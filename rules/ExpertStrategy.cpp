#include "ExpertStrategy.h"

#include "DiceRules.h"
#include "Game.h"
#include "TurnSolver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// One solver for each rule set met, kept for the life of the program; the
// game's own rules are found without a search.
template <class Solver>
class CSolverShelf
{
public:
    Solver& For(const RuleSet& rules)
    {
        if (rules == RuleSet{})
            return m_default;
        for (const std::unique_ptr<Solver>& pSolver : m_others)
            if (pSolver->Rules() == rules)
                return *pSolver;
        return *m_others.emplace_back(std::make_unique<Solver>(rules));
    }

private:
    Solver m_default;
    std::vector<std::unique_ptr<Solver>> m_others;
};

} // namespace

const CTurnSolver& CExpertStrategy::Solver(const RuleSet& rules)
{
    static CSolverShelf<const CTurnSolver> s_shelf;
    static std::mutex s_mutex;
    if (rules == RuleSet{})
        return s_shelf.For(rules);
    const std::lock_guard lock(s_mutex);
    return s_shelf.For(rules);
}

CTurnSolver& CExpertStrategy::TargetSolver(const RuleSet& rules)
{
    thread_local CSolverShelf<CTurnSolver> t_shelf;
    return t_shelf.For(rules);
}

TurnStakes CExpertStrategy::StakesOf(const CGame& game)
{
    return {game.LeastToBank(), game.BustPenaltyNow()};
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
    if (nBestOther < game.Rules().nGoal || pSelf->m_nScore > nBestOther)
        return 0;
    return std::max(game.LeastToBank(), nBestOther + CDiceRules::kPointStep - pSelf->m_nScore);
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
    const TurnStakes stakes = StakesOf(game);
    advice.play =
        advice.bForWin
            ? TargetSolver(game.Rules()).BestPlayToReach(nTarget, dice, game.TurnScore(), game.RollCount(), stakes)
            : Solver(game.Rules()).BestPlay(dice, game.TurnScore(), game.RollCount(), stakes);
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
