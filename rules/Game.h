#pragma once

#include "DiceBoard.h"
#include "GameSeams.h"
#include "GameText.h"
#include "PlayerSeats.h"
#include "RuleSet.h"
#include "Scoring.h"
#include "SeatControllers.h"
#include "WinnerEntry.h"

#include <memory>
#include <string>
#include <vector>

class IDataFile;
class IGameEvents;
class IProfile;
class ISeatSource;
class ISeedSource;

// Where the game's flow stands. Each step is a call in (a tick of the
// repeating timer, a pause over, a seat's move) that does its work and returns.
enum class GamePhase {
    NoGame,                // before the first game, and after a game's end
    BetweenTurns,          // the next tick passes the turn
    RollOnShow,            // the dice spin; the pause's end prompts or ends the turn
    AwaitingMove,          // the seat in turn is to pick dice and roll or bank
    PickOnShow,            // the computer's pick is shown; the pause's end rolls or banks
    ResultOnShow,          // the turn's result is shown; the pause's end clears the turn
    AwaitingWinnerComment, // the game is won; the winner types a comment for the table
};

// How a turn ends: its points banked, or lost to a roll with nothing to score.
enum class TurnOutcome { Bank, Bust };

// A whole game: New Game, the turn passing round the line-up on a repeating
// timer, each turn's rolls, set-asides and result, the end test after each
// round, and game over. Every seat's move comes through its ISeatController
// or the person's buttons and is checked by the same rules; the window only
// shows the game and times its pauses.
class CGame
{
public:
    static constexpr int kDice = CDiceBoard::kDice;
    // The game's own rules; the game in play reads its own (Rules()).
    static constexpr int kMinimumBank = RuleSet{}.nMinimumBank;
    static constexpr int kWinningScore = RuleSet{}.nGoal;
    static constexpr int kBustsForPenalty = 3;
    static constexpr int kEndTurnPauseMs = 2000;
    static constexpr int kComputerPauseMs = 2000;
    static constexpr int kTimerIntervalMs = 500;
    static constexpr const char* kInvalidSelection =
        GAME_TEXT("CGame", "Please select a valid combination of dice.\n"
                           "See the on-line help for rules, if necessary.\n"
                           "Thank you.");
    static constexpr const char* kEndGameQuestion =
        GAME_TEXT("CGame", "A Game is currently in progress.\nDo you wish to end it?");
    static constexpr const char* kNewGamePrompt =
        GAME_TEXT("GameCommentary", "Please start a new game using File->New Game.");
    static constexpr const char* kNoActivePlayers =
        GAME_TEXT("CGame", "There are no active players.\nPlease choose the players with Options->Select Players.");
    // Written to the high-score file as it is; the table shows it in the player's language.
    static constexpr const char* kComputerComment = "I have won.";
    static constexpr const char* kLogicError = GAME_TEXT("CGame", "Logic error encountered.\nPlease contact Corvane");
    // %1 stands for the high-score file's name.
    static constexpr const char* kScoreNotRecorded =
        GAME_TEXT("CGame", "Your score could not be recorded: %1 is in use or cannot be read.");

    // Loads the six seats from the profile; the high scores go to scoreFile.
    CGame(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile);
    ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    void SetEvents(IGameEvents* pEvents);
    // The rules of the next New Game; the game in play keeps its own. A game
    // under other rules than the game's own enters its winner in the table
    // beside the high-score file marked with its book (RuleBooks::RecordsMark),
    // or in none when that file has none beside it.
    void SetRules(const RuleSet& rules) { m_nextRules = rules; }
    const RuleSet& NextRules() const { return m_nextRules; }
    const RuleSet& Rules() const { return m_pScoring->Rules(); }
    const CScoring& Scoring() const { return *m_pScoring; }
    // A game played across computers takes every row's moves from the source
    // and seats its Network players; without one (a local game) a Network
    // seat is left out of the line-up, as if Inactive. Set between games.
    void SetSeatSource(ISeatSource* pSource) { m_controllers.SetSource(pSource); }
    // A copy of a game hosted elsewhere enters no winner: the table is the host's. From the next New Game.
    void SetKeepsHighScores(bool bKeeps) { m_bKeepsHighScores = bKeeps; }

    // The game's commands.
    void OnNewGame();
    void OnTimer();
    // The pause asked of the pacing seam is over: the flow goes on.
    void OnPauseOver();
    // The next step as the window would give it: the pause asked for ends,
    // or else the timer ticks (OnPauseOver or OnTimer).
    void NextStep();
    void EndGame();
    // Stops a game in progress where it stands, as when the window closes; the board is left as it is.
    void AbandonGame();
    // The comment the winner typed for the high-score table (empty when cancelled).
    void OnWinnerComment(const std::string& comment);
    void FillPlayerList();

