#pragma once

#include "GameDialogsInterface.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records the game's messages and questions and answers them from a script:
// yes once the answers run out.
class FakeGameDialogs : public IGameDialogs
{
public:
    void MessageBox(const std::string& text, MessageIcon icon) override
    {
        messages.push_back(text);
        icons.push_back(icon);
    }
    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string RunNewHighScoreDialog() override
    {
        ++newHighScoreDialogs;
        if (onNewHighScoreDialog)
            onNewHighScoreDialog();
        return comment;
    }
    void RunHighScoresDialog() override { ++highScoresDialogs; }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::string comment;
    std::function<void()> onNewHighScoreDialog; // runs while the winner types the comment
    int newHighScoreDialogs = 0;
    int highScoresDialogs = 0;
};
