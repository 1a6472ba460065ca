#pragma once

#include "ComputerStrategy.h"
#include "DiceRules.h"

#include <memory>

class CGame;
class IGamePacing;

// The computer at one seat. Each timer tick of its turn it makes one move
// through the game's public operations, as a person would: it picks dice,
// pauses so that the pick can be seen, then rolls or ends the turn. What it
// weighs before rolling on, or the whole move, is its skill's strategy.
class CComputerPlayer
{
public:
    static constexpr int kComputerPauseMs = 2000;
    static constexpr int kThreatScore = 9000;

    CComputerPlayer(IGamePacing& pacing, std::unique_ptr<IComputerStrategy> pStrategy);

    void PlayStep(CGame& game) const;

private:
    void SelectComputerDice(CGame& game) const;
    void SelectAllScoringDice(CGame& game) const;
    // Selects the first three dice of the face in play, lowest slots first.
    static void SelectTriple(CGame& game, int face);
    static void SelectEvery(CGame& game, int face);
    static bool IsThreatened(const CGame& game);
    static bool CanWinNow(const CGame& game);
    void KeepAllAndBank(CGame& game) const;
    void KeepAllAndRoll(CGame& game) const;
    void PlayChoice(CGame& game, const ComputerChoice& choice) const;

    IGamePacing& m_pacing;
    std::unique_ptr<IComputerStrategy> m_pStrategy;
};
