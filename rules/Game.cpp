/*
 * Starts, ends and abandons a game, finds its winner, keeps the entry and bust records of each row
 * and picks the high-score table a win goes into. OnNewGame clears the old game through EndGame,
 * which rebuilds m_rows, then sizes the per-row records to match, so a row number indexes all
 * three. GameOver takes the current player as the winner and either records the result at once or
 * waits in AwaitingWinnerComment for OnWinnerComment. m_phase decides which later calls have any
 * effect.
 */
#include "Game.h"

#include "GameEvents.h"
#include "Profile.h"
#include "RuleBooks.h"

#include <algorithm>

CGame::CGame(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile)
    : m_display(seams.display), m_bShown(!seams.display.ShowsNothing()), m_dialogs(seams.dialogs),
      m_pacing(seams.pacing), m_bAskPauses(!seams.pacing.IgnoresPauses()), m_seeds(seeds), m_board(seams.display),
      m_scoreFile(scoreFile), m_winnerEntry(scoreFile, seams.dialogs)
{
    m_players.LoadPlayers(profile);
}

CGame::~CGame() = default;

// A game in progress ends where it stands: the window has asked first.
void CGame::OnNewGame()
{
    // Comes before the test for players, because EndGame refills m_rows from the seats as they are
    // now.
    EndGame();
    if (m_rows.empty()) {
        m_dialogs.ShowMessage(kNoActivePlayers, MessageIcon::Information);
        return;
    }
    // The new rules take effect only here, so a refused start leaves the old scoring in place.
    // ChooseWinnerEntry reads Rules() and has to follow.
    m_pScoring = &CScoring::For(m_nextRules);
    m_board.UseScoring(*m_pScoring);
    ChooseWinnerEntry();
    m_arrEntered.assign(m_rows.size(), false);
    m_arrBustsInRow.assign(m_rows.size(), 0);
    m_board.EnableDice(true);
    m_pacing.StartTimer(kTimerIntervalMs);
    m_bTurnInProgress = false;
    // Starting from the last row, a turn passed on round the line-up begins at row 0.
    SetCurrentPlayer(m_rows.back());
    m_bGameInProgress = true;
    m_phase = GamePhase::BetweenTurns;
    if (m_pEvents) {
        m_pEvents->GameRules(Rules());
        m_pEvents->GameStarted(m_rows);
    }
    // A direct call, so the first step does not wait out a timer interval.
    OnTimer();
}

void CGame::SetCurrentPlayer(Player* pPlayer)
{
    SetCurrentRow(RowOf(pPlayer), pPlayer);
}

// The single highest score once someone has reached the goal; none on a tie.
// Scores never fall below 0, so the highest is at least 0. One pass: asked
// at the end of every round.
Player* CGame::RoundWinner() const
{
    int nHighest = 0;
    int nLeaders = 0;
    Player* pWinner = nullptr;
    for (Player* p : m_rows) {
        if (p->m_nScore > nHighest) {
            nHighest = p->m_nScore;
            // Back to 0 because the next test counts this same player. Scores 300, 500, 500 give
            // one leader at 300, one at the first 500 and two at the second: a tie, so no winner.
            nLeaders = 0;
        }
        if (p->m_nScore == nHighest) {
            pWinner = p;
            ++nLeaders;
        }
    }
    if (m_rows.empty() || nHighest < Rules().nGoal)
        return nullptr;
    return nLeaders == 1 ? pWinner : nullptr;
}

int CGame::LeastBeforeEntry() const
{
    const std::size_t row = static_cast<std::size_t>(RowOf(m_pCurrentPlayer));
    // A row outside the records, as a negative one becomes once cast to an unsigned type, counts
    // as entered and needs only the minimum bank.
    const bool bEntered = row >= m_arrEntered.size() || m_arrEntered[row];
    return bEntered ? Rules().nMinimumBank : std::max(Rules().nMinimumBank, Rules().nEntryMinimum);
}

int CGame::BustsInRow() const
{
    const std::size_t row = static_cast<std::size_t>(RowOf(m_pCurrentPlayer));
    return row < m_arrBustsInRow.size() ? m_arrBustsInRow[row] : 0;
}

int CGame::BustPenaltyNow() const
{
    // Two busts must already stand, so that one now would be the third.
    if (Rules().nThreeBustPenalty == 0 || m_pCurrentPlayer == nullptr || BustsInRow() < kBustsForPenalty - 1)
        return 0;
    // Capped at the score: a penalty of 1000 against a score of 400 takes 400.
    return std::min(Rules().nThreeBustPenalty, m_pCurrentPlayer->m_nScore);
}

void CGame::MarkEntered()
{
    if (Rules().nEntryMinimum <= Rules().nMinimumBank)
        return;
    if (const auto row = static_cast<std::size_t>(RowOf(m_pCurrentPlayer)); row < m_arrEntered.size())
        m_arrEntered[row] = true;
}

// The penalty never takes a score below 0, and the row starts again after it.
int CGame::CountBust(bool bBust)
{
    if (Rules().nThreeBustPenalty == 0)
        return 0;
    const std::size_t row = static_cast<std::size_t>(RowOf(m_pCurrentPlayer));
    if (row >= m_arrBustsInRow.size())
        return 0;
    int& nBusts = m_arrBustsInRow[row];
    if (!bBust) {
        nBusts = 0;
        return 0;
    }
    // Read before the count changes: at two busts it yields the penalty, while the next line puts
    // the count back to 0, from which it would yield none.
    const int nPenalty = BustPenaltyNow();
    nBusts = nBusts + 1 >= kBustsForPenalty ? 0 : nBusts + 1;
    m_pCurrentPlayer->m_nScore -= nPenalty;
    return nPenalty;
}

