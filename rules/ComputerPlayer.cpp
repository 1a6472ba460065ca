#include "ComputerPlayer.h"

namespace {

class BusyWait
{
public:
    BusyWait(IGamePacing& pacing, bool& bBusy) : m_pacing(pacing), m_bBusy(bBusy)
    {
        m_pacing.SetWaitCursor(true);
        m_bBusy = true;
    }
    ~BusyWait()
    {
        m_bBusy = false;
        m_pacing.SetWaitCursor(false);
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    IGamePacing& m_pacing;
    bool& m_bBusy;
};

} // namespace

CComputerPlayer::Thresholds CComputerPlayer::ThresholdsFor(const std::string& strSkill)
{
    if (strSkill == PlayerWords::kDaring)
        return {2, 1};
    if (strSkill == PlayerWords::kCautious)
        return {4, 3};
    return {3, 2};
}

void CComputerPlayer::ComputerStep()
{
    BusyWait busy(m_pacing, m_bBusy);

    if (AllDiceScore()) {
        for (int slot = 0; slot < kDice; ++slot)
            if (m_arrDice[static_cast<std::size_t>(slot)].bInPlay)
                SelectDie(slot, true);
    } else {
        SelectComputerDice();
    }

    bool bThreat = false;
    int nBestOther = 0;
    for (const Player* p : m_rows) {
        if (p != m_pCurrentPlayer && p->m_nScore > kThreatScore)
            bThreat = true;
        nBestOther = std::max(nBestOther, p->m_nScore);
    }

    const int nScore = m_pCurrentPlayer->m_nScore;
    const int nBest = ScoreAllDice();
    const int nIfBanked = nScore + nBest + m_nTurnScore;
    if (nIfBanked >= kWinningScore && m_nTurnScore + nBest >= kMinimumBank && nIfBanked >= nBestOther) {
        KeepAllAndBank();
        return;
    }
    if (!IsRollEnabled()) {
        KeepAllAndBank();
        return;
    }

    const Thresholds t = ThresholdsFor(m_pCurrentPlayer->GetSkill());
    const int n = CountUnselectedDice();
    const int nWithSelection = m_nTurnScore + ScoreSelection();
    if (n == t.nBankCount && nWithSelection >= 1000 && !bThreat) {
        KeepAllAndBank();
    } else if (n == t.nPushCount && (nWithSelection <= 400 || bThreat)) {
        KeepAllAndRoll();
    } else if (n == 1 && nWithSelection < kMinimumBank) {
        KeepAllAndRoll();
    } else if (n < t.nBankCount && n != 0) {
        KeepAllAndBank();
    } else {
        m_pacing.Pause(kComputerPauseMs);
        DoRoll();
    }
}

void CComputerPlayer::KeepAllAndBank()
{
    SelectAllScoringDice();
    m_pacing.Pause(kComputerPauseMs);
    DoEndTurn();
}

void CComputerPlayer::KeepAllAndRoll()
{
    SelectAllScoringDice();
    m_pacing.Pause(kComputerPauseMs);
    DoRoll();
}

int CComputerPlayer::FaceCountInPlay(int face) const
{
    int n = 0;
    for (const DieSlot& d : m_arrDice)
        if (d.bInPlay && d.value == face)
            ++n;
    return n;
}

void CComputerPlayer::SelectTriple(int face)
{
    int n = 0;
    for (int slot = 0; slot < kDice && n < 3; ++slot) {
        const DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
        if (d.bInPlay && d.value == face) {
            SelectDie(slot, true);
            ++n;
        }
    }
}

void CComputerPlayer::SelectComputerDice()
{
    auto selectEvery = [this](int face) {
        for (int slot = 0; slot < kDice; ++slot) {
            const DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
            if (d.bInPlay && !d.bSelected && d.value == face)
                SelectDie(slot, true);
        }
    };

    const int c1 = FaceCountInPlay(1);
    const int c5 = FaceCountInPlay(5);
    if (c1 >= 3) {
        selectEvery(1);
        selectEvery(5);
        return;
    }
    if (FaceCountInPlay(2) >= 3 && c1 == 0 && c5 == 0) {
        SelectTriple(2);
        return;
    }

    for (int face = 6; face >= 3; --face) {
        if (FaceCountInPlay(face) >= 3) {
            SelectTriple(face);
            break;
        }
    }

    bool bUnselectedOne = false;
    int nFirstUnselectedFive = -1;
    int nUnselected = 0;
    for (int slot = 0; slot < kDice; ++slot) {
        const DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
        if (!d.bInPlay || d.bSelected)
            continue;
        ++nUnselected;
        if (d.value == 1)
            bUnselectedOne = true;
        if (d.value == 5 && nFirstUnselectedFive < 0)
            nFirstUnselectedFive = slot;
    }
    if (bUnselectedOne) {
        selectEvery(1);
    } else if (nFirstUnselectedFive >= 0) {
        const bool bNothingSelected = nUnselected == CountDiceInPlay();
        if (nUnselected <= 2 || bNothingSelected)
            SelectDie(nFirstUnselectedFive, true);
    }

    if (CountDiceInPlay() == kDice && CountUnselectedDice() == 2)
        selectEvery(5);
}

void CComputerPlayer::SelectAllScoringDice()
{
    if (CDiceRules::IsSpecialCombination(CountDice(false))) {
        for (int slot = 0; slot < kDice; ++slot)
            if (m_arrDice[static_cast<std::size_t>(slot)].bInPlay)
                SelectDie(slot, true);
        return;
    }
    for (int face = 6; face >= 1; --face) {
        if (FaceCountInPlay(face) >= 3) {
            SelectTriple(face);
            break;
        }
    }
    for (int slot = 0; slot < kDice; ++slot) {
        const DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
        if (d.bInPlay && !d.bSelected && (d.value == 1 || d.value == 5))
            SelectDie(slot, true);
    }
}

int CComputerPlayer::CountUnselectedDice() const
{
    int n = 0;
    for (const DieSlot& d : m_arrDice)
        if (d.bInPlay && !d.bSelected)
            ++n;
    return n;
}

int CComputerPlayer::CountDiceInPlay() const
{
    int n = 0;
    for (const DieSlot& d : m_arrDice)
        if (d.bInPlay)
            ++n;
    return n;
}
