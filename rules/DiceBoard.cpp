#include "DiceBoard.h"

namespace {

std::size_t At(int slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

CDiceBoard::CDiceBoard(IGameDisplay& display) : m_display(display), m_bShown(!display.ShowsNothing())
{
    for (int i = 0; i < kDice; ++i)
        m_view.dice[At(i)].value = i + 1;
}

// The die of this slot, about to change its value or play: the counts it is
// in are made again when next asked for.
CDiceBoard::DieSlot& CDiceBoard::Change(int slot)
{
    m_selected.bCounted = false;
    m_inPlay.bCounted = false;
    return m_view.dice[At(slot)];
}

void CDiceBoard::SetDieFace(int slot, int value)
{
    Change(slot).value = value;
    Show();
}

void CDiceBoard::PutDieInPlay(int slot, bool bInPlay)
{
    Change(slot).bInPlay = bInPlay;
    Show();
}

// A pick moves one die in or out of the selection: its counts, once made,
// follow it.
void CDiceBoard::SelectDie(int slot, bool bSelected)
{
    DieSlot& d = m_view.dice[At(slot)];
    if (d.bInPlay && d.bSelected != bSelected && m_selected.bCounted) {
        const bool bValid = d.value >= 1 && d.value <= 6;
        int& n = bValid ? m_selected.counts.c[At(d.value)] : m_selected.counts.nInvalid;
        n += bSelected ? 1 : -1;
        m_selected.bWorthKnown = false;
    }
    d.bSelected = bSelected;
    Show();
}

void CDiceBoard::SetHeldDie(int slot, int value, bool bOccupied)
{
    m_view.held[At(slot)] = {value, bOccupied};
    Show();
}

void CDiceBoard::EnableDie(int slot, bool bEnable)
{
    m_view.dice[At(slot)].bEnabled = bEnable;
    Show();
}

void CDiceBoard::EnableAllDice(bool bEnable)
{
    for (DieSlot& d : m_view.dice)
        d.bEnabled = bEnable;
    Show();
}

void CDiceBoard::SetRollEnabled(bool bEnable)
{
    m_view.bRollEnabled = bEnable;
    Show();
}

void CDiceBoard::SetEndTurnEnabled(bool bEnable)
{
    m_view.bEndTurnEnabled = bEnable;
    Show();
}

RollSpin CDiceBoard::Roll(std::uint32_t seed)
{
    RollSpin spin{seed, {}};
    for (std::size_t slot = 0; slot < kDice; ++slot)
        spin.inPlay[slot] = m_view.dice[slot].bInPlay;
    const std::array<int, kDice> faces = CDiceRoll::FacesOf(spin);
    // Every die in play lands on a face of 1..6, counted as it lands; a die
    // out of play keeps its value.
    FaceCounts rolled;
    for (std::size_t slot = 0; slot < kDice; ++slot) {
        if (spin.inPlay[slot]) {
            m_view.dice[slot].value = faces[slot];
            ++rolled.c[At(faces[slot])];
        }
    }
    Keep(m_inPlay, rolled);
    // A selection of none stays none, whatever the faces.
    const FaceCounts& selected = m_selected.counts;
    m_selected.bCounted = m_selected.bCounted && selected.Total() + selected.nInvalid == 0;
    if (m_bShown)
        m_display.ShowRoll(spin);
    return spin;
}

// The whole change is made on the view and shown once.
void CDiceBoard::SetAsideSelection()
{
    // The dice left in play are the ones in play that were not picked, and
    // none is picked afterwards: both counts follow without counting again.
    FaceCounts left = CountDice(false);
    const FaceCounts& picked = CountDice(true);
    for (std::size_t f = 1; f <= 6; ++f)
        left.c[f] -= picked.c[f];
    left.nInvalid -= picked.nInvalid;

    // One pass upward: the dice left close up from slot 0 in their order (a
    // slot is only written from itself or one above it, after it was read),
    // and the picked values are gathered for the held row.
    const int nLeft = left.Total() + left.nInvalid;
    std::array<int, kDice> picks{};
    int nPicks = 0;
    int nKept = 0;
    for (int slot = 0; slot < kDice; ++slot) {
        DieSlot& d = m_view.dice[At(slot)];
        const int value = d.value;
        if (d.bInPlay && d.bSelected)
            picks[At(nPicks++)] = value;
        else if (d.bInPlay)
            m_view.dice[At(nKept++)].value = value;
        d.bSelected = false;
        d.bInPlay = slot < nLeft;
    }
    // The pick of the highest slot lands in the first free held slot, the next
    // one down in the next free one.
    int nFreeHeld = 0;
    while (nPicks > 0) {
        while (nFreeHeld < kDice && m_view.held[At(nFreeHeld)].bOccupied)
            ++nFreeHeld;
        if (nFreeHeld == kDice)
            break;
        m_view.held[At(nFreeHeld++)] = {picks[At(--nPicks)], true};
    }
    Keep(m_inPlay, left);
    Keep(m_selected, {});
    Show();
}

void CDiceBoard::RenewDice()
{
    for (DieSlot& d : m_view.dice) {
        d.bInPlay = true;
        d.bEnabled = true;
    }
    for (HeldSlot& h : m_view.held)
        h.bOccupied = false;
    m_inPlay.bCounted = false;
    m_selected.bCounted = false;
    Show();
}

void CDiceBoard::ResetDice()
{
    for (DieSlot& d : m_view.dice) {
        // A game ended mid-pick leaves no die picked for the next.
        d.bSelected = false;
        d.bInPlay = true;
        d.bEnabled = true;
    }
    for (HeldSlot& h : m_view.held)
        h.bOccupied = false;
    m_inPlay.bCounted = false;
    Keep(m_selected, {});
    Show();
}

int CDiceBoard::FaceCountInPlay(int face) const
{
    if (face >= 1 && face <= 6)
        return CountDice(false).c[At(face)];
    int n = 0;
    for (const DieSlot& d : m_view.dice)
        n += d.bInPlay && d.value == face ? 1 : 0;
    return n;
}

const FaceCounts& CDiceBoard::CountAgain(bool bSelectedOnly) const
{
    // Added without a branch per die (the flags joined by & and |, not by &&
    // and ||): which dice are in play, picked or of which face is not
    // predictable. c[0] takes the dice out of 1..6.
    const int nAll = bSelectedOnly ? 0 : 1;
    std::array<int, 7> c{};
    for (const DieSlot& d : m_view.dice) {
        const int n = static_cast<int>(d.bInPlay) & (static_cast<int>(d.bSelected) | nAll);
        const bool bValid = d.value >= 1 && d.value <= 6;
        c[bValid ? At(d.value) : 0] += n;
    }
    FaceCounts counts;
    counts.nInvalid = c[0];
    c[0] = 0;
    counts.c = c;
    Tally& tally = TallyOf(bSelectedOnly);
    Keep(tally, counts);
    return tally.counts;
}

void CDiceBoard::Keep(Tally& tally, const FaceCounts& counts)
{
    tally.counts = counts;
    tally.bCounted = true;
    tally.bWorthKnown = false;
}
