#pragma once

#include "DiceRoll.h"
#include "DiceRules.h"
#include "DiceState.h"
#include "GameDisplayInterface.h"
#include "Scoring.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The dice of a turn as counts: the faces in play, the pick among them, how
// many are set aside, and what is open to the player. Each change goes to a
// display that shows something together with what changed, so that it can
// place the dice; one that shows nothing is told nothing.
class CDiceBoard
{
public:
    static constexpr int kDice = 6;

    explicit CDiceBoard(IGameDisplay& display);
    CDiceBoard(const CDiceBoard&) = delete;
    CDiceBoard& operator=(const CDiceBoard&) = delete;

    const DiceState& State() const { return m_state; }
    bool IsRollEnabled() const { return m_state.bRollEnabled; }
    bool IsEndTurnEnabled() const { return m_state.bEndTurnEnabled; }
    // The faces of the last roll (or layout) in the order they were drawn,
    // which is the tray's order of the dice in play until some are set aside.
    std::span<const int> RolledFaces() const { return {m_rolled.data(), static_cast<std::size_t>(m_nRolled)}; }

    // What the dice are worth from now on; the game's own rules until told.
    void UseScoring(const CScoring& scoring)
    {
        m_pScoring = &scoring;
        m_inPlayWorth.bKnown = false;
        m_pickedWorth.bKnown = false;
        m_asked = {{}, scoring.Worth({})};
    }
    const CScoring& Scoring() const { return *m_pScoring; }

    // The display shows the dice again as they are: a click's own toggle undone.
    void ShowAgain() const { ShowControls(); }
    void EnableDice(bool bEnable)
    {
        m_state.bDiceEnabled = bEnable;
        ShowControls();
    }
    void SetRollEnabled(bool bEnable)
    {
        m_state.bRollEnabled = bEnable;
        ShowControls();
    }
    void SetEndTurnEnabled(bool bEnable)
    {
        m_state.bEndTurnEnabled = bEnable;
        ShowControls();
    }

    // The dice in play take the roll's values; the display plays its spin.
    void Roll(std::uint32_t seed);
    // One die of this face picked, or put back: false, and nothing changed,
    // when there is none of that face to pick or to put back.
    bool Pick(int face, bool bSelected);
    // The pick becomes these counts at once, untold: for a display that shows nothing.
    void PickQuietly(const FaceCounts& picked)
    {
        m_state.picked = picked;
        // Counts are plain ints, without padding: the same bytes are the same counts.
        m_pickedWorth.bKnown = std::memcmp(&picked, &m_asked.counts, sizeof(FaceCounts)) == 0;
        m_pickedWorth.worth = m_asked.worth;
    }
    // The picked dice are set aside; the rest stay in play.
    void SetAsideSelection();
    // The same, when the rest are rolled next: where nothing is shown, only
    // how many dice stay in play and how many are held change, and the roll
    // draws the counts of faces and clears the pick.
    void SetAsideBeforeRoll()
    {
        if (m_bShown) {
            SetAsideSelection();
            return;
        }
        const int nPicked = m_state.picked.Total() + m_state.picked.nInvalid;
        m_state.nInPlay -= nPicked;
        m_state.nHeld = std::min(kDice, m_state.nHeld + nPicked);
        InPlayChanged();
    }
    // All six back in play after every die was set aside, none held.
    void RenewDice();
    // The dice as a turn starts: all six in play, none picked or held.
    void ResetDice();
    // These faces in play, in this order, and this many held; none picked.
    void LayOut(const std::vector<int>& inPlay, const std::vector<int>& held);

    bool NoDieInPlay() const { return m_state.nInPlay == 0; }
    int CountDiceInPlay() const { return m_state.nInPlay; }
    int CountUnselectedDice() const { return m_state.nInPlay - m_state.picked.Total() - m_state.picked.nInvalid; }
    // Face counts of the dice in play (all, or only the picked ones).
    const FaceCounts& CountDice(bool bSelectedOnly) const { return bSelectedOnly ? m_state.picked : m_state.inPlay; }
    // The number of the set of dice in play (CDiceRules::SetNumber), known
    // once rolled; -1 for dice that make no such set.
    int InPlaySet() const
    {
        if (m_nInPlaySet == kSetUnknown)
            m_nInPlaySet = CDiceRules::SetNumber(m_state.inPlay);
        return m_nInPlaySet;
    }
    // What the same dice make, scored at the first question after a change.
    const DiceWorth& Worth(bool bSelectedOnly) const
    {
        Score& score = bSelectedOnly ? m_pickedWorth : m_inPlayWorth;
        if (!score.bKnown) {
            score.worth = m_pScoring->Worth(CountDice(bSelectedOnly));
            score.bKnown = true;
        }
        return score.worth;
    }

    // What these dice are worth, as a seat has worked out its pick: the pick
    // then made of the same counts is scored already.
    void KnowWorth(const FaceCounts& counts, const DiceWorth& worth) const { m_asked = {counts, worth}; }

private:
    struct Score
    {
        DiceWorth worth;
        bool bKnown = false;
    };
    struct Asked
    {
        FaceCounts counts;
        DiceWorth worth;
    };

    void Show(const DiceChange& change) const
    {
        if (m_bShown)
            m_display.ShowDice(change, m_state);
    }
    // A change that needs no more than its kind, made only for a display that shows it.
    void Show(DiceChange::Kind kind) const
    {
        if (m_bShown)
            Tell(kind);
    }
    // Out of line, as what the game tells is: a step nobody watches carries none of its frame.
    [[gnu::noinline]] void Tell(DiceChange::Kind kind) const;
    [[gnu::noinline]] void TellRoll(std::uint32_t seed) const;
    void ShowControls() const { Show(DiceChange::Kind::Controls); }
    void ClearPick();
    void InPlayChanged()
    {
        m_inPlayWorth.bKnown = false;
        m_nInPlaySet = kSetUnknown;
    }
    // Every die in play again, none held; the faces known once rolled.
    void AllInPlay();

    IGameDisplay& m_display;
    bool m_bShown;
    const CScoring* m_pScoring = &CScoring::Default();
    DiceState m_state;
    std::array<int, kDice> m_rolled{};
    int m_nRolled = 0;
    static constexpr int kSetUnknown = -2;
    mutable int m_nInPlaySet = kSetUnknown;
    mutable Score m_inPlayWorth;
    mutable Score m_pickedWorth;
    mutable Asked m_asked{{}, CScoring::Default().Worth({})};
};
