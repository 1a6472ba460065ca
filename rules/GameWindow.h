#pragma once

#include <string>
#include <vector>

class Player;

enum class MessageIcon { Exclamation, Information, Stop, Question };

// Everything the game does to its window. The rules side keeps the state;
// the window only shows it, so a window that ignores every call still plays.
class IGameWindow
{
public:
    virtual ~IGameWindow() = default;

    // The current dice, slot 0 to 5, and the held dice.
    virtual void ShowDieFace(int slot, int value) = 0;
    virtual void ShowDie(int slot, bool bShow) = 0;
    virtual void EnableDie(int slot, bool bEnable) = 0;
    virtual void CheckDie(int slot, bool bCheck) = 0;
    virtual void ShowHeldDie(int slot, int value, bool bShow) = 0;

    virtual void EnableRoll(bool bEnable) = 0;
    virtual void EnableEndTurn(bool bEnable) = 0;

    // Moves the turn score, roll count, commentator and round counter to the screen.
    virtual void ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber) = 0;

    // The player list: one row per player of the line-up.
    virtual void RebuildPlayerRows(const std::vector<Player*>& rows) = 0;
    virtual void DeselectAllRows() = 0;
    virtual void SelectRow(int row) = 0;
    virtual void SetRowScore(int row, int nScore) = 0;

    virtual void MessageBox(const std::string& text, MessageIcon icon) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;

    virtual void Pause(int ms) = 0;
    virtual void RepaintNow() = 0;
    // False for a window that shows no roll animation: the roll then skips
    // painting its frames, though it still makes every draw.
    virtual bool AnimatesRolls() const = 0;
    virtual void SetWaitCursor(bool bWait) = 0;
    virtual void StartTimer(int id, int ms) = 0;
    virtual void StopTimer(int id) = 0;

    // Returns the comment the winner typed (empty when cancelled).
    virtual std::string RunNewHighScoreDialog() = 0;
    virtual void RunHighScoresDialog() = 0;
};
