/*
 * Keeps a turn's dice as counts per face, with their worth cached. A roll or a layout fills the
 * dice in play, a pick marks some of them, and setting aside takes the picked dice out of play and
 * adds them to the held. Whatever changes the counts must also drop or replace the matching cached
 * worth and set number, since Worth and InPlaySet trust them. A display that shows something is
 * told last, once the state is complete.
 */
#include "DiceBoard.h"

#include <algorithm>

namespace {

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

CDiceBoard::CDiceBoard(IGameDisplay& display) : m_display(display), m_bShown(!display.ShowsNothing())
{
    m_state.nInPlay = kDice;
}

void CDiceBoard::Roll(std::uint32_t seed)
{
    m_nRolled = m_state.nInPlay;
    // FacesOfFirst only adds to the counts, so they must start at zero.
    m_state.inPlay = {};
    const std::uint32_t packed = CDiceRoll::FacesOfFirst(seed, m_nRolled, m_rolled.data(), m_state.inPlay.c.data());
    // Every roll is scored at once: the set is known as it is drawn.
    m_nInPlaySet = CDiceRules::SetNumberOfPacked(packed);
    // A negative set number leaves the worth unknown, and Worth then scores the counts when asked.
    m_inPlayWorth.bKnown = m_nInPlaySet >= 0;
    if (m_inPlayWorth.bKnown)
        m_inPlayWorth.worth = m_pScoring->WorthOfSet(m_nInPlaySet);
    // A die rolled is no longer picked: cleared as it stands, which costs less than asking.
    ClearPick();
    if (m_bShown)
        TellRoll(seed);
}

void CDiceBoard::TellRoll(std::uint32_t seed) const
{
    m_display.ShowRoll(CDiceRoll::SpinOfFirst(seed, m_nRolled));
}

bool CDiceBoard::Pick(int face, bool bSelected)
{
    int& nPicked = m_state.picked.Of(face);
    const int nInPlay = m_state.inPlay.Of(face);
    // With two 5s in play, a third pick of 5 is refused; so is putting back a 5 when none is
    // picked.
    if (bSelected ? nPicked >= nInPlay : nPicked <= 0)
        return false;
    nPicked += bSelected ? 1 : -1;
    m_pickedWorth.bKnown = false;
    if (m_bShown) {
        DiceChange change;
        change.kind = DiceChange::Kind::Pick;
        change.face = face;
        change.bSelected = bSelected;
        Show(change);
    }
    return true;
}

void CDiceBoard::Tell(DiceChange::Kind kind) const
{
    DiceChange change;
    change.kind = kind;
    m_display.ShowDice(change, m_state);
}

void CDiceBoard::SetAsideSelection()
{
    FaceCounts& inPlay = m_state.inPlay;
    const FaceCounts& picked = m_state.picked;
    for (std::size_t f = 1; f <= 6; ++f)
        inPlay.c[f] -= picked.c[f];
    // Dice outside 1 to 6 are not part of Total, so they are moved separately.
    inPlay.nInvalid -= picked.nInvalid;
    const int nPicked = picked.Total() + picked.nInvalid;
    m_state.nInPlay -= nPicked;
    // Two picked of six in play leave four in play and two held.
    m_state.nHeld = std::min(kDice, m_state.nHeld + nPicked);
    // The dice left are scored when next asked; a pick of none is worth nothing.
    InPlayChanged();
    m_state.picked = {};
    // A pick of none has all its dice scoring but no points, so IsValidSelection still refuses it.
    m_pickedWorth = {{0, true}, true};
    Show(DiceChange::Kind::SetAside);
}

void CDiceBoard::RenewDice()
{
    AllInPlay();
    Show(DiceChange::Kind::Renew);
}

void CDiceBoard::ResetDice()
{
    AllInPlay();
    // A game ended mid-pick leaves no die picked for the next.
    ClearPick();
    Show(DiceChange::Kind::Reset);
}

void CDiceBoard::LayOut(const std::vector<int>& inPlay, const std::vector<int>& held)
{
    // Dice past the sixth are dropped, since m_rolled has room for six.
    const std::size_t nInPlay = std::min(inPlay.size(), At(kDice));
    FaceCounts counts;
    m_rolled = {};
    for (std::size_t i = 0; i < nInPlay; ++i) {
        m_rolled[i] = inPlay[i];
        ++counts.Of(inPlay[i]);
    }
    m_nRolled = static_cast<int>(nInPlay);
    m_state.inPlay = counts;
    m_state.nInPlay = m_nRolled;
    m_state.nHeld = static_cast<int>(std::min(held.size(), At(kDice)));
    InPlayChanged();
    ClearPick();
    DiceChange change;
    change.kind = DiceChange::Kind::LaidOut;
    change.faces = RolledFaces();
    // A view into the caller's vector, not a copy, so it lasts only as long as that vector.
    change.held = {held.data(), At(m_state.nHeld)};
    Show(change);
}

void CDiceBoard::ClearPick()
{
    m_state.picked = {};
    m_pickedWorth = {{0, true}, true};
}

void CDiceBoard::AllInPlay()
{
    m_state.nInPlay = kDice;
    m_state.nHeld = 0;
    m_state.bDiceEnabled = true;
    m_state.inPlay = {};
    InPlayChanged();
}
