// CGame's flow: each call in does one step and returns; a pause is asked of
// the pacing seam, and OnPauseOver takes the next step.
#include "Game.h"

#include "GameEvents.h"
#include "SeedSource.h"

void CGame::OnTimer()
{
    if (m_phase == GamePhase::BetweenTurns)
        PassTurn();
    else if (m_phase == GamePhase::AwaitingMove)
        AskSeatForMove();
}

bool CGame::IsPausing() const
{
    return m_phase == GamePhase::RollOnShow || m_phase == GamePhase::PickOnShow || m_phase == GamePhase::ResultOnShow;
}

void CGame::Pause(GamePhase phase, PauseKind kind, int ms)
{
    m_phase = phase;
    // Last of every step: a pause of no length may end inside the call.
    m_pacing.StartPause(kind, ms);
}

void CGame::OnPauseOver()
{
    switch (m_phase) {
    case GamePhase::RollOnShow: {
        m_phase = GamePhase::AwaitingMove;
        // Checked once: the recorder and the bust test read the same answer.
        const bool bScores = m_pScoring->HasScoringDice(CountDice(false));
        if (m_pMoveEvents)
            m_pMoveEvents->DiceRolled(m_board.Dice());
        if (m_pEvents)
            m_pEvents->Rolled(bScores);
        PromptAfterRoll(bScores);
        break;
    }
    case GamePhase::PickOnShow:
        m_phase = GamePhase::AwaitingMove;
        if (m_bBankAfterPick)
            Bank();
        else
            RollOn();
        break;
    case GamePhase::ResultOnShow:
        m_phase = GamePhase::BetweenTurns;
        ResetTurn();
        m_bTurnInProgress = false;
        break;
    default:
        break; // a pause of a game since ended
    }
}

void CGame::AskSeatForMove()
{
    if (m_pControllerInTurn == nullptr)
        m_pControllerInTurn = &m_controllers.Of(RowOf(m_pCurrentPlayer), *m_pCurrentPlayer);
    if (const std::optional<TurnMove> move = m_pControllerInTurn->MoveFor(*this))
        PlayMove(*move);
}

// The seat's picks are shown for a while before its roll or bank.
void CGame::PlayMove(const TurnMove& move)
{
    for (int slot = 0; slot < kDice; ++slot) {
        const DieSlot& die = Dice()[static_cast<std::size_t>(slot)];
        const bool bPick = ((move.nSetAsideSlots >> slot) & 1u) != 0;
        if (die.bInPlay && die.bSelected != bPick)
            SelectDie(slot, bPick);
    }
    m_bBankAfterPick = move.bBank;
    Pause(GamePhase::PickOnShow, PauseKind::ComputerPick, kComputerPauseMs);
}

void CGame::PassTurn()
{
    const int nRows = static_cast<int>(m_rows.size());
    const int i = RowOf(m_pCurrentPlayer);
    const int next = (i + 1 >= nRows) ? 0 : i + 1;

    if (next == 0) {
        if (Player* pWinner = RoundWinner()) {
            m_nMarkedRow = RowOf(pWinner);
            ShowPlayers();
            SetCurrentPlayer(pWinner);
            GameOver();
            return;
        }
        m_nTurnNumber += 1;
    }

    m_nMarkedRow = next;
    ShowPlayers();
    SetCurrentPlayer(m_rows[static_cast<std::size_t>(next)]);
    m_nRollCount = 0;
    m_nTurnScore = 0;
    RefreshDisplay();
    if (m_pMoveEvents)
        m_pMoveEvents->TurnStarted(next, m_nTurnNumber);
    m_bTurnInProgress = true;
    Roll();
}

void CGame::Roll()
{
    m_nRollCount += 1;
    SetCommentary(GameCommentary::Line::Rolling);
    RefreshDisplay();
    const RollSpin spin = m_board.Roll(m_seeds.NextSeed());
    if (m_pMoveEvents)
        m_pMoveEvents->RollSpun(spin);
    Pause(GamePhase::RollOnShow, PauseKind::RollSpin);
}

// A bust ends the turn; from the third roll on, where that rule is played, a
// roll whose dice do not all score leaves only End Turn, or banks at once when
// the turn is worth too little.
void CGame::PromptAfterRoll(bool bScores)
{
    auto prompt = [this] { SetCommentary(GameCommentary::Line::SelectDice); };
    if (!bScores) {
        EndTurn(TurnOutcome::Bust);
    } else if (m_nRollCount >= 3 && Rules().bThirdRollRule && !m_board.Worth(false).bAllScore) {
        if (m_nTurnScore + m_board.Worth(false).nPoints < LeastToBank()) {
            EndTurn(TurnOutcome::Bank);
        } else {
            prompt();
            RefreshDisplay();
            m_board.SetRollEnabled(false);
        }
    } else {
        m_board.SetRollEnabled(true);
        m_board.SetEndTurnEnabled(true);
        prompt();
        RefreshDisplay();
    }
}

void CGame::RollOn()
{
    if (!IsValidSelection()) {
        m_dialogs.ShowMessage(kInvalidSelection, MessageIcon::Exclamation);
        return;
    }
    // Without six fresh dice, a turn that sets every die aside banks.
    if (!Rules().bFreshDice && CountUnselectedDice() == 0) {
        Bank();
        return;
    }
    AddSelectionToTurn();
    SetAsideSelection();

    if (m_board.NoDieInPlay()) {
        // The six renewed dice: their roll does not count towards the third-roll rule.
        m_board.RenewDice();
        m_nRollCount -= 1;
    }
    RefreshDisplay();
    Roll();
}

void CGame::Bank()
{
    if (!IsValidSelection()) {
        m_dialogs.ShowMessage(kInvalidSelection, MessageIcon::Exclamation);
        return;
    }
    AddSelectionToTurn();
    SetAsideSelection();
    EndTurn(TurnOutcome::Bank);
}

void CGame::EndTurn(TurnOutcome outcome)
{
    const bool bBank = outcome == TurnOutcome::Bank;
    bool bBanked = false;
    if (m_nTurnScore < LeastToBank()) {
        SetCommentary(GameCommentary::Line::TooFewPoints);
    } else if (!bBank) {
        SetCommentary(GameCommentary::Line::Lost, m_nTurnScore);
    } else {
        m_pCurrentPlayer->m_nScore += m_nTurnScore;
        MarkEntered();
        SetCommentary(GameCommentary::Line::Scored, m_nTurnScore);
        bBanked = true;
    }
    const int nPenalty = CountBust(!bBank);
    if (nPenalty != 0)
        SetCommentary(GameCommentary::Line::BustPenalty, nPenalty);
    if (bBanked || nPenalty != 0)
        ShowPlayers();
    if (m_pEvents) {
        m_pEvents->TurnEnded(bBank, bBanked);
        m_pEvents->TurnScored(RowOf(m_pCurrentPlayer), m_nTurnNumber, bBanked ? m_nTurnScore : -nPenalty, !bBank);
    }
    RefreshDisplay();
    // The dice stay on show through the pause, but are no longer to pick from.
    Pause(GamePhase::ResultOnShow, PauseKind::TurnResult, kEndTurnPauseMs);
}