    // A person's buttons: each does nothing unless it is a person's turn.
    void OnRoll();
    void OnEndTurn();
    // A click on a die of this face, which the click has just picked or put
    // back as the tray shows it.
    void OnDie(int face, bool bSelected);

    // The player in turn picks a die of this face to set aside, or puts one back.
    void SelectDie(int face, bool bSelected);

    // The selection and the dice in play, as the rules score them.
    int ScoreSelection() const { return Worth(true).nPoints; }
    int ScoreAllDice() const { return Worth(false).nPoints; }
    bool IsValidSelection() const { return Worth(true).IsValidSelection(); }
    bool HasScoringDice() const;
    bool AllDiceScore() const { return Worth(false).bAllScore; }
    int CountUnselectedDice() const { return m_board.CountUnselectedDice(); }
    int CountDiceInPlay() const { return m_board.CountDiceInPlay(); }
    bool IsRollEnabled() const { return m_board.IsRollEnabled(); }
    bool IsEndTurnEnabled() const { return m_board.IsEndTurnEnabled(); }
    int TurnScore() const { return m_nTurnScore; }
    int RollCount() const { return m_nRollCount; }
    int TurnNumber() const { return m_nTurnNumber; }
    // The least the turn under way must bank to count: the minimum bank, or
    // the entry minimum until the player in turn has banked once this game.
    int LeastToBank() const
    {
        const RuleSet& rules = Rules();
        return rules.nEntryMinimum <= rules.nMinimumBank ? rules.nMinimumBank : LeastBeforeEntry();
    }
    // The busts in a row the player in turn has had just before this turn,
    // counted where a penalty is played.
    int BustsInRow() const;
    // What a bust now would take off the score of the player in turn.
    int BustPenaltyNow() const;
    const GameCommentary& Commentary() const { return m_commentary; }
    std::string Commentator() const { return m_commentary.Text(); }
    bool IsTurnInProgress() const { return m_bTurnInProgress; }
    bool IsGameInProgress() const { return m_bGameInProgress; }
    GamePhase Phase() const { return m_phase; }
    // A pause is asked for and not yet over.
    bool IsPausing() const
    {
        // One test of the phase's bit: asked before every step.
        constexpr unsigned kPausing = 1u << static_cast<unsigned>(GamePhase::RollOnShow) |
                                      1u << static_cast<unsigned>(GamePhase::PickOnShow) |
                                      1u << static_cast<unsigned>(GamePhase::ResultOnShow);
        return ((kPausing >> static_cast<unsigned>(m_phase)) & 1u) != 0;
    }
    bool IsComputerTurn() const;
    // The seat in turn is played with this window's dice and buttons.
    bool IsPlayedAtWindow() const;
    // A person is in turn with dice just rolled that score, to pick from.
    bool CanPersonSelectDice() const;
    Player* CurrentPlayer() const { return m_pCurrentPlayer; }
    const std::vector<Player*>& Rows() const { return m_rows; }
    PlayerSeats& Seats() { return m_players; }
    const PlayerSeats& Seats() const { return m_players; }
    // The table of the game in play's rules, and its file.
    HighScoreTable& HighScores() { return m_pEntryInPlay ? m_pEntryInPlay->Table() : m_winnerEntry.Table(); }
    IDataFile& ScoreFileInPlay() { return m_pFileInPlay ? *m_pFileInPlay : m_scoreFile; }
    // Every table the game holds back to its defaults, unloaded: for after one was cleared.
    void ResetHighScores();
    const CDiceBoard& Board() const { return m_board; }

private:
    // LeastToBank under an entry minimum above the minimum bank.
    int LeastBeforeEntry() const;
    // Tests and tools lay out a position directly.
    friend class CGamePositionBuilder;

