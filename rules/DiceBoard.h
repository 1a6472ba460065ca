#pragma once

#include "DiceRules.h"
#include "GameDisplayInterface.h"
#include "Scoring.h"

#include <array>
#include <cstdint>

// The dice on the table: the six in play or out, their selection, the held
// row and the two buttons. Each change goes to the field and its picture
// together, so that what is shown and what is scored can never differ.
class CDiceBoard
{
public:
    using DieSlot = DiceView::Die;
    using HeldSlot = DiceView::Held;

    static constexpr int kDice = 6;

    explicit CDiceBoard(IGameDisplay& display);
    CDiceBoard(const CDiceBoard&) = delete;
    CDiceBoard& operator=(const CDiceBoard&) = delete;

    const std::array<DieSlot, kDice>& Dice() const { return m_view.dice; }
    const std::array<HeldSlot, kDice>& HeldDice() const { return m_view.held; }
    bool IsRollEnabled() const { return m_view.bRollEnabled; }
    bool IsEndTurnEnabled() const { return m_view.bEndTurnEnabled; }
    // The whole table as a display shows it.
    const DiceView& View() const { return m_view; }

    // What the dice are worth from now on; the game's own rules until told.
    void UseScoring(const CScoring& scoring)
    {
        m_pScoring = &scoring;
        m_inPlay.bWorthKnown = false;
        m_selected.bWorthKnown = false;
    }
    const CScoring& Scoring() const { return *m_pScoring; }

    void SetDieFace(int slot, int value);
    void PutDieInPlay(int slot, bool bInPlay);
    void SelectDie(int slot, bool bSelected);
    void SetHeldDie(int slot, int value, bool bOccupied);
    void EnableDie(int slot, bool bEnable);
    void EnableAllDice(bool bEnable);
    void SetRollEnabled(bool bEnable);
    void SetEndTurnEnabled(bool bEnable);

    // The dice in play take the roll's values; the display plays its spin.
    RollSpin Roll(std::uint32_t seed);
    // The selected dice move to the held row; the rest close up from slot 0.
    void SetAsideSelection();
    // All six back in play after every die was set aside, the held row emptied.
    void RenewDice();
    // The dice as a turn starts: all six in play and enabled, none held.
    void ResetDice();

    bool NoDieInPlay() const { return CountDiceInPlay() == 0; }
    int CountDiceInPlay() const
    {
        const FaceCounts& inPlay = CountDice(false);
        return inPlay.Total() + inPlay.nInvalid;
    }
    int CountUnselectedDice() const
    {
        const FaceCounts& selected = CountDice(true);
        return CountDiceInPlay() - selected.Total() - selected.nInvalid;
    }
    int FaceCountInPlay(int face) const;
    // Face counts of the dice in play (all, or only the selected ones).
    const FaceCounts& CountDice(bool bSelectedOnly) const
    {
        const Tally& tally = TallyOf(bSelectedOnly);
        return tally.bCounted ? tally.counts : CountAgain(bSelectedOnly);
    }
    // What the same dice make.
    const DiceWorth& Worth(bool bSelectedOnly) const
    {
        const FaceCounts& counts = CountDice(bSelectedOnly);
        Tally& tally = TallyOf(bSelectedOnly);
        if (!tally.bWorthKnown) {
            tally.worth = m_pScoring->Worth(counts);
            tally.bWorthKnown = true;
        }
        return tally.worth;
    }

private:
    // Counted, and scored, at the first question after a change and kept until
    // the next, so that the many questions a turn asks of the same dice count
    // and score them once.
    struct Tally
    {
        FaceCounts counts;
        DiceWorth worth;
        bool bCounted = false;
        bool bWorthKnown = false;
    };

    DieSlot& Change(int slot);
    Tally& TallyOf(bool bSelectedOnly) const { return bSelectedOnly ? m_selected : m_inPlay; }
    const FaceCounts& CountAgain(bool bSelectedOnly) const;
    // The counts become these, to be scored when asked.
    static void Keep(Tally& tally, const FaceCounts& counts);

    void Show() const
    {
        if (m_bShown)
            m_display.ShowDice(m_view);
    }

    IGameDisplay& m_display;
    bool m_bShown;
    const CScoring* m_pScoring = &CScoring::Default();
    DiceView m_view; // the dice, the held row and the buttons
    mutable Tally m_inPlay;
    mutable Tally m_selected;
};
