#pragma once

#include "GameDialogsInterface.h"

// Dialogs nobody sees. A winner who is asked for a comment is never answered,
// so a person's win is left out of the table; computers' wins need no answer.
class NullGameDialogs : public IGameDialogs
{
public:
    void ShowMessage(const std::string&, MessageIcon) override {}
    void AskWinnerComment() override {}
    void ShowHighScores() override {}
};
