#pragma once

#include "GameDialogsInterface.h"

// Dialogs nobody sees: every question is answered yes, every comment left empty.
class NullGameDialogs : public IGameDialogs
{
public:
    void MessageBox(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&) override { return true; }
    std::string RunNewHighScoreDialog() override { return {}; }
    void RunHighScoresDialog() override {}
};
