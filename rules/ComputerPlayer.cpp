#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>

// The computer's pick as it works it out, die by die as a person would: for
// each face the slots in play that show it, and the slots picked, as bits.
// Picking moves no die in or out of play, so the counts of the dice in play
// serve the whole pick.
class CPick
{
public:
    explicit CPick(const CDiceBoard& board) : m_scoring(board.Scoring()), m_inPlay(board.CountDice(false))
    {
        for (std::size_t slot = 0; slot < CGame::kDice; ++slot) {
            const CDiceBoard::DieSlot& d = board.Dice()[slot];
            if (!d.bInPlay)
                continue;
            const unsigned bit = 1u << slot;
            m_nInPlay |= bit;
            m_nPicked |= d.bSelected ? bit : 0u;
            m_slotsOf[d.value >= 1 && d.value <= 6 ? static_cast<std::size_t>(d.value) : 0] |= bit;
        }
    }

    const FaceCounts& InPlay() const { return m_inPlay; }
    unsigned Unpicked() const { return m_nInPlay & ~m_nPicked; }
    unsigned SlotsOf(int face) const { return m_slotsOf[static_cast<std::size_t>(face)]; }
    void Pick(unsigned nSlots) { m_nPicked |= nSlots; }
    void PickAll() { m_nPicked = m_nInPlay; }
    // The first three slots showing the face, lowest first; every one where
    // each die of the kind scores with the triple.
    void PickTriple(int face)
    {
        unsigned nLeft = SlotsOf(face);
        if (m_scoring.ScoresWholeKind()) {
            m_nPicked |= nLeft;
            return;
        }
        for (int i = 0; i < 3 && nLeft != 0; ++i) {
            m_nPicked |= nLeft & (0u - nLeft);
            nLeft &= nLeft - 1;
        }
    }
    unsigned PickedSlots() const { return m_nPicked; }
    int CountUnpicked() const { return DiceIn(Unpicked()); }
    int PickedPoints() const
    {
        FaceCounts picked;
        for (std::size_t f = 1; f <= 6; ++f)
            picked.c[f] = DiceIn(m_slotsOf[f] & m_nPicked);
        return m_scoring.Worth(picked).nPoints;
    }
    static int DiceIn(unsigned nSlots) { return kDiceIn[nSlots & 63u]; }

private:
    static constexpr std::array<int, 64> kDiceIn = [] {
        std::array<int, 64> n{};
        for (std::size_t m = 1; m < 64; ++m)
            n[m] = n[m >> 1] + static_cast<int>(m & 1u);
        return n;
    }();

    const CScoring& m_scoring;
    FaceCounts m_inPlay;
    std::array<unsigned, 7> m_slotsOf{}; // [0]: the dice out of 1..6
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
    const int nThreat = game.Rules().nGoal / 10 * kThreatTenths;
    for (const Player* p : game.Rows())
        if (p != game.CurrentPlayer() && p->m_nScore > nThreat)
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
    return nIfBanked >= game.Rules().nGoal && game.TurnScore() + nBest >= game.LeastToBank() && nIfBanked >= nBestOther;
}

void CComputerPlayer::SelectComputerDice(CPick& pick)
{
    const FaceCounts& inPlay = pick.InPlay();
    const int c1 = inPlay.c[1];
    const int c5 = inPlay.c[5];
    if (c1 >= 3) {
        pick.Pick(pick.SlotsOf(1) | pick.SlotsOf(5));
        return;
    }
    if (inPlay.c[2] >= 3 && c1 == 0 && c5 == 0) {
        pick.PickTriple(2);
        return;
    }

    for (int face = 6; face >= 3; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            pick.PickTriple(face);
            break;
        }
    }

    const unsigned nUnpicked = pick.Unpicked();
    const unsigned nFives = pick.SlotsOf(5) & nUnpicked;
    if ((pick.SlotsOf(1) & nUnpicked) != 0) {
        pick.Pick(pick.SlotsOf(1));
    } else if (nFives != 0) {
        const int nUnselected = CPick::DiceIn(nUnpicked);
        const bool bNothingSelected = nUnselected == inPlay.Total() + inPlay.nInvalid;
        if (nUnselected <= 2 || bNothingSelected)
            pick.Pick(nFives & (0u - nFives));
    }

    if (inPlay.Total() + inPlay.nInvalid == CGame::kDice && pick.CountUnpicked() == 2)
        pick.Pick(pick.SlotsOf(5));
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
            pick.PickTriple(face);
            break;
        }
    }
    pick.Pick(pick.SlotsOf(1) | pick.SlotsOf(5));
}
