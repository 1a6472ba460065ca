#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>

namespace {

// Where the computer tries its pick: nobody sees it.
class CUnseenDice : public IGameDisplay
{
public:
    void ShowDice(const DiceView&) override {}
    void ShowRoll(const RollSpin&) override {}
    void ShowFields(int, int, const GameCommentary&, int) override {}
    void ShowPlayers(const PlayersView&) override {}
};

CUnseenDice s_unseen;

std::size_t At(int slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

CComputerPlayer::CComputerPlayer(std::unique_ptr<IComputerStrategy> pStrategy) : m_pStrategy(std::move(pStrategy)) {}

std::optional<TurnMove> CComputerPlayer::MoveFor(const CGame& game) const
{
    if (const std::optional<ComputerChoice> choice = m_pStrategy->Choose(game); choice && !CanWinNow(game)) {
        unsigned nInPlay = 0;
        for (int slot = 0; slot < CGame::kDice; ++slot)
            if (game.Dice()[At(slot)].bInPlay)
                nInPlay |= 1u << slot;
        return TurnMove{choice->nSetAsideSlots & nInPlay, choice->bBank};
    }

    CDiceBoard pick(game.Board(), s_unseen);
    if (pick.Worth(false).bAllScore) {
        for (int slot = 0; slot < CGame::kDice; ++slot)
            if (pick.Dice()[At(slot)].bInPlay)
                pick.SelectDie(slot, true);
    } else {
        SelectComputerDice(pick);
    }

    const bool bThreat = IsThreatened(game);
    bool bBank = true;
    if (!CanWinNow(game) && game.IsRollEnabled()) {
        const ComputerPosition position{pick.CountUnselectedDice(), game.TurnScore() + pick.Worth(true).nPoints,
                                        bThreat};
        const ComputerMove move = m_pStrategy->Decide(game, position);
        bBank = move == ComputerMove::KeepAllAndBank;
        if (move == ComputerMove::RollOn)
            return TurnMove{SelectedSlots(pick), false};
    }
    SelectAllScoringDice(pick);
    return TurnMove{SelectedSlots(pick), bBank};
}

unsigned CComputerPlayer::SelectedSlots(const CDiceBoard& pick)
{
    unsigned nSlots = 0;
    for (int slot = 0; slot < CGame::kDice; ++slot)
        if (pick.Dice()[At(slot)].bInPlay && pick.Dice()[At(slot)].bSelected)
            nSlots |= 1u << slot;
    return nSlots;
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

void CComputerPlayer::SelectTriple(CDiceBoard& pick, int face)
{
    int n = 0;
    for (int slot = 0; slot < CGame::kDice && n < 3; ++slot) {
        const CDiceBoard::DieSlot& d = pick.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && d.value == face) {
            pick.SelectDie(slot, true);
            ++n;
        }
    }
}

void CComputerPlayer::SelectEvery(CDiceBoard& pick, int face)
{
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CDiceBoard::DieSlot& d = pick.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && !d.bSelected && d.value == face)
            pick.SelectDie(slot, true);
    }
}

void CComputerPlayer::SelectComputerDice(CDiceBoard& pick)
{
    // Picking dice moves none in or out of play, so one count serves a whole pick.
    const FaceCounts inPlay = pick.CountDice(false);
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
        const CDiceBoard::DieSlot& d = pick.Dice()[static_cast<std::size_t>(slot)];
        if (!d.bInPlay || d.bSelected)
            continue;
        ++nUnselected;
        if (d.value == 1)
            bUnselectedOne = true;
        if (d.value == 5 && nFirstUnselectedFive < 0)
            nFirstUnselectedFive = slot;
    }
    if (bUnselectedOne) {
        SelectEvery(pick, 1);
    } else if (nFirstUnselectedFive >= 0) {
        const bool bNothingSelected = nUnselected == inPlay.Total() + inPlay.nInvalid;
        if (nUnselected <= 2 || bNothingSelected)
            pick.SelectDie(nFirstUnselectedFive, true);
    }

    if (inPlay.Total() + inPlay.nInvalid == CGame::kDice && pick.CountUnselectedDice() == 2)
        SelectEvery(pick, 5);
}

void CComputerPlayer::SelectAllScoringDice(CDiceBoard& pick)
{
    // Picking dice moves none in or out of play, so one count serves a whole pick.
    const FaceCounts inPlay = pick.CountDice(false);
    if (CDiceRules::IsSpecialCombination(inPlay)) {
        for (int slot = 0; slot < CGame::kDice; ++slot)
            if (pick.Dice()[static_cast<std::size_t>(slot)].bInPlay)
                pick.SelectDie(slot, true);
        return;
    }
    for (int face = 6; face >= 1; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            SelectTriple(pick, face);
            break;
        }
    }
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CDiceBoard::DieSlot& d = pick.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && !d.bSelected && (d.value == 1 || d.value == 5))
            pick.SelectDie(slot, true);
    }
}
