#pragma once

#include "FakeGameWindow.h"
#include "Game.h"
#include "GamePositionBuilder.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"

#include <initializer_list>
#include <vector>

// The game with a few shorthands for tests.
class TestGame : public CGame
{
public:
    using CGame::CGame;

    // The position laid out directly, instead of played to.
    void Arrange(const std::vector<int>& inPlay, const std::vector<int>& held = {}) { Position().Dice(inPlay, held); }
    void ArrangeTurnScore(int nTurnScore) { Position().TurnScore(nTurnScore); }
    void ArrangeRollCount(int nRollCount) { Position().RollCount(nRollCount); }
    void ArrangeRollEnabled(bool bEnable) { Position().RollEnabled(bEnable); }
    void ArrangeTurnHolder(int row, bool bTurnInProgress) { Position().TurnHolder(row, bTurnInProgress); }
    void ArrangeRound(int nTurnNumber) { Position().Round(nTurnNumber); }
    CGamePositionBuilder Position() { return CGamePositionBuilder(*this); }
    // A person's clicks on dice of these faces, each picking one.
    void Click(std::initializer_list<int> faces)
    {
        for (int face : faces)
            OnDie(face, true);
    }
    // The picked dice's values in the order they were rolled.
    std::vector<int> SelectedValues() const
    {
        FaceCounts left = Board().CountDice(true);
        std::vector<int> v;
        for (const int face : Board().RolledFaces())
            if (left.Of(face) > 0) {
                --left.Of(face);
                v.push_back(face);
            }
        return v;
    }
    // The faces of the last roll, in the order drawn.
    std::vector<int> InPlayValues() const
    {
        const std::span<const int> faces = Board().RolledFaces();
        return {faces.begin(), faces.end()};
    }
    Player* Row(int i) const { return Rows()[static_cast<std::size_t>(i)]; }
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
        window.endPause = [this] { game->OnPauseOver(); };
        window.answerComment = [this](const std::string& comment) { game->OnWinnerComment(comment); };
        game->FillPlayerList();
    }

    // New Game with the first roll scripted.
    void NewGame(const std::vector<int>& firstRoll)
    {
        // The seed must be queued first, because OnNewGame already makes the first roll.
        seeds.PushRoll(firstRoll);
        game->OnNewGame();
    }

    FakeGameWindow window;
    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    // Declared last, so it is destroyed before the fakes it was built with.
    std::unique_ptr<TestGame> game;
};
