#pragma once

#include "GameDiscovery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QString>

#include <functional>

// The names of the Avahi daemon's objects on the system bus, and the one way
// this module calls them: asynchronously, with a bound on the wait.
namespace AvahiBus {

inline constexpr char kService[] = "org.freedesktop.Avahi";
inline constexpr char kServerPath[] = "/";
inline constexpr char kServer[] = "org.freedesktop.Avahi.Server";
inline constexpr char kEntryGroup[] = "org.freedesktop.Avahi.EntryGroup";
inline constexpr char kServiceBrowser[] = "org.freedesktop.Avahi.ServiceBrowser";
inline constexpr char kCollisionError[] = "org.freedesktop.Avahi.CollisionError";
inline constexpr int kAnyInterface = -1;
inline constexpr int kAnyProtocol = -1;
inline constexpr int kCallTimeoutMs = 5000;

QDBusMessage Call(const QString& path, const char* interface, const char* method, const QVariantList& arguments);

// Sends the call and hands its reply (or error) to done, on the caller's
// thread, unless context is gone by then.
void Send(QDBusConnection& bus, const QDBusMessage& call, QObject* context,
          std::function<void(const QDBusMessage& reply)> done);

// The daemon's silence or absence, as against a refusal of its own.
DiscoveryProblem ProblemOf(const QDBusMessage& error);

} // namespace AvahiBus
