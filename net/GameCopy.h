#pragma once

#include "Game.h"
#include "MemoryProfile.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "SeatController.h"
#include "SeatSource.h"
#include "SeedSource.h"
#include "StreamItem.h"

#include <array>
#include <deque>
#include <string>

// A game of the host's line-up, played here from the host's stream alone:
// each roll takes the host's seed, each row's move is the host's as applied,
// so the dice, the frames of every spin and every line come out as on the
// host without crossing the network. A stream this game cannot follow (a
// seed where a move is due, a move for a row not in turn, a game that ends
// elsewhere than on the host) stops it for good.
class CGameCopy : private ISeedSource, private ISeatSource, private ISeatController
{
public:
    static constexpr std::size_t kMostItemsWaiting = 200000;

    // pDisplay shows the copy's game as it is played; none shows nothing.
    explicit CGameCopy(const std::array<std::string, PlayerSeats::kSeatCount>& seats, IGameDisplay* pDisplay = nullptr);
    CGameCopy(const CGameCopy&) = delete;
    CGameCopy& operator=(const CGameCopy&) = delete;

    void Push(const StreamItem& item);
    // Plays on as far as the stream allows; false once the copy cannot follow.
    bool Advance();

    CGame& Game() { return m_game; }
    const CGame& Game() const { return m_game; }
    // The row in turn, -1 between games.
    int RowInTurn() const;
    // Awaiting this row's move, the moves so far in this game counted.
    bool AwaitsMoveOf(int row) const;
    std::uint16_t MovesApplied() const { return m_nMoves; }
    std::uint32_t GamesStarted() const { return m_nGames; }
    bool IsFinished() const { return m_bFinished; }
    const std::string& Failure() const { return m_strFailure; }

private:
    std::uint32_t NextSeed() override;
    const ISeatController& ControllerOf(int, const Player&) override { return *this; }
    std::optional<TurnMove> MoveFor(const CGame& game) const override;
    bool AdvanceBetweenGames();
    bool Fail(const std::string& why) const;

    NullGameWindow m_window;
    NullDataFile m_scores;
    MemoryProfile m_profile;
    CGame m_game;
    mutable std::deque<StreamItem> m_items;
    mutable std::uint16_t m_nMoves = 0;
    std::uint32_t m_nGames = 0;
    bool m_bFinished = false;
    mutable std::string m_strFailure;
};
