#pragma once

#include "GameDisplayInterface.h"

// A display that shows nothing: the game plays on without it.
class NullGameDisplay : public IGameDisplay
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
};
