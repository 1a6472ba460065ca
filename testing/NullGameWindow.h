#pragma once

#include "GameSeams.h"

// A window that shows nothing and never waits: the game runs at full speed.
class NullGameWindow : public IGameDisplay, public IGameDialogs, public IGamePacing
{
public:
    void ShowDieFace(int, int) override {}
    void ShowDie(int, bool) override {}
    void EnableDie(int, bool) override {}
    void CheckDie(int, bool) override {}
    void ShowHeldDie(int, int, bool) override {}
    void ShowRoll(const RollSpin&) override {}
    void EnableRoll(bool) override {}
    void EnableEndTurn(bool) override {}
    void ShowFields(int, int, const GameCommentary&, int) override {}
    void RebuildPlayerRows(const std::vector<Player*>&) override {}
    void DeselectAllRows() override {}
    void SelectRow(int) override {}
    void SetRowScore(int, int) override {}
    void MessageBox(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&) override { return true; }
    void Pause(int) override {}
    void RepaintNow() override {}
    void SetWaitCursor(bool) override {}
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    std::string RunNewHighScoreDialog() override { return {}; }
    void RunHighScoresDialog() override {}

    GameSeams Seams() { return {*this, *this, *this}; }
};
