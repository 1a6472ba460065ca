#pragma once

#include "GameSeams.h"
#include "Player.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records what the game shows and answers its questions from a script.
class FakeGameWindow : public IGameDisplay, public IGameDialogs, public IGamePacing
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

    void ShowDieFace(int slot, int value) override { dice[At(slot)].face = value; }
    void ShowDie(int slot, bool bShow) override { dice[At(slot)].bShown = bShow; }
    void EnableDie(int slot, bool bEnable) override { dice[At(slot)].bEnabled = bEnable; }
    void CheckDie(int slot, bool bCheck) override { dice[At(slot)].bChecked = bCheck; }
    void ShowHeldDie(int slot, int value, bool bShow) override { held[At(slot)] = {value, bShow}; }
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
    void EnableRoll(bool bEnable) override { bRollEnabled = bEnable; }
    void EnableEndTurn(bool bEnable) override { bEndTurnEnabled = bEnable; }
    void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) override
    {
        turnScore = nTurnScore;
        rollCount = nRollCount;
        commentator = commentary.Text();
        turnNumber = nTurnNumber;
    }
    void RebuildPlayerRows(const std::vector<Player*>& players) override
    {
        rows.clear();
        for (const Player* p : players)
            rows.push_back({p->GetName(), p->m_nScore});
        selectedRow = -1;
        ++rebuilds;
    }
    void DeselectAllRows() override { selectedRow = -1; }
    void SelectRow(int row) override { selectedRow = row; }
    void SetRowScore(int row, int nScore) override { rows[static_cast<std::size_t>(row)].score = nScore; }
    void MessageBox(const std::string& text, MessageIcon icon) override
    {
        messages.push_back(text);
        icons.push_back(icon);
    }
    bool AskYesNo(const std::string& text) override
    {
        questions.push_back(text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Pause(int ms) override
    {
        pauses.push_back(ms);
        if (onPause)
            onPause(ms);
    }
    void RepaintNow() override { ++repaints; }
    void SetWaitCursor(bool bWait) override { waitDepth += bWait ? 1 : -1; }
    void StartTimer(int id, int ms) override
    {
        timerId = id;
        timerMs = ms;
        bTimerRunning = true;
    }
    void StopTimer(int) override { bTimerRunning = false; }
    std::string RunNewHighScoreDialog() override
    {
        ++newHighScoreDialogs;
        if (onNewHighScoreDialog)
            onNewHighScoreDialog();
        return comment;
    }
    void RunHighScoresDialog() override { ++highScoresDialogs; }

    GameSeams Seams() { return {*this, *this, *this}; }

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

    struct Row
    {
        std::string name;
        int score = 0;
    };

    std::array<Die, 6> dice{};
    std::array<Held, 6> held{};
    bool bRollEnabled = false;
    bool bEndTurnEnabled = false;
    int turnScore = 0, rollCount = 0, turnNumber = 0;
    std::string commentator;
    std::vector<Row> rows;
    int selectedRow = -1;
    int rebuilds = 0;
    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::vector<int> pauses;
    std::function<void(int)> onPause;
    int repaints = 0;
    int framesShown = 0;
    int waitDepth = 0;
    int timerId = 0, timerMs = 0;
    bool bTimerRunning = false;
    std::string comment;
    std::function<void()> onNewHighScoreDialog;  // runs while the winner types the comment
    int newHighScoreDialogs = 0;
    int highScoresDialogs = 0;

private:
    static std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
};
