#pragma once

#include "ComputerPlayer.h"
#include "ComputersBySkill.h"
#include "Game.h"
#include "GameRecorder.h"
#include "MemoryProfile.h"
#include "NetworkSeat.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "SeatSource.h"
#include "SplitMixSeeds.h"
#include "StreamItem.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The host's game, the only truth: the real CGame with the simulator's seeds
// and computers, and a CNetworkSeat at each NETWORK seat. Every seed drawn
// and every move played is announced, in order, as the stream the copies
// follow; the current game's stream is kept for a peer that joins late.
class CHostedTable : private ISeedSource, private ISeatSource
{
public:
    using Announce = std::function<void(const StreamItem&)>;

    // seats: the six stored seat values; the run's seed as the simulator takes it.
    CHostedTable(const std::array<std::string, PlayerSeats::kSeatCount>& seats, std::uint32_t runSeed,
                 SimTotals& totals, Announce announce);
    CHostedTable(const CHostedTable&) = delete;
    CHostedTable& operator=(const CHostedTable&) = delete;

    // Game g (0-based) begins; its trace lines go to pTrace if given.
    void StartGame(std::uint64_t g, std::string* pTrace);
    // Plays on until the game is over or a network seat's move is awaited
    // (at most nMostSteps steps); true while the game is in progress.
    bool Advance(long nMostSteps);
    // The game is over: its winner recorded, its end announced.
    void FinishGame();
    bool IsWaitingForSeat() const;

    // The seat (0-based) is a network seat.
    CNetworkSeat* NetworkSeat(int seat);
    const CNetworkSeat* NetworkSeat(int seat) const;
    // Why the move of the peer at this seat is refused, or empty when it is
    // offered to the seat to be played at the next step.
    std::string OfferMove(int seat, const WireMove& wire);

    const CGame& Game() const { return m_game; }
    int RowOfSeat(int seat) const;
    const std::vector<StreamItem>& GameSoFar() const { return m_gameSoFar; }
    const std::array<std::string, PlayerSeats::kSeatCount>& SeatWords() const { return m_seatWords; }

private:
    // A row's controller that announces each move it answers.
    class CAnnouncedSeat : public ISeatController
    {
    public:
        CAnnouncedSeat(CHostedTable& table, const ISeatController& inner) : m_table(table), m_inner(inner) {}
        std::optional<TurnMove> MoveFor(const CGame& game) const override;
        const ISeatController& Inner() const { return m_inner; }

    private:
        CHostedTable& m_table;
        const ISeatController& m_inner;
    };

    std::uint32_t NextSeed() override;
    const ISeatController& ControllerOf(int row, const Player& player) override;
    void Tell(const StreamItem& item);
    void MoveAnnounced(const TurnMove& move);
    std::string CheckMove(int seat, const WireMove& wire) const;

    std::array<std::string, PlayerSeats::kSeatCount> m_seatWords;
    std::uint32_t m_runSeed;
    SimTotals& m_totals;
    Announce m_announce;
    NullGameWindow m_window;
    SplitMixSeeds m_seeds;
    NullDataFile m_scores;
    MemoryProfile m_profile;
    CGame m_game;
    CComputersBySkill m_computers;
    std::map<int, std::unique_ptr<CNetworkSeat>> m_networkSeats; // by seat
    std::vector<std::unique_ptr<CAnnouncedSeat>> m_announced;
    std::unique_ptr<GameRecorder> m_pRecorder;
    std::vector<StreamItem> m_gameSoFar;
    std::uint16_t m_nMoves = 0; // moves played in this game
};
