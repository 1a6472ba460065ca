#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>
#include <bit>

// The computer's pick as it works it out, die by die as a person would: the
// faces by slot, which slots are in play, which are picked. Picking moves no
// die in or out of play, so the counts of the dice in play serve the whole pick.
class CPick
{
public:
    explicit CPick(const CDiceBoard& board) : m_inPlay(board.CountDice(false))
    {
        for (std::size_t slot = 0; slot < CGame::kDice; ++slot) {
            const CDiceBoard::DieSlot& d = board.Dice()[slot];
            m_value[slot] = d.value;
            const unsigned bit = 1u << slot;
            m_nInPlay |= d.bInPlay ? bit : 0u;
            m_nPicked |= d.bInPlay && d.bSelected ? bit : 0u;
        }
    }

    const FaceCounts& InPlay() const { return m_inPlay; }
    bool IsInPlay(int slot) const { return ((m_nInPlay >> slot) & 1u) != 0; }
    bool IsPicked(int slot) const { return ((m_nPicked >> slot) & 1u) != 0; }
    int Face(int slot) const { return m_value[static_cast<std::size_t>(slot)]; }
    void Pick(int slot) { m_nPicked |= 1u << slot; }
    void PickAll() { m_nPicked = m_nInPlay; }
    unsigned PickedSlots() const { return m_nPicked; }
    int CountUnpicked() const { return std::popcount(m_nInPlay & ~m_nPicked); }
    int PickedPoints() const
    {
        FaceCounts picked;
        for (std::size_t slot = 0; slot < CGame::kDice; ++slot) {
            const int v = m_value[slot];
            if (((m_nPicked >> slot) & 1u) != 0 && v >= 1 && v <= 6)
                ++picked.c[static_cast<std::size_t>(v)];
        }
        return CDiceRules::Worth(picked).nPoints;
    }

private:
    FaceCounts m_inPlay;
    std::array<int, CGame::kDice> m_value{};
    unsigned m_nInPlay = 0;
    unsigned m_nPicked = 0;
};

CComputerPlayer::CComputerPlayer(std::unique_ptr<IComputerStrategy> pStrategy) : m_pStrategy(std::move(pStrategy)) {}

std::optional<TurnMove> CComputerPlayer::MoveFor(const CGame& game) const
{
    if (const std::optional<ComputerChoice> choice = m_pStrategy->Choose(game); choice && !CanWinNow(game)) {
        unsigned nInPlay = 0;
        for (std::size_t slot = 0; slot < CGame::kDice; ++slot)
            if (game.Dice()[slot].bInPlay)
                nInPlay |= 1u << slot;
        return TurnMove{choice->nSetAsideSlots & nInPlay, choice->bBank};
    }

    CPick pick(game.Board());
    if (game.Board().Worth(false).bAllScore)
        pick.PickAll();
    else
        SelectComputerDice(pick);

    const bool bThreat = IsThreatened(game);
    bool bBank = true;
    if (!CanWinNow(game) && game.IsRollEnabled()) {
        const ComputerPosition position{pick.CountUnpicked(), game.TurnScore() + pick.PickedPoints(), bThreat};
        const ComputerMove move = m_pStrategy->Decide(game, position);
        bBank = move == ComputerMove::KeepAllAndBank;
        if (move == ComputerMove::RollOn)
            return TurnMove{pick.PickedSlots(), false};
    }
    SelectAllScoringDice(pick);
    return TurnMove{pick.PickedSlots(), bBank};
}

bool CComputerPlayer::IsThreatened(const CGame& game)
{
    for (const Player* p : game.Rows())
        if (p != game.CurrentPlayer() && p->m_nScore > kThreatScore)
            return true;
    return false;
}

// Banking every scoring die now would win, unless a rival already leads.
bool CComputerPlayer::CanWinNow(const CGame& game)
{
    int nBestOther = 0;
    for (const Player* p : game.Rows())
        nBestOther = std::max(nBestOther, p->m_nScore);
    const int nBest = game.ScoreAllDice();
    const int nIfBanked = game.CurrentPlayer()->m_nScore + nBest + game.TurnScore();
    return nIfBanked >= CGame::kWinningScore && game.TurnScore() + nBest >= CGame::kMinimumBank &&
           nIfBanked >= nBestOther;
}

void CComputerPlayer::SelectTriple(CPick& pick, int face)
{
    int n = 0;
    for (int slot = 0; slot < CGame::kDice && n < 3; ++slot) {
        if (pick.IsInPlay(slot) && pick.Face(slot) == face) {
            pick.Pick(slot);
            ++n;
        }
    }
}

void CComputerPlayer::SelectEvery(CPick& pick, int face)
{
    for (int slot = 0; slot < CGame::kDice; ++slot)
        if (pick.IsInPlay(slot) && pick.Face(slot) == face)
            pick.Pick(slot);
}

void CComputerPlayer::SelectComputerDice(CPick& pick)
{
    const FaceCounts& inPlay = pick.InPlay();
    const int c1 = inPlay.c[1];
    const int c5 = inPlay.c[5];
    if (c1 >= 3) {
        SelectEvery(pick, 1);
        SelectEvery(pick, 5);
        return;
    }
    if (inPlay.c[2] >= 3 && c1 == 0 && c5 == 0) {
        SelectTriple(pick, 2);
        return;
    }

    for (int face = 6; face >= 3; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            SelectTriple(pick, face);
            break;
        }
    }

    bool bUnselectedOne = false;
    int nFirstUnselectedFive = -1;
    int nUnselected = 0;
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        if (!pick.IsInPlay(slot) || pick.IsPicked(slot))
            continue;
        ++nUnselected;
        if (pick.Face(slot) == 1)
            bUnselectedOne = true;
        if (pick.Face(slot) == 5 && nFirstUnselectedFive < 0)
            nFirstUnselectedFive = slot;
    }
    if (bUnselectedOne) {
        SelectEvery(pick, 1);
    } else if (nFirstUnselectedFive >= 0) {
        const bool bNothingSelected = nUnselected == inPlay.Total() + inPlay.nInvalid;
        if (nUnselected <= 2 || bNothingSelected)
            pick.Pick(nFirstUnselectedFive);
    }

    if (inPlay.Total() + inPlay.nInvalid == CGame::kDice && pick.CountUnpicked() == 2)
        SelectEvery(pick, 5);
}

void CComputerPlayer::SelectAllScoringDice(CPick& pick)
{
    const FaceCounts& inPlay = pick.InPlay();
    if (CDiceRules::IsSpecialCombination(inPlay)) {
        pick.PickAll();
        return;
    }
    for (int face = 6; face >= 1; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            SelectTriple(pick, face);
            break;
        }
    }
    for (int slot = 0; slot < CGame::kDice; ++slot)
        if (pick.IsInPlay(slot) && (pick.Face(slot) == 1 || pick.Face(slot) == 5))
            pick.Pick(slot);
}
