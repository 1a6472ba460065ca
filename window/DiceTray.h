#pragma once

#include "DiceRoll.h"
#include "DiceState.h"
#include "DiceView.h"

#include <array>

// Which slot shows which die. The game counts the dice; the tray places them
// from the changes it is told, in their order: a roll fills the slots in play
// from the left, a pick takes the slot clicked or else the leftmost die of
// its face not yet picked, the picked dice go to the held row and the rest
// close up to the left.
class CDiceTray
{
public:
    static constexpr int kDice = 6;

    CDiceTray();

    const DiceView& View() const { return m_view; }
    int FaceAt(int slot) const { return m_view.dice[At(slot)].value; }
    bool IsPicked(int slot) const { return m_view.dice[At(slot)].bSelected; }

    void Apply(const DiceChange& change, const DiceState& state);
    // The game's roll as the tray plays it: the spin's dice in the slots in
    // play, each landing on its face.
    RollSpin Roll(const RollSpin& spin);
    // A click on this slot: the pick or put-back of its face that follows is this die.
    void Aim(int slot) { m_nAimed = slot; }
    // The slots of the leftmost dice in play of each face, as many as counted (bit i for slot i).
    unsigned SlotsOf(const FaceCounts& counts) const;

private:
    static std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
    void Pick(int face, bool bSelected);
    int SlotToPick(int face, bool bSelected) const;
    void SetAside();
    void AllInPlay(bool bKeepPicks);
    void LayOut(const DiceChange& change);

    DiceView m_view;
    int m_nAimed = -1;
};
