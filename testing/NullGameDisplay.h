#pragma once

#include "GameDisplayInterface.h"

// A display that shows nothing: the game plays on without it.
class NullGameDisplay : public IGameDisplay
{
public:
    void ShowDice(const DiceView&) override {}
    void ShowRoll(const RollSpin&) override {}
    void ShowFields(int, int, const GameCommentary&, int) override {}
    void ShowPlayers(const PlayersView&) override {}
};