    // The turn, as every seat plays it: the selection set aside, then roll on or bank.
    void PassTurn();
    void RollOn();
    void Bank();
    // A pick the rules do not take: the player is told, and the move waits.
    // What the game tells is kept out of line (here and below, noinline): a
    // step nobody watches carries none of its frame.
    [[gnu::noinline]] void RefuseSelection();
    void EndTurn(TurnOutcome outcome);
    // A bust's count, and its penalty at the third in a row: the points taken off.
    int CountBust(bool bBust);
    // The player in turn has banked: the entry minimum no longer applies.
    void MarkEntered();
    // The dice in play rolled as they stand, their spin shown through a pause.
    void Roll();
    [[gnu::noinline]] void TellRollSpun(std::uint32_t seed);
    void AskSeatForMove();
    void PlayMove(const TurnMove& move);
    [[gnu::noinline]] void PickDieByDie(const FaceCounts& setAside);
    void Pause(GamePhase phase, PauseKind kind, int ms = 0)
    {
        m_phase = phase;
        // Last of every step: a pause of no length may end inside the call.
        if (m_bAskPauses)
            m_pacing.StartPause(kind, ms);
    }
    void SetCurrentPlayer(Player* pPlayer);
    // The player of this row, its row known.
    void SetCurrentRow(int row, Player* pPlayer)
    {
        m_nCurrentRow = row;
        m_pCurrentPlayer = pPlayer;
        m_pControllerInTurn = nullptr;
    }
    // The roll's spin is over: the dice rolled are to pick from, or end the turn.
    void RollShown();
    // The computer's pick has been shown: it rolls on or banks.
    void PickShown();
    // The turn's result has been shown: the next tick passes the turn.
    void ResultShown();
    void PromptAfterRoll(bool bScores);
    // Inline: every roll on and bank takes this step.
    void AddSelectionToTurn()
    {
        const int nPoints = ScoreSelection();
        if (m_pMoveEvents)
            TellDiceKept(nPoints);
        m_nTurnScore += nPoints;
        RefreshDisplay();
    }
    [[gnu::noinline]] void TellDiceKept(int nPoints);
    void SetAsideSelection();
    void ResetTurn();
    // Once a game, out of line: the turn's steps carry none of its frame.
    [[gnu::noinline]] void GameOver();
    void RecordWinner(const std::string& comment);
    // The table the winners of the game in play's rules go to.
    void ChooseWinnerEntry();
    Player* RoundWinner() const;
    // The line speaks of the player in turn.
    void SetCommentary(GameCommentary::Line line, int nPoints = 0)
    {
        m_commentary = {line, m_pCurrentPlayer, nPoints};
        if (line == GameCommentary::Line::TooFewPoints)
            m_commentary.nLeast = LeastToBank();
    }
    void RefreshDisplay()
    {
        if (m_bShown)
            m_display.ShowFields(m_nTurnScore, m_nRollCount, m_commentary, m_nTurnNumber);
    }
    void ShowPlayers()
    {
        if (m_bShown)
            TellPlayers();
    }
    [[gnu::noinline]] void TellPlayers();
    int RowOf(const Player* p) const;
    bool IsPersonToMove() const;
    // The dice's face counts; a value outside 1..6 is reported, the rest scored.
    const FaceCounts& CountDice(bool bSelectedOnly) const
    {
        const FaceCounts& counts = m_board.CountDice(bSelectedOnly);
        if (counts.nInvalid != 0)
            ReportInvalidDice(counts.nInvalid);
        return counts;
    }
    [[gnu::noinline]] void ReportInvalidDice(int nInvalid) const;
    // What the same dice make, their values outside 1..6 reported as the counts are.
    const DiceWorth& Worth(bool bSelectedOnly) const
    {
        CountDice(bSelectedOnly);
        return m_board.Worth(bSelectedOnly);
    }

    IGameDisplay& m_display;
    bool m_bShown; // the display shows something
    IGameDialogs& m_dialogs;
    IGamePacing& m_pacing;
    bool m_bAskPauses; // the pacing does something with them
    ISeedSource& m_seeds;
    IGameEvents* m_pEvents = nullptr;
    IGameEvents* m_pMoveEvents = nullptr; // m_pEvents, if it hears the moves

    CDiceBoard m_board;
    int m_nTurnScore = 0;
    int m_nRollCount = 0;
    GameCommentary m_commentary;
    bool m_bTurnInProgress = true;
    GamePhase m_phase = GamePhase::NoGame;
    bool m_bBankAfterPick = false; // the computer's move, once its pick has been shown
    Player* m_pCurrentPlayer = nullptr;
    int m_nCurrentRow = -1; // the current player's row in the list
    bool m_bGameInProgress = false;
    int m_nTurnNumber = 0;
    RuleSet m_nextRules;
    const CScoring* m_pScoring = &CScoring::Default();
    // By row: the player has banked once this game, and their busts in a row.
    std::vector<bool> m_arrEntered;
    std::vector<int> m_arrBustsInRow;

    PlayerSeats m_players;
    std::vector<Player*> m_rows; // the player list: the line-up, one row each
    int m_nMarkedRow = -1;       // the list's mark: the player in turn, or the winner
    CSeatControllers m_controllers;
    const ISeatController* m_pControllerInTurn = nullptr; // the one playing this turn, once asked
    IDataFile& m_scoreFile;
    CWinnerEntry m_winnerEntry; // of the game's own rules
    // The tables of other rules met, kept while the game lasts: a dialog may still show one.
    struct BookTable
    {
        RuleSet rules;
        std::unique_ptr<IDataFile> pFile; // none where the high-score file has none beside it
        std::unique_ptr<CWinnerEntry> pEntry;
    };
    std::vector<BookTable> m_arrBookTables;
    CWinnerEntry* m_pEntryInPlay = &m_winnerEntry; // none for a book without a table
    IDataFile* m_pFileInPlay = nullptr;            // the book's, or none for the game's own
    bool m_bKeepsHighScores = true;
};
