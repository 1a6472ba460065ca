#pragma once

#include <string>

enum class MessageIcon { Exclamation, Information, Stop, Question };

// What the game has to tell the player, and the one answer it waits for.
// Every call returns at once: the window shows the text or the dialog, one
// after another in the order told, while the game goes on or waits in its phase.
class IGameDialogs
{
public:
    virtual ~IGameDialogs() = default;

    // One of the game's English texts, which the window words in the player's language.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    // A person has won with a result for the high-score table: the window asks
    // the comment and hands it to CGame::OnWinnerComment (empty when cancelled).
    virtual void AskWinnerComment() = 0;
    // The winner's result has gone into the table (or could not): show it.
    virtual void ShowHighScores() = 0;
};
