/*
 * Turns the daemon's browse signals into found and lost games for the listener. Browse asks for a
 * service browser; its signals pass through OnBrowserSignal, or the early queue until the path is
 * known, to Hear, which hands them to OnItemNew and OnItemRemove. A new name is resolved
 * asynchronously and told from OnResolved once its record decodes. m_services, keyed by service
 * name, ties these steps together.
 */
#include "AvahiBrowser.h"

#include "AvahiBus.h"
#include "ServiceRecord.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

namespace {

constexpr int kMaxEarlyNews = 64;

// Packs interface and protocol into one key: interface 2, protocol 1 gives (2 << 32) | 1 =
// 8589934593. The quint32 cast keeps a negative protocol from sign-extending over the interface
// half.
qint64 SightingOf(const QVariantList& item)
{
    return (qint64(item.at(0).toInt()) << 32) | quint32(item.at(1).toInt());
}

QByteArrayList RecordOf(const QVariant& value)
{
    // Qt leaves a nested array like "aay" undemarshalled inside a QDBusArgument, so it has to be
    // cast out before use.
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QByteArrayList>(value.value<QDBusArgument>());
    return value.value<QByteArrayList>();
}

} // namespace

CAvahiBrowser::CAvahiBrowser(QDBusConnection bus, IDiscoveryListener& listener)
    : m_bus(std::move(bus)), m_listener(listener)
{
    // Subscribed before any browser exists, so its first signals cannot slip by; the empty path
    // matches all browsers, and OnBrowserSignal filters by path.
    for (const char* name : {"ItemNew", "ItemRemove", "Failure"})
        m_bus.connect(QString::fromLatin1(AvahiBus::kService), QString(),
                      QString::fromLatin1(AvahiBus::kServiceBrowser), QString::fromLatin1(name), this,
                      SLOT(OnBrowserSignal(QDBusMessage)));
}

CAvahiBrowser::~CAvahiBrowser()
{
    if (!m_strBrowserPath.isEmpty())
        m_bus.call(AvahiBus::Call(m_strBrowserPath, AvahiBus::kServiceBrowser, "Free", {}), QDBus::NoBlock);
}

void CAvahiBrowser::Browse()
{
    if (m_bBrowsing)
        return;
    m_bBrowsing = true;
    // The flags must stay unsigned: a plain 0 would be marshalled as int32 and break the call's
    // signature.
    const QVariantList arguments{AvahiBus::kAnyInterface, AvahiBus::kAnyProtocol,
                                 QString::fromLatin1(ServiceRecord::kServiceType), QString(), 0u};
    AvahiBus::Send(
        m_bus,
        AvahiBus::Call(QString::fromLatin1(AvahiBus::kServerPath), AvahiBus::kServer, "ServiceBrowserNew", arguments),
        this, [this](const QDBusMessage& reply) { OnBrowserMade(reply); });
}

void CAvahiBrowser::OnBrowserMade(const QDBusMessage& reply)
{
    // A reply without arguments is no D-Bus error, so ProblemOf reports it as Refused.
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
        m_early.clear();
        m_listener.OnProblem(AvahiBus::ProblemOf(reply));
        return;
    }
    m_strBrowserPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    // The path is set by now and the queue emptied first, so the replay works on a list that
    // nothing else changes.
    const QList<QDBusMessage> early = std::exchange(m_early, {});
    for (const QDBusMessage& message : early)
        if (message.path() == m_strBrowserPath)
            Hear(message);
}

void CAvahiBrowser::OnBrowserSignal(const QDBusMessage& message)
{
    if (!m_bBrowsing)
        return;
    if (m_strBrowserPath.isEmpty()) {
        if (m_early.size() < kMaxEarlyNews)
            m_early.append(message);
        return;
    }
    if (message.path() == m_strBrowserPath)
        Hear(message);
}

void CAvahiBrowser::Hear(const QDBusMessage& message)
{
    const QVariantList item = message.arguments();
    // Tested before the size check, since a failure carries fewer arguments than an item's five.
    if (message.member() == QLatin1String("Failure"))
        m_listener.OnProblem(DiscoveryProblem::Refused);
    else if (item.size() < 5)
        return;
    else if (message.member() == QLatin1String("ItemNew"))
        OnItemNew(item);
    else if (message.member() == QLatin1String("ItemRemove"))
        OnItemRemove(item);
}

void CAvahiBrowser::OnItemNew(const QVariantList& item)
{
    const QString name = item.at(2).toString();
    // At the limit, new names are dropped, but known ones still gain sightings.
    if (!m_services.contains(name) && m_services.size() >= kMaxServices)
        return;
    Service& service = m_services[name];
    service.sightings.insert(SightingOf(item));
    // A second sighting, say IPv6 after IPv4, is only counted; one resolve serves them all.
    if (service.bTold || service.bResolving)
        return;
    service.bResolving = true;
    const QVariantList arguments{item.at(0), item.at(1), name, item.at(3), item.at(4), AvahiBus::kAnyProtocol, 0u};
    AvahiBus::Send(
        m_bus,
        AvahiBus::Call(QString::fromLatin1(AvahiBus::kServerPath), AvahiBus::kServer, "ResolveService", arguments),
        this, [this, name](const QDBusMessage& reply) { OnResolved(name, reply); });
}

void CAvahiBrowser::OnItemRemove(const QVariantList& item)
{
    const QString name = item.at(2).toString();
    const auto found = m_services.find(name);
    if (found == m_services.end())
        return;
    found->sightings.remove(SightingOf(item));
    if (!found->sightings.isEmpty())
        return;
    // Copied out because erase invalidates found; a game never told is dropped silently.
    const bool bTold = found->bTold;
    m_services.erase(found);
    if (bTold)
        m_listener.OnGameLost(name);
}

void CAvahiBrowser::OnResolved(const QString& name, const QDBusMessage& reply)
{
    const auto found = m_services.find(name);
    if (found == m_services.end())
        return; // gone meanwhile
    // Cleared before the checks below, so that a failed resolve leaves the name open to another
    // try.
    found->bResolving = false;
    const QVariantList result = reply.arguments();
    // interface, protocol, name, type, domain, host, address protocol, address, port, record, flags
    if (reply.type() == QDBusMessage::ErrorMessage || result.size() < 10)
        return; // a game that does not answer is not shown; a later sighting tries again
    const auto announcement = ServiceRecord::Decode(RecordOf(result.at(9)));
    const int port = result.at(8).toInt();
    if (!announcement || port <= 0)
        return;
    found->bTold = true;
    m_listener.OnGameFound({name, result.at(7).toString(), quint16(port), *announcement});
}
