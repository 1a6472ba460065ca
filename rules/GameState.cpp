/*
 * Holds the state of the dice, the buttons and the turn, and passes changes on to the display.
 * Setting a die's face, place in play or selection stores the value and shows it at once. The turn
 * score, roll count, commentator and round number reach the screen only through RefreshDisplay, so
 * code that changes them has to call it afterwards.
 */
#include "GameState.h"

CGameState::CGameState(const GameSeams& seams, ISeedSource& seeds)
    : m_strCommentator("Please start a new game using File->New Game."), m_display(seams.display),
      m_dialogs(seams.dialogs), m_pacing(seams.pacing), m_seeds(seeds)
{
    // The dice start as 1 to 6, valid faces before any roll.
    for (int i = 0; i < kDice; ++i)
        m_arrDice[static_cast<std::size_t>(i)].value = i + 1;
}

void CGameState::SetDieFace(int slot, int value)
{
    m_arrDice[static_cast<std::size_t>(slot)].value = value;
    m_display.ShowDieFace(slot, value);
}

void CGameState::PutDieInPlay(int slot, bool bInPlay)
{
    m_arrDice[static_cast<std::size_t>(slot)].bInPlay = bInPlay;
    m_display.ShowDie(slot, bInPlay);
}

void CGameState::SelectDie(int slot, bool bSelected)
{
    m_arrDice[static_cast<std::size_t>(slot)].bSelected = bSelected;
    m_display.CheckDie(slot, bSelected);
}

void CGameState::SetHeldDie(int slot, int value, bool bOccupied)
{
    m_arrHeldDice[static_cast<std::size_t>(slot)] = {value, bOccupied};
    m_display.ShowHeldDie(slot, value, bOccupied);
}

void CGameState::SetDieEnabled(int slot, bool bEnable)
{
    // Only the display is told; no record of it is kept here.
    m_display.EnableDie(slot, bEnable);
}

void CGameState::EnableCurrentDice(bool bEnable)
{
    for (int i = 0; i < kDice; ++i)
        SetDieEnabled(i, bEnable);
}

void CGameState::SetRollEnabled(bool bEnable)
{
    m_bRollEnabled = bEnable;
    m_display.EnableRoll(bEnable);
}

void CGameState::SetEndTurnEnabled(bool bEnable)
{
    m_bEndTurnEnabled = bEnable;
    m_display.EnableEndTurn(bEnable);
}

void CGameState::RefreshDisplay()
{
    m_display.ShowFields(m_nTurnScore, m_nRollCount, m_strCommentator, m_nTurnNumber);
}

int CGameState::RowOf(const Player* p) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == p)
            return static_cast<int>(i);
    // PassTurn turns this -1 into row 0.
    return -1;
}

FaceCounts CGameState::CountDice(bool bSelectedOnly)
{
    FaceCounts counts;
    for (const DieSlot& d : m_arrDice) {
        if (!d.bInPlay || (bSelectedOnly && !d.bSelected))
            continue;
        // The value itself is the index into the counts, so others are kept out and tallied apart.
        // Dice in play of 5, 5, 1 and 7 give c[5] = 2, c[1] = 1 and nInvalid = 1, hence one
        // message.
        if (d.value >= 1 && d.value <= 6)
            ++counts.c[static_cast<std::size_t>(d.value)];
        else
            ++counts.nInvalid;
    }
    for (int i = 0; i < counts.nInvalid; ++i)
        m_dialogs.MessageBox(kLogicError, MessageIcon::Exclamation);
    return counts;
}
