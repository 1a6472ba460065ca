/*
 * Builds method calls to the daemon, sends them without blocking and sorts their errors into the
 * two problems a listener can be told of.
 */
#include "AvahiBus.h"

#include <QDBusError>
#include <QDBusPendingReply>

QDBusMessage AvahiBus::Call(const QString& path, const char* interface, const char* method,
                            const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), path,
                                                       QString::fromLatin1(interface), QString::fromLatin1(method));
    call.setArguments(arguments);
    return call;
}

void AvahiBus::Send(QDBusConnection& bus, const QDBusMessage& call, QObject* context,
                    std::function<void(const QDBusMessage& reply)> done)
{
    // The watcher is the context's child and the context is also the receiver, so destroying it
    // drops both the watcher and the pending callback. A timeout arrives as an error reply.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done = std::move(done)] {
        // Deferred, because the watcher is still emitting finished and its reply is read next.
        watcher->deleteLater();
        done(watcher->reply());
    });
}

DiscoveryProblem AvahiBus::ProblemOf(const QDBusMessage& error)
{
    switch (QDBusError(error).type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return DiscoveryProblem::NoFinder;
    default:
        return DiscoveryProblem::Refused;
    }
}
