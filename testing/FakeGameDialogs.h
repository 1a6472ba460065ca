#pragma once

#include "GameDialogsInterface.h"

#include <functional>
#include <string>
#include <vector>

// Records what the game tells the player, in order, and answers the winner's
// comment from the script: at once, unless bAnswerAtOnce is off (then
// AnswerComment gives it).
class FakeGameDialogs : public IGameDialogs
{
public:
    void ShowMessage(const std::string& text, MessageIcon icon) override
    {
        messages.push_back(text);
        icons.push_back(icon);
        told.push_back("message");
    }
    void AskWinnerComment() override
    {
        ++newHighScoreDialogs;
        told.push_back("comment?");
        if (onNewHighScoreDialog)
            onNewHighScoreDialog();
        if (bAnswerAtOnce)
            AnswerComment();
    }
    void ShowHighScores() override
    {
        ++highScoresDialogs;
        told.push_back("high scores");
    }

    void AnswerComment()
    {
        if (answerComment)
            answerComment(comment);
    }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> told; // "message", "comment?", "high scores" as told
    std::string comment;
    bool bAnswerAtOnce = true;
    std::function<void(const std::string&)> answerComment; // the game's CGame::OnWinnerComment
    std::function<void()> onNewHighScoreDialog;            // runs while the winner types the comment
    int newHighScoreDialogs = 0;
    int highScoresDialogs = 0;
};
