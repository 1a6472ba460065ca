#pragma once

#include "ComputerPlayer.h"
#include "HighScoreTable.h"

class IDataFile;
class IProfile;

// A whole game: New Game, the turn passing round the line-up on a repeating
// timer, the end test after each round, and game over. The game window
// derives from this class and carries out its window operations.
class CGameFlow : public CComputerPlayer
{
public:
    static constexpr int kTimerId = 1;
    static constexpr int kTimerIntervalMs = 500;
    static constexpr const char* kEndGameQuestion = "A Game is currently in progress.\nDo you wish to end it?";
    static constexpr const char* kNewGamePrompt = "Please start a new game using File->New Game.";
    static constexpr const char* kNoActivePlayers =
        "There are no active players.\nPlease choose the players with Options->Select Players.";
    static constexpr const char* kComputerComment = "I have won.";

    // Loads the six seats from the profile; the high scores go to scoreFile.
    CGameFlow(const GameSeams& seams, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile);

    void OnNewGame();
    void OnTimer(unsigned int nIDEvent);
    void GameOver();
    void EndGame();
    void FillPlayerList();
    void SavePlayers();

    // For a winner whose place in the table could not be saved, because the
    // file that holds the table could not be read.
    static std::string ScoreNotRecordedText(const std::string& fileName);

    // Asks before a command ends a running game; true when the command may go on.
    bool ConfirmEndGame();

    HighScoreTable& HighScores() { return m_highScores; }

private:
    void PassTurn();

    IProfile& m_profile;
    HighScoreTable m_highScores;
};
