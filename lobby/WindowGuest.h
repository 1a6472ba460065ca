#pragma once

#include "GameGuest.h"
#include "InvitationLink.h"
#include "NetworkPlay.h"
#include "SeatController.h"
#include "SeatSource.h"
#include "SeedSource.h"
#include "StreamItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <utility>

class CPeerLink;
class QSslSocket;

// A seat at a game hosted elsewhere, played at the game window: the window's
// own game follows the host's stream (its seeds, every move as the host
// applied it), and the person's Roll and End Turn on their seat go to the
// host, to be played when the host's stream brings them back. Whatever ends
// it (the host's last game, the host gone, a refusal, a stream this game
// cannot follow) takes the window back to a game of its own, saying why.
class CWindowGuest : public QObject,
                     public INetworkPlay,
                     private ISeatSource,
                     private ISeedSource,
                     private ISeatController
{
    Q_OBJECT
public:
    // The host welcomes its players when it starts the game.
    static constexpr int kWelcomeMs = CGameGuest::kWelcomeMs;
    static constexpr int kPumpMs = 50;
    static constexpr int kStepsAtATime = 200;

    // bWatch: the game is seen from no seat, and nothing is sent but the hello.
    CWindowGuest(INetworkWindow& window, const CInvitationLink& link, bool bWatch = false, QObject* pParent = nullptr);
    ~CWindowGuest() override;

    void Join();
    bool HasEnded() const { return m_bEnded; }

    ISeatSource& Seats() override { return *this; }
    ISeedSource& Seeds() override { return *this; }
    bool CanStep(const CGame& game) const override;
    bool TakeOwnMove(const CGame& game, bool bBank) override;
    void Leave() override;

signals:
    void ended();

private:
    const ISeatController& ControllerOf(int, const Player&) override { return *this; }
    std::optional<TurnMove> MoveFor(const CGame& game) const override;
    std::uint32_t NextSeed() override;
    void Received(const Wire::Message& message);
    void Welcomed(const std::string& bytes);
    void Pump();
    bool PumpBetweenGames();
    void End(const QString& strWhy);
    static int RowInTurn(const CGame& game);

    INetworkWindow& m_window;
    CInvitationLink m_link;
    // The link deletes itself, and its socket, once closed.
    QPointer<QSslSocket> m_pSocket;
    QPointer<CPeerLink> m_pPeer;
    QTimer m_pump;
    mutable std::deque<StreamItem> m_items;
    mutable std::uint16_t m_nMoves = 0;
    mutable bool m_bLost = false; // the stream broke off where the game needed more
    std::uint32_t m_nGames = 0;
    int m_nRow = -1; // none while watching
    bool m_bWatching = false;
    bool m_bWelcomed = false;
    bool m_bEnded = false;
    // The game and move number this copy last sent its move for.
    std::pair<std::uint32_t, int> m_sent{0, -1};
};
