#pragma once

#include "GameCopy.h"
#include "InvitationLink.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CPeerLink;
class ISeatController;
class QSslSocket;

// Joins a hosted game by its invitation: connects with TLS keyed by the
// link's secret, asks for a seat (or to watch), follows the host's stream on
// a CGameCopy, and sends its own seat's moves as its player (here: a
// computer) makes them. Ends once the host has played every game, or with
// a reason: refused, the host gone, a stream this copy cannot follow.
class CGameGuest : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Finished, Refused, Lost, Failed };
    // From the first try to reach the host to its welcome, which a host
    // holding seats for friends sends only at its Start.
    static constexpr int kWelcomeMs = 15 * 60 * 1000;

    // pPlayer plays the seat; none to watch.
    CGameGuest(const CInvitationLink& link, const ISeatController* pPlayer, std::string strName,
               QObject* pParent = nullptr);
    ~CGameGuest() override;

    // Before Join: the display the copy shows the game on; none shows nothing.
    void SetDisplay(IGameDisplay* pDisplay) { m_pDisplay = pDisplay; }
    void SetWelcomeWait(int nMs) { m_nWelcomeMs = nMs; }
    void Join();
    const CGameCopy* Copy() const { return m_pCopy.get(); }

    std::function<void(const std::string&)> onLog;
    // Called on the copy's game before each game starts, for a trace of the copy.
    std::function<void(CGameCopy&, std::uint32_t nGame)> onGameStart;

signals:
    void ended(CGameGuest::Outcome outcome, const QString& reason);

private:
    void Received(const Wire::Message& message);
    void Welcomed(const std::string& payload);
    void Follow(const StreamItem& item);
    void PlayOwnSeat();
    void End(Outcome outcome, const QString& reason);

    CInvitationLink m_link;
    const ISeatController* m_pPlayer;
    IGameDisplay* m_pDisplay = nullptr;
    std::string m_strName;
    QSslSocket* m_pSocket = nullptr;
    CPeerLink* m_pPeer = nullptr;
    std::unique_ptr<CGameCopy> m_pCopy;
    int m_nRow = -1;
    int m_nWelcomeMs = kWelcomeMs;
    // The game and move number this copy last sent a move for.
    std::pair<std::uint32_t, int> m_proposed{0, -1};
    bool m_bEnded = false;
};
