#pragma once

#include "DiceRoll.h"
#include "GameDisplayInterface.h"
#include "Player.h"

#include <string>
#include <vector>

// Records what the game shows: the dice as counted, the roll's faces as its
// spin lands them, the buttons, the fields and the rows.
class FakeGameDisplay : public IGameDisplay
{
public:
    struct Row
    {
        std::string name;
        int score = 0;
    };

    void ShowDice(const DiceChange& change, const DiceState& shown) override
    {
        state = shown;
        lastChange = change.kind;
        ++views;
    }
    // Lands each die on its last frame, as the window's spin does.
    void ShowRoll(const RollSpin& spin) override
    {
        rolled.clear();
        for (const auto& frames : CDiceRoll::FramesOf(spin)) {
            if (frames.empty())
                continue;
            rolled.push_back(frames.back());
            framesShown += static_cast<int>(frames.size());
        }
    }
    void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) override
    {
        turnScore = nTurnScore;
        rollCount = nRollCount;
        commentator = commentary.Text();
        turnNumber = nTurnNumber;
    }
    void ShowPlayers(const PlayersView& view) override
    {
        rows.clear();
        for (const Player* p : view.rows)
            rows.push_back({p->GetName(), p->m_nScore});
        selectedRow = view.nMarkedRow;
    }

    // The faces of the dice in play, lowest first, as counted.
    std::vector<int> InPlay() const { return Expand(state.inPlay); }
    std::vector<int> Picked() const { return Expand(state.picked); }
    static std::vector<int> Expand(const FaceCounts& counts)
    {
        std::vector<int> v;
        for (int face = 1; face <= 6; ++face)
            v.insert(v.end(), static_cast<std::size_t>(counts.c[static_cast<std::size_t>(face)]), face);
        return v;
    }

    DiceState state;
    DiceChange::Kind lastChange = DiceChange::Kind::Controls;
    std::vector<int> rolled; // the last roll's faces, in the order drawn
    int turnScore = 0, rollCount = 0, turnNumber = 0;
    std::string commentator;
    std::vector<Row> rows;
    int selectedRow = -1;
    int framesShown = 0;
    int views = 0;
};
