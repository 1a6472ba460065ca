#pragma once

#include "HostedTable.h"
#include "InvitationLink.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

class CPeerLink;
class QSslServer;

// Hosts a run of games for peers at other computers: listens with TLS on one
// address, seats each peer with the link's secret at a free NETWORK seat (or
// lets it watch), waits for every NETWORK seat to be taken, then plays the
// games on a CHostedTable and sends its stream to every peer. A seat whose
// peer drops is waited for, then played by a Normal computer until a peer
// takes it again.
class CGameHost : public QObject
{
    Q_OBJECT
public:
    // Six seats and fifty watchers, with room for a few peers coming back
    // before their old connection is seen to have dropped. Each connection
    // costs the host its TLS session and a copy of its stream on the way.
    static constexpr int kMostPeers = 64;
    static constexpr int kHandshakeMs = 4000;
    static constexpr long kStepsAtATime = 4000;

    struct Settings
    {
        std::array<std::string, PlayerSeats::kSeatCount> seats;
        std::uint32_t runSeed = 0;
        std::uint64_t nGames = 1;
        int nWaitMs = 60000; // a dropped seat's wait
        QHostAddress address{QHostAddress::LocalHost};
        quint16 nPort = 0;
        bool bTrace = false;
    };

    CGameHost(Settings settings, SimTotals& totals, QObject* pParent = nullptr);
    ~CGameHost() override;

    // Listens with a new secret; false with the reason in Error().
    bool Listen();
    const QString& Error() const { return m_strError; }
    // The invitation: the address, the port listened on and the secret.
    std::string Invitation() const;

    std::function<void(const std::string&)> onTrace; // each game's trace, as played
    std::function<void(const std::string&)> onLog;   // a line for the host's log

signals:
    // Every game played and every peer told; the totals are complete.
    void finished();

private:
    struct Peer
    {
        int nSeat = -1; // -1: watching, or not yet said hello
        bool bWelcomed = false;
        std::string strName;
    };

    void Accept();
    void Received(CPeerLink* pLink, const Wire::Message& message);
    void Hello(CPeerLink* pLink, Peer& peer, const std::string& payload);
    void Welcome(CPeerLink* pLink, Peer& peer);
    void MoveFrom(CPeerLink* pLink, const Peer& peer, const std::string& payload);
    void Dropped(CPeerLink* pLink, const QString& reason);
    int SeatForNewPeer() const;
    void StandIn(int seat);
    std::vector<CPeerLink*> WelcomedLinks() const;
    void Announce(const StreamItem& item);
    void Notice(const std::string& line);
    void MaybeStart();
    void ScheduleStep();
    void Play();
    void EndRun();
    void PeerLeft();
    void Log(const std::string& line) const;

    Settings m_settings;
    QByteArray m_key;
    std::optional<CInvitationLink> m_link;
    QSslServer* m_pServer;
    CHostedTable m_table;
    std::map<CPeerLink*, Peer> m_peers;
    std::map<int, QTimer*> m_waits; // by seat
    bool m_bStepDue = false;        // a step of the run is posted
    std::uint64_t m_nGame = 0;
    bool m_bStarted = false;
    bool m_bEnded = false;
    int m_nLeaving = 0; // peers told the run is over, not yet gone
    std::string m_strTrace;
    QString m_strError;
};
