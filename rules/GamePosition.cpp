// CGame's reading of the position: the selection queries, whose turn it is,
// and the buttons' guards.
#include "Game.h"

bool CGame::IsComputerTurn() const
{
    return m_pCurrentPlayer != nullptr && m_pCurrentPlayer->Type() == SeatType::Computer;
}

bool CGame::IsPlayedAtWindow() const
{
    if (m_pCurrentPlayer == nullptr)
        return false;
    const SeatType type = m_pCurrentPlayer->Type();
    return type == SeatType::Human || type == SeatType::Other;
}

// Only while the game awaits the move of a person in turn: never during a
// pause, the turn of a computer or of a player at another computer, or
// before or after a game.
bool CGame::IsPersonToMove() const
{
    return m_phase == GamePhase::AwaitingMove && IsPlayedAtWindow();
}

bool CGame::CanPersonSelectDice() const
{
    return m_bGameInProgress && IsPersonToMove() && m_nRollCount > 0 && HasScoringDice();
}

void CGame::OnRoll()
{
    if (IsPersonToMove())
        RollOn();
}

void CGame::OnEndTurn()
{
    if (IsPersonToMove())
        Bank();
}

void CGame::OnDie(int face, bool bSelected)
{
    // Not the person's to pick: the button's own toggle is undone.
    if (m_pCurrentPlayer != nullptr && !IsPersonToMove())
        m_board.ShowAgain();
    else
        SelectDie(face, bSelected);
}

void CGame::ReportInvalidDice(int nInvalid) const
{
    for (int i = 0; i < nInvalid; ++i)
        m_dialogs.ShowMessage(kLogicError, MessageIcon::Exclamation);
}

bool CGame::HasScoringDice() const
{
    return m_pScoring->HasScoringDice(CountDice(false));
}

int CGame::RowOf(const Player* p) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == p)
            return static_cast<int>(i);
    // No row, as for a null player.
    return -1;
}
