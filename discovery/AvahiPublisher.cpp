/*
 * Drives one entry group through a chain of asynchronous calls: EntryGroupNew, AddService, then
 * Commit, after which the daemon reports the outcome by StateChanged. A name collision, whether in
 * the AddService reply or in a signal, goes to TakeNextName, which fetches another name, resets
 * the group and adds the service again. Errors end in Fail. m_strName is the name currently tried,
 * while the record keeps the player's own name.
 */
#include "AvahiPublisher.h"

#include "AvahiBus.h"
#include "ServiceRecord.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {

// The values are compared with the integer in StateChanged, so the order must match the daemon's:
// Established is 2, Collision 3, Failure 4.
enum GroupState { Uncommitted, Registering, Established, Collision, Failure };

} // namespace

CAvahiPublisher::CAvahiPublisher(QDBusConnection bus, IDiscoveryListener& listener)
    : m_bus(std::move(bus)), m_listener(listener)
{
    // Connected before a group exists, so that no state change is missed; the path is left open
    // and checked in OnGroupSignal.
    m_bus.connect(QString::fromLatin1(AvahiBus::kService), QString(), QString::fromLatin1(AvahiBus::kEntryGroup),
                  QStringLiteral("StateChanged"), this, SLOT(OnGroupSignal(QDBusMessage)));
}

CAvahiPublisher::~CAvahiPublisher()
{
    // The daemon also drops a group whose client has gone; this says so at once.
    if (!m_strGroupPath.isEmpty())
        m_bus.call(AvahiBus::Call(m_strGroupPath, AvahiBus::kEntryGroup, "Free", {}), QDBus::NoBlock);
}

void CAvahiPublisher::Announce(quint16 port, const GameAnnouncement& announcement)
{
    m_nPort = port;
    m_announcement = announcement;
    // The first name tried is the player's own; only TakeNextName changes it afterwards.
    m_strName = announcement.playerName;
    AvahiBus::Send(m_bus,
                   AvahiBus::Call(QString::fromLatin1(AvahiBus::kServerPath), AvahiBus::kServer, "EntryGroupNew", {}),
                   this, [this](const QDBusMessage& reply) { OnGroupMade(reply); });
}

void CAvahiPublisher::UpdateOpenSeats(int openSeats)
{
    // Stored whatever the state, because AddService encodes the announcement afresh, also after a
    // rename.
    m_announcement.openSeats = openSeats;
    if (!m_bEstablished)
        return; // the service is added with the new count
    // Must name the service exactly as AddService did, with the current m_strName, for the daemon
    // to find the entry.
    const QVariantList arguments{AvahiBus::kAnyInterface,
                                 AvahiBus::kAnyProtocol,
                                 0u,
                                 m_strName,
                                 QString::fromLatin1(ServiceRecord::kServiceType),
                                 QString(),
                                 QVariant::fromValue(ServiceRecord::Encode(m_announcement))};
    AvahiBus::Send(m_bus, AvahiBus::Call(m_strGroupPath, AvahiBus::kEntryGroup, "UpdateServiceTxt", arguments), this,
                   [this](const QDBusMessage& reply) {
                       if (reply.type() == QDBusMessage::ErrorMessage)
                           Fail(AvahiBus::ProblemOf(reply));
                   });
}

void CAvahiPublisher::OnGroupMade(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
        Fail(AvahiBus::ProblemOf(reply));
        return;
    }
    // From here on OnGroupSignal accepts this group's signals and the destructor has something to
    // free.
    m_strGroupPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    AddService();
}

void CAvahiPublisher::AddService()
{
    // D-Bus types matter here: 0u makes the flags uint32, and m_nPort as quint16 makes the port
    // uint16. The empty domain and host leave the choice to the daemon.
    const QVariantList arguments{AvahiBus::kAnyInterface,
                                 AvahiBus::kAnyProtocol,
                                 0u,
                                 m_strName,
                                 QString::fromLatin1(ServiceRecord::kServiceType),
                                 QString(),
                                 QString(),
                                 QVariant::fromValue(m_nPort),
                                 QVariant::fromValue(ServiceRecord::Encode(m_announcement))};
    AvahiBus::Send(m_bus, AvahiBus::Call(m_strGroupPath, AvahiBus::kEntryGroup, "AddService", arguments), this,
                   [this](const QDBusMessage& reply) { OnServiceAdded(reply); });
}

void CAvahiPublisher::OnServiceAdded(const QDBusMessage& reply)
{
    // Checked before the general error branch, which would otherwise turn a name that can be
    // traded into a failure.
    if (reply.errorName() == QLatin1String(AvahiBus::kCollisionError)) {
        TakeNextName(); // a game of this name on the same daemon
        return;
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
        Fail(AvahiBus::ProblemOf(reply));
        return;
    }
    // Not waited for: success shows later as the Established state.
    m_bus.call(AvahiBus::Call(m_strGroupPath, AvahiBus::kEntryGroup, "Commit", {}), QDBus::NoBlock);
}

void CAvahiPublisher::TakeNextName()
{
    // The count runs over the publisher's whole life: twelve renames are tried, and the thirteenth
    // collision reports NameInUse.
    if (++m_nRenames > kMaxRenames) {
        Fail(DiscoveryProblem::NameInUse);
        return;
    }
    // Lets the next Established signal announce the new name, and holds back record updates until
    // then.
    m_bEstablished = false;
    AvahiBus::Send(m_bus,
                   AvahiBus::Call(QString::fromLatin1(AvahiBus::kServerPath), AvahiBus::kServer,
                                  "GetAlternativeServiceName", {m_strName}),
                   this, [this](const QDBusMessage& reply) {
                       if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
                           Fail(AvahiBus::ProblemOf(reply));
                           return;
                       }
                       m_strName = reply.arguments().constFirst().toString();
                       // The group is reused, so its old entry has to be cleared before the
                       // service is added under the new name.
                       AvahiBus::Send(m_bus, AvahiBus::Call(m_strGroupPath, AvahiBus::kEntryGroup, "Reset", {}), this,
                                      [this](const QDBusMessage&) { AddService(); });
                   });
}

void CAvahiPublisher::OnGroupSignal(const QDBusMessage& message)
{
    if (m_strGroupPath.isEmpty() || message.path() != m_strGroupPath || message.arguments().isEmpty())
        return;
    switch (message.arguments().constFirst().toInt()) {
    case Established:
        // A repeated Established signal does not announce the same name twice.
        if (!m_bEstablished) {
            m_bEstablished = true;
            m_listener.OnAnnounced(m_strName);
        }
        break;
    case Collision: // a game of this name elsewhere on the network
        TakeNextName();
        break;
    case Failure:
        Fail(DiscoveryProblem::Refused);
        break;
    default:
        break;
    }
}

// Stops record updates and tells the listener of the first problem only; m_bFailed is never
// cleared, so later ones stay silent.
void CAvahiPublisher::Fail(DiscoveryProblem problem)
{
    m_bEstablished = false;
    if (m_bFailed)
        return;
    m_bFailed = true;
    m_listener.OnProblem(problem);
}
