#pragma once

#include "DiceRules.h"
#include "GameSeams.h"
#include "PlayerSeats.h"

#include <array>
#include <string>
#include <vector>

class IGameEvents;
class ISeedSource;

// The fields of a game and of the turn being played, and the small operations
// that change a field and its picture on the window together, so that what is
// shown and what is scored can never differ.
class CGameState
{
public:
    struct DieSlot
    {
        int value = 1;
        bool bInPlay = true;
        bool bSelected = false;
    };
    struct HeldSlot
    {
        int value = 0;
        bool bOccupied = false;
    };

    static constexpr int kDice = 6;

    CGameState(const GameSeams& seams, ISeedSource& seeds);
    virtual ~CGameState() = default;
    CGameState(const CGameState&) = delete;
    CGameState& operator=(const CGameState&) = delete;

    void SetEvents(IGameEvents* pEvents) { m_pEvents = pEvents; }

    // Read access for the window, tests and tools.
    const std::array<DieSlot, kDice>& Dice() const { return m_arrDice; }
    const std::array<HeldSlot, kDice>& HeldDice() const { return m_arrHeldDice; }
    const std::vector<Player*>& Rows() const { return m_rows; }
    PlayerSeats& Seats() { return m_players; }
    bool IsRollEnabled() const { return m_bRollEnabled; }
    bool IsEndTurnEnabled() const { return m_bEndTurnEnabled; }

    int m_nTurnScore = 0;
    int m_nRollCount = 0;
    std::string m_strCommentator;
    bool m_bTurnInProgress = true;
    bool m_bBusy = false;
    Player* m_pCurrentPlayer = nullptr;
    bool m_bGameInProgress = false;
    int m_nTurnNumber = 0;

protected:
    void SetDieFace(int slot, int value);
    void PutDieInPlay(int slot, bool bInPlay);
    void SelectDie(int slot, bool bSelected);
    void SetHeldDie(int slot, int value, bool bOccupied);
    void SetDieEnabled(int slot, bool bEnable);
    void EnableCurrentDice(bool bEnable);
    void SetRollEnabled(bool bEnable);
    void SetEndTurnEnabled(bool bEnable);
    void RefreshDisplay();
    int RowOf(const Player* p) const;

    // Face counts of the dice in play (all, or only the selected ones).
    FaceCounts CountDice(bool bSelectedOnly);

    IGameDisplay& m_display;
    IGameDialogs& m_dialogs;
    IGamePacing& m_pacing;
    ISeedSource& m_seeds;
    IGameEvents* m_pEvents = nullptr;

    std::array<DieSlot, kDice> m_arrDice;
    std::array<HeldSlot, kDice> m_arrHeldDice;
    bool m_bRollEnabled = false;
    bool m_bEndTurnEnabled = false;

    PlayerSeats m_players;
    std::vector<Player*> m_rows; // the player list: the line-up, one row each

    static constexpr const char* kLogicError = "Logic error encountered.\nPlease contact Corvane";
};
