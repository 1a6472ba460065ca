#include "DiceTray.h"

CDiceTray::CDiceTray()
{
    for (int i = 0; i < kDice; ++i)
        m_view.dice[At(i)].value = i + 1;
}

void CDiceTray::Apply(const DiceChange& change, const DiceState& state)
{
    switch (change.kind) {
    case DiceChange::Kind::Controls:
        break;
    case DiceChange::Kind::Pick:
        Pick(change.face, change.bSelected);
        break;
    case DiceChange::Kind::SetAside:
        SetAside();
        break;
    case DiceChange::Kind::Renew:
        AllInPlay(true);
        break;
    case DiceChange::Kind::Reset:
        AllInPlay(false);
        break;
    case DiceChange::Kind::LaidOut:
        LayOut(change);
        break;
    }
    m_nAimed = -1;
    for (DiceView::Die& d : m_view.dice)
        d.bEnabled = state.bDiceEnabled;
    m_view.bRollEnabled = state.bRollEnabled;
    m_view.bEndTurnEnabled = state.bEndTurnEnabled;
}

RollSpin CDiceTray::Roll(const RollSpin& spin)
{
    RollSpin placed{spin.seed, {}};
    int nDice = 0;
    for (const bool bInPlay : spin.inPlay)
        nDice += bInPlay ? 1 : 0;
    for (int slot = 0; slot < kDice && nDice > 0; ++slot) {
        if (m_view.dice[At(slot)].bInPlay) {
            placed.inPlay[At(slot)] = true;
            --nDice;
        }
    }
    const std::array<int, kDice> faces = CDiceRoll::FacesOf(placed);
    for (int slot = 0; slot < kDice; ++slot) {
        DiceView::Die& d = m_view.dice[At(slot)];
        if (placed.inPlay[At(slot)])
            d.value = faces[At(slot)];
        d.bSelected = false;
    }
    return placed;
}

unsigned CDiceTray::SlotsOf(const FaceCounts& counts) const
{
    FaceCounts left = counts;
    unsigned nSlots = 0;
    for (int slot = 0; slot < kDice; ++slot) {
        const DiceView::Die& d = m_view.dice[At(slot)];
        if (d.bInPlay && left.Of(d.value) > 0) {
            --left.Of(d.value);
            nSlots |= 1u << slot;
        }
    }
    return nSlots;
}

void CDiceTray::Pick(int face, bool bSelected)
{
    const int slot = SlotToPick(face, bSelected);
    if (slot >= 0)
        m_view.dice[At(slot)].bSelected = bSelected;
}

// The slot clicked, if it is one the change can be; else the leftmost die of
// the face to pick, or the rightmost picked one to put back.
int CDiceTray::SlotToPick(int face, bool bSelected) const
{
    auto fits = [&](int slot) {
        const DiceView::Die& d = m_view.dice[At(slot)];
        return d.bInPlay && d.value == face && d.bSelected != bSelected;
    };
    if (m_nAimed >= 0 && m_nAimed < kDice && fits(m_nAimed))
        return m_nAimed;
    if (bSelected) {
        for (int slot = 0; slot < kDice; ++slot)
            if (fits(slot))
                return slot;
    } else {
        for (int slot = kDice - 1; slot >= 0; --slot)
            if (fits(slot))
                return slot;
    }
    return -1;
}

void CDiceTray::SetAside()
{
    int nLeft = 0;
    for (const DiceView::Die& d : m_view.dice)
        nLeft += d.bInPlay && !d.bSelected ? 1 : 0;
    // One pass upward: the dice left close up from slot 0 in their order (a
    // slot is only written from itself or one above it, after it was read),
    // and the picked values are gathered for the held row.
    std::array<int, kDice> picks{};
    int nPicks = 0;
    int nKept = 0;
    for (int slot = 0; slot < kDice; ++slot) {
        DiceView::Die& d = m_view.dice[At(slot)];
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
}

// Every die back in play and the held row emptied; a new turn's dice are
// picked by no one.
void CDiceTray::AllInPlay(bool bKeepPicks)
{
    for (DiceView::Die& d : m_view.dice) {
        d.bInPlay = true;
        d.bSelected = d.bSelected && bKeepPicks;
    }
    for (DiceView::Held& h : m_view.held)
        h.bOccupied = false;
}

void CDiceTray::LayOut(const DiceChange& change)
{
    for (std::size_t i = 0; i < kDice; ++i) {
        DiceView::Die& d = m_view.dice[i];
        d.bSelected = false;
        d.bInPlay = i < change.faces.size();
        if (d.bInPlay)
            d.value = change.faces[i];
        m_view.held[i] = {i < change.held.size() ? change.held[i] : 0, i < change.held.size()};
    }
}
