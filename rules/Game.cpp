#include "Game.h"

#include "ComputerPlayer.h"
#include "ComputerStrategy.h"
#include "GameEvents.h"
#include "Profile.h"
#include "SeedSource.h"

namespace {

// Shows the wait cursor for the life of the guard.
class WaitCursor
{
public:
    explicit WaitCursor(IGamePacing& pacing) : m_pacing(pacing) { m_pacing.SetWaitCursor(true); }
    ~WaitCursor() { m_pacing.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IGamePacing& m_pacing;
};

// Busy, with the wait cursor, while the computer decides: no tick starts a second decision.
class BusyWait
{
public:
    BusyWait(IGamePacing& pacing, bool& bBusy) : m_pacing(pacing), m_bBusy(bBusy)
    {
        m_pacing.SetWaitCursor(true);
        m_bBusy = true;
    }
    ~BusyWait()
    {
        m_bBusy = false;
        m_pacing.SetWaitCursor(false);
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    IGamePacing& m_pacing;
    bool& m_bBusy;
};

} // namespace

CGame::CGame(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile)
    : m_display(seams.display), m_dialogs(seams.dialogs), m_pacing(seams.pacing), m_seeds(seeds), m_profile(profile),
      m_board(seams.display), m_highScores(scoreFile)
{
    m_players.LoadPlayers(m_profile);
}

CGame::~CGame() = default;

bool CGame::ConfirmEndGame()
{
    return !m_bGameInProgress || m_dialogs.AskYesNo(kEndGameQuestion);
}

void CGame::OnNewGame()
{
    if (!ConfirmEndGame())
        return;
    EndGame();
    if (m_rows.empty()) {
        m_dialogs.MessageBox(kNoActivePlayers, MessageIcon::Information);
        return;
    }
    m_board.EnableAllDice(true);
    m_pacing.StartTimer(kTimerId, kTimerIntervalMs);
    m_bTurnInProgress = false;
    SetCurrentPlayer(m_rows.back());
    if (m_pEvents)
        m_pEvents->GameStarted(m_rows);
    OnTimer(kTimerId);
    m_bGameInProgress = true;
}

void CGame::OnTimer(unsigned int /*nIDEvent*/)
{
    if (!m_bTurnInProgress)
        PassTurn();
    else if (IsComputerTurn() && !m_bBusy)
        ComputerStep();
}

void CGame::ComputerStep()
{
    BusyWait busy(m_pacing, m_bBusy);
    if (m_pComputerInTurn == nullptr)
        m_pComputerInTurn = &ComputerOfCurrentRow();
    m_pComputerInTurn->PlayStep(*this);
}

// Looked up by skill at the row's first move of the game: a skill changes
// only between games, and every game makes its line-up again.
CComputerPlayer& CGame::ComputerOfCurrentRow()
{
    const int row = RowOf(m_pCurrentPlayer);
    if (row < 0)
        return ComputerFor(m_pCurrentPlayer->GetSkill());
    CComputerPlayer*& pComputer = m_rowComputers[static_cast<std::size_t>(row)];
    if (pComputer == nullptr)
        pComputer = &ComputerFor(m_pCurrentPlayer->GetSkill());
    return *pComputer;
}

void CGame::SetCurrentPlayer(Player* pPlayer)
{
    m_pCurrentPlayer = pPlayer;
    m_pComputerInTurn = nullptr;
}

// Made at a skill's first move and kept for the life of the game object, so
// that no command run during a computer's pause can take it away mid-move.
CComputerPlayer& CGame::ComputerFor(const std::string& strSkill)
{
    std::unique_ptr<CComputerPlayer>& pComputer = m_computers[strSkill];
    if (!pComputer)
        pComputer = std::make_unique<CComputerPlayer>(m_pacing, MakeComputerStrategy(strSkill));
    return *pComputer;
}

void CGame::PassTurn()
{
    const int nRows = static_cast<int>(m_rows.size());
    const int i = RowOf(m_pCurrentPlayer);
    const int next = (i + 1 >= nRows) ? 0 : i + 1;

    if (next == 0) {
        if (Player* pWinner = RoundWinner()) {
            m_display.DeselectAllRows();
            m_display.SelectRow(RowOf(pWinner));
            SetCurrentPlayer(pWinner);
            GameOver();
            m_bBusy = false;
            return;
        }
        m_nTurnNumber += 1;
    }

    m_display.DeselectAllRows();
    m_display.SelectRow(next);
    SetCurrentPlayer(m_rows[static_cast<std::size_t>(next)]);
    m_nRollCount = 0;
    m_nTurnScore = 0;
    RefreshDisplay();
    if (m_pEvents)
        m_pEvents->TurnStarted(next, m_nTurnNumber);
    StartRoll();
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

void CGame::StartRoll()
{
    m_bTurnInProgress = true;
    RollDice();
}

void CGame::RollDice()
{
    {
        WaitCursor wait(m_pacing);
        m_nRollCount += 1;
        m_bBusy = true;
        SetCommentary(GameCommentary::Line::Rolling);
        RefreshDisplay();

        m_board.Roll(m_seeds.NextSeed());
        // Checked once: the recorder and the bust test read the same answer.
        const FaceCounts& rolled = CountDice(false);
        const bool bScores = CDiceRules::HasScoringDice(rolled);
        if (m_pEvents) {
            m_pEvents->DiceRolled(m_board.Dice());
            m_pEvents->Rolled(bScores);
        }
        PromptAfterRoll(bScores);
    }
    m_bBusy = false;
}

// A bust ends the turn; from the third roll on, a roll whose dice do not all
// score leaves only End Turn, or banks at once when the turn is worth too little.
void CGame::PromptAfterRoll(bool bScores)
{
    auto prompt = [this] { SetCommentary(GameCommentary::Line::SelectDice); };
    if (!bScores) {
        EndTurn(false);
    } else if (m_nRollCount >= 3 && !m_board.Worth(false).bAllScore) {
        if (m_nTurnScore + m_board.Worth(false).nPoints < kMinimumBank) {
            EndTurn(true);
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

void CGame::DoRoll()
{
    if (!IsValidSelection()) {
        m_dialogs.MessageBox(kInvalidSelection, MessageIcon::Exclamation);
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
    StartRoll();
}

void CGame::DoEndTurn()
{
    if (!IsValidSelection()) {
        m_dialogs.MessageBox(kInvalidSelection, MessageIcon::Exclamation);
        return;
    }
    AddSelectionToTurn();
    SetAsideSelection();
    EndTurn(true);
    m_bTurnInProgress = false;
}

void CGame::EndTurn(bool bBank)
{
    WaitCursor wait(m_pacing);
    // The dice stay on show through the pause, but are no longer to pick from.
    m_bEndingTurn = true;
    bool bBanked = false;
    if (m_nTurnScore < kMinimumBank) {
        SetCommentary(GameCommentary::Line::TooFewPoints);
    } else if (!bBank) {
        SetCommentary(GameCommentary::Line::Lost, m_nTurnScore);
    } else {
        m_pCurrentPlayer->m_nScore += m_nTurnScore;
        const int row = RowOf(m_pCurrentPlayer);
        if (row >= 0)
            m_display.SetRowScore(row, m_pCurrentPlayer->m_nScore);
        SetCommentary(GameCommentary::Line::Scored, m_nTurnScore);
        bBanked = true;
    }
    if (m_pEvents) {
        m_pEvents->TurnEnded(bBank, bBanked);
        m_pEvents->TurnScored(RowOf(m_pCurrentPlayer), m_nTurnNumber, bBanked ? m_nTurnScore : 0, !bBank);
    }
    RefreshDisplay();
    m_pacing.Pause(kEndTurnPauseMs);
    ResetTurn();
    m_bTurnInProgress = false;
    m_bEndingTurn = false;
}

void CGame::SetCommentary(GameCommentary::Line line, int nPoints)
{
    m_commentary = {line, m_pCurrentPlayer, nPoints};
}

void CGame::SelectDie(int slot, bool bSelected)
{
    m_board.SelectDie(slot, bSelected);
}

void CGame::AddSelectionToTurn()
{
    const int nPoints = ScoreSelection();
    if (m_pEvents)
        m_pEvents->DiceKept(m_board.Dice(), nPoints);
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
    m_pacing.StopTimer(kTimerId);
    m_bGameInProgress = false;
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

    const int nScore = m_pCurrentPlayer->m_nScore;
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

std::string CGame::ScoreNotRecordedText(const std::string& fileName)
{
    std::string text = kScoreNotRecorded;
    return text.replace(text.find("%1"), 2, fileName);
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
    m_pacing.StopTimer(kTimerId);
    if (m_bGameInProgress && m_pEvents)
        m_pEvents->GameAbandoned();
    m_bGameInProgress = false;
}

void CGame::FillPlayerList()
{
    for (int i = 0; i < m_players.GetSize(); ++i)
        m_players.GetAt(i)->m_nScore = 0;
    m_rows = m_players.ActivePlayers();
    m_pComputerInTurn = nullptr;
    m_rowComputers.assign(m_rows.size(), nullptr);
    m_display.RebuildPlayerRows(m_rows);
}

void CGame::SavePlayers()
{
    m_players.SavePlayers(m_profile);
}
