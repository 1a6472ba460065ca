#pragma once

#include "FakeGameWindow.h"
#include "Game.h"
#include "GameRecord.h"
#include "MemoryProfile.h"
#include "NullDataFile.h"
#include "PlayToEnd.h"
#include "ScriptedSeeds.h"

#include <memory>
#include <vector>

// A game of the given seats with its record listening: a person's turns played
// roll by roll from scripted faces, or a game of computers played to its end.
struct RecordedGame
{
    using Faces = std::vector<std::vector<int>>;

    explicit RecordedGame(const std::vector<const char*>& seats)
    {
        profile.WriteSeats(seats);
        game = std::make_unique<CGame>(window.Seams(), seeds, profile, scores);
        window.endPause = [this] { game->OnPauseOver(); };
        window.answerComment = [this](const std::string& comment) { game->OnWinnerComment(comment); };
        game->SetEvents(&record);
        game->FillPlayerList();
    }

    // One turn: each roll's faces and the places in it of the dice picked, then End Turn
    // if asked. The first roll of a game starts it; a later turn's first roll
    // comes with the tick that hands the dice on.
    void PlayTurn(const Faces& rolls, const Faces& picks, bool bEndTurn)
    {
        for (std::size_t r = 0; r < rolls.size(); ++r) {
            seeds.PushRoll(rolls[r]);
            if (r == 0)
                game->IsGameInProgress() ? game->OnTimer() : game->OnNewGame();
            else
                game->OnRoll();
            if (r < picks.size())
                for (int slot : picks[r])
                    game->OnDie(rolls[r][static_cast<std::size_t>(slot)], true);
        }
        if (bEndTurn)
            game->OnEndTurn();
    }

    // New Game, played on by the timer until it ends, each pause ended at once: for seats of computers.
    void PlayToTheEnd()
    {
        game->OnNewGame();
        PlayToEnd(*game);
    }

    FakeGameWindow window;
    ScriptedSeeds seeds;
    MemoryProfile profile;
    NullDataFile scores;
    CGameRecord record;
    std::unique_ptr<CGame> game;
};
