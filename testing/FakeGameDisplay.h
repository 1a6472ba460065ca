#pragma once

#include "DiceRoll.h"
#include "GameDisplayInterface.h"
#include "Player.h"

#include <array>
#include <string>
#include <vector>

// Records what the game shows: the dice, the buttons, the fields and the rows.
class FakeGameDisplay : public IGameDisplay
{
public:
    struct Die
    {
        int face = 0;
        bool bShown = true;
        bool bEnabled = false;
        bool bChecked = false;
    };
    struct Held
    {
        int face = 0;
        bool bShown = false;
    };
    struct Row
    {
        std::string name;
        int score = 0;
    };

    // A roll's new values come with its spin, not with the view.
    void ShowDice(const DiceView& view) override
    {
        for (std::size_t i = 0; i < dice.size(); ++i) {
            const DiceView::Die& d = view.dice[i];
            dice[i] = {d.value, d.bInPlay, d.bEnabled, d.bSelected};
            held[i] = {view.held[i].value, view.held[i].bOccupied};
        }
        bRollEnabled = view.bRollEnabled;
        bEndTurnEnabled = view.bEndTurnEnabled;
        ++views;
    }
    // Lands each die on its last frame, as the window's spin does.
    void ShowRoll(const RollSpin& spin) override
    {
        const auto frames = CDiceRoll::FramesOf(spin);
        for (std::size_t slot = 0; slot < frames.size(); ++slot) {
            if (frames[slot].empty())
                continue;
            dice[slot].face = frames[slot].back();
            framesShown += static_cast<int>(frames[slot].size());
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

    std::vector<int> Faces() const
    {
        std::vector<int> v;
        for (const Die& d : dice)
            if (d.bShown)
                v.push_back(d.face);
        return v;
    }
    std::vector<int> HeldFaces() const
    {
        std::vector<int> v;
        for (const Held& h : held)
            if (h.bShown)
                v.push_back(h.face);
        return v;
    }

    std::array<Die, 6> dice{};
    std::array<Held, 6> held{};
    bool bRollEnabled = false;
    bool bEndTurnEnabled = false;
    int turnScore = 0, rollCount = 0, turnNumber = 0;
    std::string commentator;
    std::vector<Row> rows;
    int selectedRow = -1;
    int framesShown = 0;
    int views = 0;
};
