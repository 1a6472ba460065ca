#pragma once

#include "GameDiscovery.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

class CAvahiBrowser;
class CAvahiPublisher;

// A copy's announcement and its look for games through the Avahi daemon, on
// the system bus or on a bus of its own.
class CAvahiDiscovery : public QObject, public IGameDiscovery
{
    Q_OBJECT

public:
    CAvahiDiscovery(IDiscoveryListener& listener, const QString& busAddress);
    ~CAvahiDiscovery() override;

    void Announce(quint16 port, const GameAnnouncement& announcement) override;
    void UpdateOpenSeats(int openSeats) override;
    void Withdraw() override;
    void Browse() override;

private:
    // False, and the listener told once the call has returned, when there is no bus.
    bool HasBus();

    IDiscoveryListener& m_listener;
    QString m_strConnectionName;
    QDBusConnection m_bus;
    std::unique_ptr<CAvahiPublisher> m_pPublisher;
    std::unique_ptr<CAvahiBrowser> m_pBrowser;
};
