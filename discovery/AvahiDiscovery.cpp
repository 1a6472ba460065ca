/*
 * Owns the bus connection and passes calls on to a publisher and a browser, each made on demand
 * once HasBus has found a connection. Both work on copies of m_bus and share the listener.
 */
#include "AvahiDiscovery.h"

#include "AvahiBrowser.h"
#include "AvahiPublisher.h"

#include <QDBusMetaType>
#include <QTimer>
#include <QUuid>

namespace {

// A random name per instance keeps two instances on a private bus from sharing, and closing, one
// connection.
QString PrivateConnectionName(const QString& busAddress)
{
    return busAddress.isEmpty() ? QString()
                                : QStringLiteral("tumbler-discovery-") + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

CAvahiDiscovery::CAvahiDiscovery(IDiscoveryListener& listener, const QString& busAddress)
    : m_listener(listener), m_strConnectionName(PrivateConnectionName(busAddress)),
      m_bus(busAddress.isEmpty() ? QDBusConnection::systemBus()
                                 : QDBusConnection::connectToBus(busAddress, m_strConnectionName))
{
    qDBusRegisterMetaType<QByteArrayList>(); // a text record's strings, "aay"
}

CAvahiDiscovery::~CAvahiDiscovery()
{
    // These send their Free calls over the connection, so they must go before it is closed.
    m_pPublisher.reset();
    m_pBrowser.reset();
    if (!m_strConnectionName.isEmpty()) {
        // Lets go of this object's own handle before the named connection is closed; the shared
        // system bus is never disconnected here.
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(m_strConnectionName);
    }
}

bool CAvahiDiscovery::HasBus()
{
    if (m_bus.isConnected())
        return true;
    QTimer::singleShot(0, this, [this] { m_listener.OnProblem(DiscoveryProblem::NoFinder); });
    return false;
}

void CAvahiDiscovery::Announce(quint16 port, const GameAnnouncement& announcement)
{
    if (!HasBus())
        return;
    // On a repeated call the old publisher is destroyed here, before the new one asks for its
    // group.
    m_pPublisher = std::make_unique<CAvahiPublisher>(m_bus, m_listener);
    m_pPublisher->Announce(port, announcement);
}

void CAvahiDiscovery::UpdateOpenSeats(int openSeats)
{
    if (m_pPublisher)
        m_pPublisher->UpdateOpenSeats(openSeats);
}

void CAvahiDiscovery::Withdraw()
{
    m_pPublisher.reset();
}

void CAvahiDiscovery::Browse()
{
    if (m_pBrowser || !HasBus())
        return;
    m_pBrowser = std::make_unique<CAvahiBrowser>(m_bus, m_listener);
    m_pBrowser->Browse();
}
