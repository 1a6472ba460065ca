#pragma once

#include "InvitationLink.h"
#include "NetworkLobby.h"
#include "WindowTable.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <map>
#include <optional>

class CPeerLink;
class QSslServer;

// A network game hosted at the game window: listens with TLS keyed by a new
// secret, seats each peer with the link at a free network seat as it says
// hello, and once the host says Start plays the game on the window with a
// CWindowTable and sends its stream to every peer. A seat whose peer drops
// is waited for, then played by a Normal computer until a peer takes it again.
class CWindowHost : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMostPeers = 24;
    static constexpr int kHandshakeMs = 4000;
    static constexpr int kWaitMs = 60000; // a dropped seat's wait
    static constexpr int kWatchMs = 50;
    static constexpr int kStepsAtATime = 200;

    CWindowHost(INetworkWindow& window, QHostAddress address, QObject* pParent = nullptr);
    ~CWindowHost() override;

    // Listens on the port (0: any free one) with a new secret; false when it cannot.
    bool Listen(quint16 nPort);
    QString Invitation() const;
    quint16 Port() const;
    std::vector<NetworkSeatView> Seats() const;
    // Empty when the game starts, else why not.
    QString Start(EmptySeatChoice choice);
    bool HasStarted() const { return m_bStarted; }

signals:
    void seatsChanged();
    // The game is over, or the host left it; the window plays its own again.
    void ended();

private:
    struct Peer
    {
        int nSeat = -1;
        bool bWelcomed = false;
        std::string strName;
    };

    void Accept();
    void Received(CPeerLink* pLink, const Wire::Message& message);
    void Hello(CPeerLink* pLink, Peer& peer, const std::string& bytes);
    void Welcome(CPeerLink* pLink, Peer& peer);
    void MoveFrom(CPeerLink* pLink, const Peer& peer, const std::string& bytes);
    void Dropped(CPeerLink* pLink);
    void StandIn(int seat);
    int SeatForNewPeer();
    void Announce(const StreamItem& item);
    void Watch();
    void Finish(const QString& strWhy);

    INetworkWindow& m_window;
    QHostAddress m_address;
    QByteArray m_key;
    std::optional<CInvitationLink> m_link;
    QSslServer* m_pServer = nullptr;
    CWindowTable m_table;
    std::map<CPeerLink*, Peer> m_peers;
    std::map<int, QTimer*> m_waits; // by seat
    QTimer m_watch;
    bool m_bStarted = false;
    bool m_bEnded = false;
};
