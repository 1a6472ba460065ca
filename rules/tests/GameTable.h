#pragma once

#include "FakeGameWindow.h"
#include "GameFlow.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"

#include <initializer_list>
#include <vector>

// The game with its protected dice operations opened up, so a test can lay
// out a position directly instead of rolling for it.
class TestGame : public CGameFlow
{
public:
    using CGameFlow::CGameFlow;

    // Puts these values in play in slots 0.., the rest out of play; the held
    // row gets the held values.
    void Arrange(const std::vector<int>& inPlay, const std::vector<int>& held = {})
    {
        for (int slot = 0; slot < kDice; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            SelectDie(slot, false);
            PutDieInPlay(slot, i < inPlay.size());
            if (i < inPlay.size())
                SetDieFace(slot, inPlay[i]);
            SetHeldDie(slot, i < held.size() ? held[i] : 0, i < held.size());
        }
    }
    void Click(std::initializer_list<int> slots)
    {
        for (int slot : slots)
            OnDie(slot);
    }
    std::vector<int> SelectedValues() const
    {
        std::vector<int> v;
        for (const DieSlot& d : m_arrDice)
            if (d.bInPlay && d.bSelected)
                v.push_back(d.value);
        return v;
    }
    std::vector<int> InPlayValues() const
    {
        std::vector<int> v;
        for (const DieSlot& d : m_arrDice)
            if (d.bInPlay)
                v.push_back(d.value);
        return v;
    }
    void DisableRoll() { SetRollEnabled(false); }
    Player* Row(int i) const { return m_rows[static_cast<std::size_t>(i)]; }
};

// One game with everything around it faked.
struct GameTable
{
    explicit GameTable(std::initializer_list<const char*> seats = {})
    {
        int i = 0;
        for (const char* s : seats)
            profile.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(i++)], s);
        for (; i > 0 && i < PlayerSeats::kSeatCount; ++i)
            profile.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(i)], "-;INACTIVE;NORMAL");
        game = std::make_unique<TestGame>(window.Seams(), seeds, profile, scores);
        game->FillPlayerList();
    }

    // New Game with the first roll scripted.
    void NewGame(const std::vector<int>& firstRoll)
    {
        seeds.PushRoll(firstRoll);
        game->OnNewGame();
    }

    FakeGameWindow window;
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    std::unique_ptr<TestGame> game;
};
