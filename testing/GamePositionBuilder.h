#pragma once

#include "Game.h"

#include <vector>

// A position laid out directly on a game, for tests and tools, instead of
// played to: each call sets one part of it and shows it as the game would.
class CGamePositionBuilder
{
public:
    explicit CGamePositionBuilder(CGame& game) : m_game(game) {}

    // These values in play, in this order, none picked; the held row given the held values.
    CGamePositionBuilder& Dice(const std::vector<int>& inPlay, const std::vector<int>& held = {})
    {
        m_game.m_board.LayOut(inPlay, held);
        return *this;
    }
    CGamePositionBuilder& TurnScore(int nTurnScore)
    {
        m_game.m_nTurnScore = nTurnScore;
        m_game.RefreshDisplay();
        return *this;
    }
    CGamePositionBuilder& RollCount(int nRollCount)
    {
        m_game.m_nRollCount = nRollCount;
        m_game.RefreshDisplay();
        return *this;
    }
    CGamePositionBuilder& RollEnabled(bool bEnable)
    {
        m_game.m_board.SetRollEnabled(bEnable);
        return *this;
    }
    // Whose turn it is; in a game, the seat is to move, or the next tick passes the turn.
    CGamePositionBuilder& TurnHolder(int row, bool bTurnInProgress)
    {
        m_game.SetCurrentRow(row, m_game.m_rows[static_cast<std::size_t>(row)]);
        m_game.m_bTurnInProgress = bTurnInProgress;
        if (m_game.m_bGameInProgress)
            m_game.m_phase = bTurnInProgress ? GamePhase::AwaitingMove : GamePhase::BetweenTurns;
        return *this;
    }
    // The dice in play rolled as they stand, as a roll of the turn is.
    CGamePositionBuilder& Roll()
    {
        m_game.Roll();
        return *this;
    }
    CGamePositionBuilder& Round(int nTurnNumber)
    {
        m_game.m_nTurnNumber = nTurnNumber;
        m_game.RefreshDisplay();
        return *this;
    }

private:
    CGame& m_game;
};
