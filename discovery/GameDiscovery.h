#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

// Finding network games on the local network: a host announces its game,
// a player looking for one sees the games announced. What is announced is
// only what a player choosing a game needs to see; the invitation's secret
// is never part of it, so a game found this way is joined by asking its host.
struct GameAnnouncement
{
    static constexpr int kMaxPlayerNameLength = 63; // UTF-8 bytes, within one record string
    static constexpr int kMaxSeats = 6;

    QString playerName; // the host's
    int openSeats = 0;
    int protocolVersion = 0; // 0: the announcement did not say
};

struct FoundGame
{
    QString serviceName; // unique on the network; the host's player name, or a variant of it
    QString address;     // numeric, IPv4 or IPv6
    quint16 port = 0;
    GameAnnouncement announcement;
};

enum class DiscoveryProblem {
    NoFinder,  // the system's service finder (Avahi) does not run or cannot be reached
    Refused,   // it refused to announce or to look (its own limits, or the network's state)
    NameInUse, // no free variant of the game's name was found
};

// Told of what happens, on the thread that made the discovery.
class IDiscoveryListener
{
public:
    virtual ~IDiscoveryListener() = default;
    virtual void OnAnnounced(const QString& serviceName) = 0;
    virtual void OnGameFound(const FoundGame& game) = 0;
    virtual void OnGameLost(const QString& serviceName) = 0;
    virtual void OnProblem(DiscoveryProblem problem) = 0;
};

// One copy's announcement and its look for games; none of its calls waits.
class IGameDiscovery
{
public:
    virtual ~IGameDiscovery() = default;
    virtual void Announce(quint16 port, const GameAnnouncement& announcement) = 0;
    // The seats still open, as a joiner sees them from now on.
    virtual void UpdateOpenSeats(int openSeats) = 0;
    virtual void Withdraw() = 0;
    virtual void Browse() = 0;
};

// What the module loaded on first use hands out.
class IGameDiscoveryFactory
{
public:
    virtual ~IGameDiscoveryFactory() = default;
    // busAddress: the system bus when empty, else a bus of that address.
    virtual std::unique_ptr<IGameDiscovery> Create(IDiscoveryListener& listener, const QString& busAddress) = 0;
};

#define TumblerGameDiscoveryFactory_iid "com.example.Tumbler.GameDiscoveryFactory/1"
Q_DECLARE_INTERFACE(IGameDiscoveryFactory, TumblerGameDiscoveryFactory_iid)
