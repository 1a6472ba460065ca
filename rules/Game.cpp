#include "Game.h"

#include "GameEvents.h"
#include "Profile.h"

CGame::CGame(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile)
    : m_display(seams.display), m_bShown(!seams.display.ShowsNothing()), m_dialogs(seams.dialogs),
      m_pacing(seams.pacing), m_seeds(seeds), m_board(seams.display), m_winnerEntry(scoreFile, seams.dialogs)
{
    m_players.LoadPlayers(profile);
}

CGame::~CGame() = default;

// A game in progress ends where it stands: the window has asked first.
void CGame::OnNewGame()
{
    EndGame();
    if (m_rows.empty()) {
        m_dialogs.ShowMessage(kNoActivePlayers, MessageIcon::Information);
        return;
    }
    m_board.EnableAllDice(true);
    m_pacing.StartTimer(kTimerIntervalMs);
    m_bTurnInProgress = false;
    SetCurrentPlayer(m_rows.back());
    m_bGameInProgress = true;
    m_phase = GamePhase::BetweenTurns;
    if (m_pEvents)
        m_pEvents->GameStarted(m_rows);
    OnTimer();
}

void CGame::SetCurrentPlayer(Player* pPlayer)
{
    m_pCurrentPlayer = pPlayer;
    m_pControllerInTurn = nullptr;
}

// The single highest score once someone has reached the goal; none on a tie.
Player* CGame::RoundWinner() const
{
    int nHighest = 0;
    bool bReached = false;
    for (const Player* p : m_rows) {
        bReached = bReached || p->m_nScore >= kWinningScore;
        nHighest = std::max(nHighest, p->m_nScore);
    }
    if (!bReached)
        return nullptr;
    Player* pWinner = nullptr;
    int nLeaders = 0;
    for (Player* p : m_rows) {
        if (p->m_nScore == nHighest) {
            pWinner = p;
            ++nLeaders;
        }
    }
    return nLeaders == 1 ? pWinner : nullptr;
}

void CGame::SetCommentary(GameCommentary::Line line, int nPoints)
{
    m_commentary = {line, m_pCurrentPlayer, nPoints};
}

void CGame::SetEvents(IGameEvents* pEvents)
{
    m_pEvents = pEvents;
    m_pMoveEvents = pEvents != nullptr && !pEvents->HearsOnlyResults() ? pEvents : nullptr;
}

void CGame::SelectDie(int slot, bool bSelected)
{
    m_board.SelectDie(slot, bSelected);
    if (m_pMoveEvents)
        m_pMoveEvents->DiePicked(slot, bSelected);
}

void CGame::AddSelectionToTurn()
{
    const int nPoints = ScoreSelection();
    if (m_pMoveEvents)
        m_pMoveEvents->DiceKept(m_board.Dice(), nPoints);
    m_nTurnScore += nPoints;
    RefreshDisplay();
}

void CGame::SetAsideSelection()
{
    m_board.SetAsideSelection();
}

void CGame::ResetTurn()
{
    m_board.ResetDice();
    m_nRollCount = 0;
    m_nTurnScore = 0;
    RefreshDisplay();
}

void CGame::GameOver()
{
    m_pacing.StopTimer();
    m_bGameInProgress = false;
    m_phase = GamePhase::NoGame;
    m_board.EnableAllDice(false);
    m_board.SetRollEnabled(false);
    m_board.SetEndTurnEnabled(false);
    SetCommentary(GameCommentary::Line::GameOver);
    RefreshDisplay();
    if (m_pEvents) {
        std::vector<int> finalScores;
        for (const Player* p : m_rows)
            finalScores.push_back(p->m_nScore);
        m_pEvents->GameFinished(RowOf(m_pCurrentPlayer), finalScores);
    }

    if (!m_winnerEntry.HasPlace(m_pCurrentPlayer->m_nScore, m_nTurnNumber))
        return;
    if (m_pCurrentPlayer->Type() != SeatType::Human) {
        RecordWinner(kComputerComment);
        return;
    }
    m_phase = GamePhase::AwaitingWinnerComment;
    // Last: the answer may come inside the call.
    m_dialogs.AskWinnerComment();
}

void CGame::OnWinnerComment(const std::string& comment)
{
    if (m_phase == GamePhase::AwaitingWinnerComment)
        RecordWinner(comment);
}

void CGame::RecordWinner(const std::string& comment)
{
    m_phase = GamePhase::NoGame;
    m_winnerEntry.Enter(m_pCurrentPlayer->GetName(), m_pCurrentPlayer->m_nScore, m_nTurnNumber, comment);
}

void CGame::EndGame()
{
    AbandonGame();
    ResetTurn();
    m_board.EnableAllDice(false);
    m_board.SetRollEnabled(false);
    m_board.SetEndTurnEnabled(false);
    FillPlayerList();
    m_nTurnNumber = 0;
    m_commentary = {};
    RefreshDisplay();
}

void CGame::AbandonGame()
{
    m_pacing.StopTimer();
    if (IsPausing())
        m_pacing.CancelPause();
    m_phase = GamePhase::NoGame;
    if (m_bGameInProgress && m_pEvents)
        m_pEvents->GameAbandoned();
    m_bGameInProgress = false;
}

void CGame::FillPlayerList()
{
    for (int i = 0; i < m_players.GetSize(); ++i)
        m_players.GetAt(i)->m_nScore = 0;
    m_rows = m_players.ActivePlayers(m_controllers.HasSource());
    m_pControllerInTurn = nullptr;
    m_controllers.NewLineUp(m_rows.size());
    m_nMarkedRow = -1;
    ShowPlayers();
}

void CGame::ShowPlayers()
{
    if (m_bShown)
        m_display.ShowPlayers({m_rows, m_nMarkedRow});
}
