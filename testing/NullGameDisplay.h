#pragma once

#include "GameDisplayInterface.h"

// A display that shows nothing: the game plays on without it.
class NullGameDisplay : public IGameDisplay
{
public:
    bool ShowsNothing() const final { return true; }
    void ShowDice(const DiceChange&, const DiceState&) final {}
    void ShowRoll(const RollSpin&) final {}
    void ShowFields(int, int, const GameCommentary&, int) final {}
    void ShowPlayers(const PlayersView&) final {}
};
