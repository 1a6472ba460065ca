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

void CGame::OnPauseOver()
{
    switch (m_phase) {
    case GamePhase::RollOnShow:
        RollShown();
        break;
    case GamePhase::PickOnShow:
        PickShown();
        break;
    case GamePhase::ResultOnShow:
        ResultShown();
        break;
    default:
        break; // a pause of a game since ended
    }
}

// One look at the phase for both: the step a pause's end or a tick would take.
void CGame::NextStep()
{
    switch (m_phase) {
    case GamePhase::BetweenTurns:
        PassTurn();
        break;
    case GamePhase::AwaitingMove:
        AskSeatForMove();
        break;
    case GamePhase::RollOnShow:
        RollShown();
        break;
    case GamePhase::PickOnShow:
        PickShown();
        break;
    case GamePhase::ResultOnShow:
        ResultShown();
        break;
    default:
        break;
    }
}

void CGame::PickShown()
{
    m_phase = GamePhase::AwaitingMove;
    if (m_bBankAfterPick)
        Bank();
    else
        RollOn();
}

void CGame::ResultShown()
{
    m_phase = GamePhase::BetweenTurns;
    ResetTurn();
    m_bTurnInProgress = false;
}

void CGame::RollShown()
{
    m_phase = GamePhase::AwaitingMove;
    // Checked once: the recorder and the bust test read the same answer.
    // Dice score exactly when they make points; what they make is kept for
    // the questions of the move that follows.
    const bool bScores = Worth(false).nPoints > 0;
    if (m_pMoveEvents)
        m_pMoveEvents->DiceRolled(m_board.RolledFaces());
    if (m_pEvents)
        m_pEvents->Rolled(bScores);
    PromptAfterRoll(bScores);
}

void CGame::AskSeatForMove()
{
    if (m_pControllerInTurn == nullptr)
        m_pControllerInTurn = &m_controllers.Of(m_nCurrentRow, *m_pCurrentPlayer);
    if (const std::optional<TurnMove> move = m_pControllerInTurn->MoveFor(*this))
        PlayMove(*move);
}

// The seat's picks are shown for a while before its roll or bank: die by die
// where the dice are shown or the moves heard, at once where not.
void CGame::PlayMove(const TurnMove& move)
{
    if (m_bShown || m_pMoveEvents)
        PickDieByDie(move.setAside);
    else
        m_board.PickQuietly(move.setAside);
    m_bBankAfterPick = move.bBank;
    Pause(GamePhase::PickOnShow, PauseKind::ComputerPick, kComputerPauseMs);
}

// The picks beyond the move's put back, then the dice it picks in the order
// they were rolled.
void CGame::PickDieByDie(const FaceCounts& setAside)
{
    const FaceCounts& picked = m_board.CountDice(true);
    for (int face = 1; face <= 6; ++face)
        while (picked.Of(face) > setAside.Of(face))
            SelectDie(face, false);
    for (const int face : m_board.RolledFaces())
        if (picked.Of(face) < setAside.Of(face))
            SelectDie(face, true);
}

void CGame::PassTurn()
{
    const int nRows = static_cast<int>(m_rows.size());
    const int i = m_nCurrentRow;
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
    SetCurrentRow(next, m_rows[static_cast<std::size_t>(next)]);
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
    const std::uint32_t seed = m_seeds.NextSeed();
    m_board.Roll(seed);
    if (m_pMoveEvents)
        TellRollSpun(seed);
    Pause(GamePhase::RollOnShow, PauseKind::RollSpin);
}

void CGame::TellRollSpun(std::uint32_t seed)
{
    m_pMoveEvents->RollSpun(CDiceRoll::SpinOfFirst(seed, m_board.CountDiceInPlay()));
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
        RefuseSelection();
        return;
    }
    // Without six fresh dice, a turn that sets every die aside banks.
    if (!Rules().bFreshDice && CountUnselectedDice() == 0) {
        Bank();
        return;
    }
    AddSelectionToTurn();
    m_board.SetAsideBeforeRoll();

    if (m_board.NoDieInPlay()) {
        // The six renewed dice: their roll does not count towards the third-roll rule.
        m_board.RenewDice();
        m_nRollCount -= 1;
    }
    RefreshDisplay();
    Roll();
}

void CGame::RefuseSelection()
{
    m_dialogs.ShowMessage(kInvalidSelection, MessageIcon::Exclamation);
}

void CGame::Bank()
{
    if (!IsValidSelection()) {
        RefuseSelection();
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
    const int nLeast = LeastToBank(); // before a first bank marks the row entered
    if (m_nTurnScore < nLeast) {
        SetCommentary(GameCommentary::Line::TooFewPoints);
    } else if (!bBank) {
        SetCommentary(m_nTurnScore > 0 ? GameCommentary::Line::Lost : GameCommentary::Line::NothingToScore,
                      m_nTurnScore);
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
    if (m_pMoveEvents)
        m_pMoveEvents->TurnLeast(nLeast);
    if (m_pEvents) {
        m_pEvents->TurnEnded(bBank, bBanked);
        m_pEvents->TurnScored(m_nCurrentRow, m_nTurnNumber, bBanked ? m_nTurnScore : -nPenalty, !bBank);
    }
    RefreshDisplay();
    // The dice stay on show through the pause, but are no longer to pick from.
    Pause(GamePhase::ResultOnShow, PauseKind::TurnResult, kEndTurnPauseMs);
}
