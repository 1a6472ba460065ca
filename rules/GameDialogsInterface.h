#pragma once

#include <string>

enum class MessageIcon { Exclamation, Information, Stop, Question };

// The questions the game asks and the dialogs it opens. Each call returns
// when the player has answered.
class IGameDialogs
{
public:
    virtual ~IGameDialogs() = default;

    virtual void MessageBox(const std::string& text, MessageIcon icon) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;
    // Returns the comment the winner typed (empty when cancelled).
    virtual std::string RunNewHighScoreDialog() = 0;
    virtual void RunHighScoresDialog() = 0;
};
