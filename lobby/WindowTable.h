#pragma once

#include "ComputerPlayer.h"
#include "ComputersBySkill.h"
#include "NetworkPlay.h"
#include "NetworkSeat.h"
#include "SeatSource.h"
#include "SeedSource.h"
#include "StreamItem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The host's game at the game window, the only truth: the person plays their
// seats at the window as at home, the computers theirs, and each network
// seat answers its peer's checked move. Every seed drawn and every move
// played is announced, in order, as the stream the copies follow.
class CWindowTable : public INetworkPlay, private ISeatSource, private ISeedSource
{
public:
    using Announce = std::function<void(const StreamItem&)>;

    CWindowTable(const INetworkWindow::SeatWords& seats, Announce announce);
    ~CWindowTable() override;

    ISeatSource& Seats() override { return *this; }
    ISeedSource& Seeds() override { return *this; }
    bool CanStep(const CGame&) const override { return true; }
    // Announced as the game will play it; the game plays it.
    bool TakeOwnMove(const CGame& game, bool bBank) override;
    void Leave() override;

    void SetLeaveHandler(std::function<void()> handler) { m_onLeave = std::move(handler); }
    const INetworkWindow::SeatWords& SeatWords() const { return m_seatWords; }
    CNetworkSeat* NetworkSeat(int seat);
    // The network seats nobody took become Normal computers, or are left out.
    void CloseOpenSeats(bool bComputer);
    // A taken seat plays under its player's name.
    void NameSeat(int seat, const std::string& strName);
    // The seat's row in the line-up of the seats as hosted.
    int RowOfSeat(int seat) const;
    void GameStarted(std::uint32_t nGame);
    void GameEnded();
    const std::vector<StreamItem>& GameSoFar() const { return m_gameSoFar; }
    // Why the move of the peer at this seat is refused, or empty when its
    // seat will play it at the game's next step.
    std::string OfferMove(const CGame& game, int seat, const WireMove& wire);

private:
    class CAnnouncedSeat : public ISeatController
    {
    public:
        CAnnouncedSeat(CWindowTable& table, const ISeatController& inner) : m_table(table), m_inner(inner) {}
        std::optional<TurnMove> MoveFor(const CGame& game) const override;
        const ISeatController& Inner() const { return m_inner; }

    private:
        CWindowTable& m_table;
        const ISeatController& m_inner;
    };
    // The person at the window: their moves come through the buttons.
    class CPersonAtWindow : public ISeatController
    {
    public:
        std::optional<TurnMove> MoveFor(const CGame&) const override { return std::nullopt; }
    };

    const ISeatController& ControllerOf(int row, const Player& player) override;
    std::uint32_t NextSeed() override;
    void Tell(const StreamItem& item);
    void MoveAnnounced(const CGame& game, const TurnMove& move);
    std::string CheckMove(const CGame& game, int seat, const WireMove& wire) const;
    static int RowInTurn(const CGame& game);

    INetworkWindow::SeatWords m_seatWords;
    Announce m_announce;
    std::function<void()> m_onLeave;
    CPersonAtWindow m_person;
    CComputersBySkill m_computers;
    std::map<int, std::unique_ptr<CNetworkSeat>> m_networkSeats; // by seat
    std::vector<std::unique_ptr<CAnnouncedSeat>> m_announced;
    std::vector<StreamItem> m_gameSoFar;
    std::uint16_t m_nMoves = 0;
};