void CGame::SetEvents(IGameEvents* pEvents)
{
    m_pEvents = pEvents;
    m_pMoveEvents = pEvents != nullptr && !pEvents->HearsOnlyResults() ? pEvents : nullptr;
}

// A pick the dice do not allow shows the dice again as they were.
void CGame::SelectDie(int face, bool bSelected)
{
    if (!m_board.Pick(face, bSelected))
        m_board.ShowAgain();
    else if (m_pMoveEvents)
        m_pMoveEvents->DiePicked(face, bSelected);
}

// The picked dice's values in the order they were rolled: of each face, the
// first ones rolled, as the tray picks them.
void CGame::TellDiceKept(int nPoints)
{
    // A copy to count down. With 5, 1, 5, 3 rolled and one 5 and the 1 picked, the first 5 uses up
    // its count, the 1 follows and the second 5 is passed over: 5, 1 is told.
    FaceCounts left = m_board.CountDice(true);
    std::array<int, kDice> kept{};
    std::size_t n = 0;
    for (const int face : m_board.RolledFaces()) {
        int& nLeft = left.Of(face);
        if (nLeft > 0) {
            --nLeft;
            kept[n++] = face;
        }
    }
    // Called only with a listener for moves set; AddSelectionToTurn tests for it.
    m_pMoveEvents->DiceKept({kept.data(), n}, nPoints);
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
    m_board.EnableDice(false);
    m_board.SetRollEnabled(false);
    m_board.SetEndTurnEnabled(false);
    SetCommentary(GameCommentary::Line::GameOver);
    RefreshDisplay();
    if (m_pEvents) {
        std::vector<int> finalScores;
        for (const Player* p : m_rows)
            finalScores.push_back(p->m_nScore);
        m_pEvents->GameFinished(m_nCurrentRow, finalScores);
    }

    if (!m_pEntryInPlay || !m_pEntryInPlay->HasPlace(m_pCurrentPlayer->m_nScore, m_nTurnNumber))
        return;
    if (m_pCurrentPlayer->Type() != SeatType::Human) {
        RecordWinner(kComputerComment);
        return;
    }
    // Set before asking, since OnWinnerComment drops an answer that comes in any other phase.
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
    // Leaving the waiting phase first means a second answer records nothing.
    m_phase = GamePhase::NoGame;
    m_pEntryInPlay->Enter(m_pCurrentPlayer->GetName(), m_pCurrentPlayer->m_nScore, m_nTurnNumber, comment);
}

void CGame::ChooseWinnerEntry()
{
    m_pEntryInPlay = m_bKeepsHighScores ? &m_winnerEntry : nullptr;
    m_pFileInPlay = nullptr;
    if (!m_bKeepsHighScores || Rules() == RuleSet{})
        return;
    auto table = std::find_if(m_arrBookTables.begin(), m_arrBookTables.end(),
                              [this](const BookTable& book) { return book.rules == Rules(); });
    if (table == m_arrBookTables.end()) {
        // A book without a file is kept too, with both pointers null, so the next game under these
        // rules finds it and enters no winner.
        BookTable book{Rules(), m_scoreFile.Beside(RuleBooks::RecordsMark(Rules())), nullptr};
        if (book.pFile)
            book.pEntry = std::make_unique<CWinnerEntry>(*book.pFile, m_dialogs);
        table = m_arrBookTables.insert(m_arrBookTables.end(), std::move(book));
    }
    // These point at the objects the book owns, not at the book, so they stay valid when the
    // vector grows and moves its books.
    m_pEntryInPlay = table->pEntry.get();
    m_pFileInPlay = table->pFile.get();
}

void CGame::ResetHighScores()
{
    m_winnerEntry.Table().ResetToDefaults();
    for (BookTable& book : m_arrBookTables)
        if (book.pEntry)
            book.pEntry->Table().ResetToDefaults();
}

void CGame::EndGame()
{
    // Stops the timer and any pause before the board and the scores are cleared.
    AbandonGame();
    ResetTurn();
    m_board.EnableDice(false);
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
    // IsPausing reads m_phase, so this test must come before the phase is reset.
    if (IsPausing())
        m_pacing.CancelPause();
    m_phase = GamePhase::NoGame;
    // The flag is cleared right after, and by GameOver too, so a game is told as abandoned at most
    // once and never after it was won.
    if (m_bGameInProgress && m_pEvents)
        m_pEvents->GameAbandoned();
    m_bGameInProgress = false;
}

void CGame::TellPlayers()
{
    m_display.ShowPlayers({m_rows, m_nMarkedRow});
}

void CGame::FillPlayerList()
{
    // Clears the score of each seat, including those left out of the line-up.
    for (int i = 0; i < m_players.GetSize(); ++i)
        m_players.GetAt(i)->m_nScore = 0;
    m_rows = m_players.ActivePlayers(m_controllers.HasSource());
    m_nCurrentRow = RowOf(m_pCurrentPlayer);
    m_pControllerInTurn = nullptr;
    m_controllers.NewLineUp(m_rows.size());
    m_nMarkedRow = -1;
    ShowPlayers();
}
