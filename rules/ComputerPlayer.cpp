#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>

// The computer's pick as it works it out, die by die as a person would, as
// counts of each face. Picking moves no die in or out of play, so the counts
// of the dice in play serve the whole pick.
class CPick
{
public:
    // The dice in play stay as they are through the move: they are read where they are.
    explicit CPick(const CDiceBoard& board)
        : m_board(board), m_inPlay(board.CountDice(false)), m_picked(board.CountDice(true))
    {}

    const FaceCounts& InPlay() const { return m_inPlay; }
    const FaceCounts& Picked() const { return m_picked; }
    int InPlayOf(int face) const { return m_inPlay.c[At(face)]; }
    bool HasUnpicked(int face) const { return m_picked.c[At(face)] < m_inPlay.c[At(face)]; }
    void PickEvery(int face) { m_picked.c[At(face)] = m_inPlay.c[At(face)]; }
    void PickOneMore(int face) { ++m_picked.c[At(face)]; }
    void PickAll() { m_picked = m_inPlay; }
    // Three of the face, with any of it picked already; every one where each
    // die of the kind scores with the triple.
    void PickTriple(int face)
    {
        if (m_board.Scoring().ScoresWholeKind())
            PickEvery(face);
        else
            m_picked.c[At(face)] = std::max(m_picked.c[At(face)], std::min(3, InPlayOf(face)));
    }
    int CountInPlay() const { return m_inPlay.Total() + m_inPlay.nInvalid; }
    int CountUnpicked() const { return CountInPlay() - m_picked.Total() - m_picked.nInvalid; }
    int PickedPoints() const
    {
        if (m_picked.nInvalid == 0)
            return m_board.WorthOf(m_picked).nPoints;
        FaceCounts picked = m_picked;
        picked.nInvalid = 0;
        return m_board.WorthOf(picked).nPoints;
    }

private:
    static std::size_t At(int face) { return static_cast<std::size_t>(face); }

    const CDiceBoard& m_board;
    const FaceCounts& m_inPlay;
    FaceCounts m_picked;
};

CComputerPlayer::CComputerPlayer(std::unique_ptr<IComputerStrategy> pStrategy) : m_pStrategy(std::move(pStrategy)) {}

std::optional<TurnMove> CComputerPlayer::MoveFor(const CGame& game) const
{
    // The rivals' scores stand still through the turn; they are read once.
    const int nBestOther = BestOtherScore(game);
    const bool bCanWin = CanWinNow(game, nBestOther);
    if (const std::optional<ComputerChoice> choice = m_pStrategy->Choose(game); choice && !bCanWin) {
        const FaceCounts& inPlay = game.Board().CountDice(false);
        TurnMove move{{}, choice->bBank};
        for (std::size_t f = 1; f <= 6; ++f)
            move.setAside.c[f] = std::min(choice->setAside.c[f], inPlay.c[f]);
        return move;
    }

    CPick pick(game.Board());
    if (game.Board().Worth(false).bAllScore)
        pick.PickAll();
    else
        SelectComputerDice(pick);

    const bool bThreat = nBestOther > game.Rules().nGoal / 10 * kThreatTenths;
    bool bBank = true;
    if (!bCanWin && game.IsRollEnabled()) {
        const ComputerPosition position{pick.CountUnpicked(), game.TurnScore() + pick.PickedPoints(), bThreat};
        const ComputerMove move = m_pStrategy->Decide(game, position);
        bBank = move == ComputerMove::KeepAllAndBank;
        if (move == ComputerMove::RollOn)
            return TurnMove{pick.Picked(), false};
    }
    SelectAllScoringDice(pick);
    return TurnMove{pick.Picked(), bBank};
}

int CComputerPlayer::BestOtherScore(const CGame& game)
{
    int nBestOther = 0;
    for (const Player* p : game.Rows())
        if (p != game.CurrentPlayer())
            nBestOther = std::max(nBestOther, p->m_nScore);
    return nBestOther;
}

// Banking every scoring die now would win, unless a rival already leads.
bool CComputerPlayer::CanWinNow(const CGame& game, int nBestOther)
{
    const int nBest = game.ScoreAllDice();
    const int nIfBanked = game.CurrentPlayer()->m_nScore + nBest + game.TurnScore();
    return nIfBanked >= game.Rules().nGoal && game.TurnScore() + nBest >= game.LeastToBank() && nIfBanked >= nBestOther;
}

void CComputerPlayer::SelectComputerDice(CPick& pick)
{
    const int c1 = pick.InPlayOf(1);
    const int c5 = pick.InPlayOf(5);
    if (c1 >= 3) {
        pick.PickEvery(1);
        pick.PickEvery(5);
        return;
    }
    if (pick.InPlayOf(2) >= 3 && c1 == 0 && c5 == 0) {
        pick.PickTriple(2);
        return;
    }

    for (int face = 6; face >= 3; --face) {
        if (pick.InPlayOf(face) >= 3) {
            pick.PickTriple(face);
            break;
        }
    }

    if (pick.HasUnpicked(1)) {
        pick.PickEvery(1);
    } else if (pick.HasUnpicked(5)) {
        const int nUnselected = pick.CountUnpicked();
        if (nUnselected <= 2 || nUnselected == pick.CountInPlay())
            pick.PickOneMore(5);
    }

    if (pick.CountInPlay() == CGame::kDice && pick.CountUnpicked() == 2)
        pick.PickEvery(5);
}

void CComputerPlayer::SelectAllScoringDice(CPick& pick)
{
    if (CDiceRules::IsSpecialCombination(pick.InPlay())) {
        pick.PickAll();
        return;
    }
    for (int face = 6; face >= 1; --face) {
        if (pick.InPlayOf(face) >= 3) {
            pick.PickTriple(face);
            break;
        }
    }
    pick.PickEvery(1);
    pick.PickEvery(5);
}
