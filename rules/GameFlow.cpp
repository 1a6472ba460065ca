/*
 * Runs a game from its start to its winner on a repeating timer. OnNewGame clears the old game
 * through EndGame, starts the timer and makes the first tick itself. A tick passes the turn when
 * none is in progress, or else lets the computer take a step. PassTurn moves down the line-up and,
 * on coming back to the first row, looks for a winner before it counts a new round; GameOver then
 * closes the game and sees to the high scores.
 */
#include "GameFlow.h"

#include "Profile.h"

CGameFlow::CGameFlow(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile)
    : CComputerPlayer(seams, seeds), m_profile(profile), m_highScores(scoreFile)
{
    m_players.LoadPlayers(m_profile);
}

bool CGameFlow::ConfirmEndGame()
{
    return !m_bGameInProgress || m_dialogs.AskYesNo(kEndGameQuestion);
}

void CGameFlow::OnNewGame()
{
    if (!ConfirmEndGame())
        return;
    EndGame();
    // Tested only after EndGame, which rebuilds the line-up from the seats; back() below needs at
    // least one row.
    if (m_rows.empty()) {
        m_dialogs.MessageBox(kNoActivePlayers, MessageIcon::Information);
        return;
    }
    EnableCurrentDice(true);
    m_pacing.StartTimer(kTimerId, kTimerIntervalMs);
    m_bTurnInProgress = false;
    // Starting from the last row makes the tick below wrap to row 0. EndGame has zeroed the scores
    // and the round number, so the end test finds nobody at the goal and the round becomes 1.
    m_pCurrentPlayer = m_rows.back();
    OnTimer(kTimerId);
    m_bGameInProgress = true;
}

void CGameFlow::OnTimer(unsigned int /*nIDEvent*/)
{
    if (!m_bTurnInProgress)
        PassTurn();
    else if (IsComputerTurn() && !m_bBusy)
        ComputerStep();
}

void CGameFlow::PassTurn()
{
    const int nRows = static_cast<int>(m_rows.size());
    const int i = RowOf(m_pCurrentPlayer);
    // A player not in the line-up has row -1, which also leads to row 0.
    const int next = (i + 1 >= nRows) ? 0 : i + 1;

    if (next == 0) {
        int nHighest = 0;
        bool bReached = false;
        for (const Player* p : m_rows) {
            bReached = bReached || p->m_nScore >= kWinningScore;
            nHighest = std::max(nHighest, p->m_nScore);
        }
        if (bReached) {
            Player* pWinner = nullptr;
            int nLeaders = 0;
            for (Player* p : m_rows) {
                if (p->m_nScore == nHighest) {
                    pWinner = p;
                    ++nLeaders;
                }
            }
            // A shared lead plays another round: 10400, 10400 and 9000 have two leaders, while
            // 10400 and 10050 have one and end the game.
            if (nLeaders == 1) {
                m_display.DeselectAllRows();
                m_display.SelectRow(RowOf(pWinner));
                // GameOver takes the winner from m_pCurrentPlayer, so this must be set before the
                // call.
                m_pCurrentPlayer = pWinner;
                GameOver();
                m_bBusy = false;
                return;
            }
        }
        m_nTurnNumber += 1;
    }

    m_display.DeselectAllRows();
    m_display.SelectRow(next);
    m_pCurrentPlayer = m_rows[static_cast<std::size_t>(next)];
    m_nRollCount = 0;
    m_nTurnScore = 0;
    RefreshDisplay();
    StartRoll();
}

void CGameFlow::GameOver()
{
    // Stopped before the dialogs below open, so that no tick passes the turn while they wait for
    // an answer.
    m_pacing.StopTimer(kTimerId);
    m_bGameInProgress = false;
    EnableCurrentDice(false);
    SetRollEnabled(false);
    SetEndTurnEnabled(false);
    m_strCommentator = "Game Over.\nWinner is " + m_pCurrentPlayer->GetName();
    RefreshDisplay();

    const int nScore = m_pCurrentPlayer->m_nScore;
    // PassTurn raises the round number only after its end test, so here it is still the number of
    // rounds played.
    if (!m_highScores.IsHighScore(nScore, m_nTurnNumber))
        return;
    const std::string comment =
        m_pCurrentPlayer->IsType(PlayerWords::kHuman) ? m_dialogs.RunNewHighScoreDialog() : kComputerComment;
    const HighScoreTable::AddResult added =
        m_highScores.AddHighScore(m_pCurrentPlayer->GetName(), nScore, m_nTurnNumber, comment);
    if (added == HighScoreTable::AddResult::FileUnreadable)
        m_dialogs.MessageBox(ScoreNotRecordedText(m_highScores.FileName()), MessageIcon::Exclamation);
    m_dialogs.RunHighScoresDialog();
}

std::string CGameFlow::ScoreNotRecordedText(const std::string& fileName)
{
    return "Your score could not be recorded: " + fileName + " is in use or cannot be read.";
}

void CGameFlow::EndGame()
{
    m_pacing.StopTimer(kTimerId);
    m_bGameInProgress = false;
    ResetTurn();
    EnableCurrentDice(false);
    SetRollEnabled(false);
    SetEndTurnEnabled(false);
    FillPlayerList();
    m_nTurnNumber = 0;
    m_strCommentator = kNewGamePrompt;
    RefreshDisplay();
}

void CGameFlow::FillPlayerList()
{
    // Every seat is zeroed, including those that are not in the new line-up.
    for (int i = 0; i < m_players.GetSize(); ++i)
        m_players.GetAt(i)->m_nScore = 0;
    m_rows = m_players.ActivePlayers();
    m_display.RebuildPlayerRows(m_rows);
}

void CGameFlow::SavePlayers()
{
    m_players.SavePlayers(m_profile);
}
