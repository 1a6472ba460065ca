#pragma once

#include "GameDiscovery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

// The games of the local network through an Avahi service browser: each
// service seen is resolved to its address, port and record, and told once
// however many interfaces and protocols it is seen on; it is lost when the
// last of them goes.
class CAvahiBrowser : public QObject
{
    Q_OBJECT

public:
    // A network full of announcements costs no more than this many.
    static constexpr int kMaxServices = 200;

    CAvahiBrowser(QDBusConnection bus, IDiscoveryListener& listener);
    ~CAvahiBrowser() override;

    void Browse();

private slots:
    // Every service browser's news; only this one's is heard. The daemon
    // may speak before the browser's path is known, so news waits for it.
    void OnBrowserSignal(const QDBusMessage& message);

private:
    struct Service
    {
        QSet<qint64> sightings; // interface and protocol
        bool bTold = false;
        bool bResolving = false;
    };

    void OnBrowserMade(const QDBusMessage& reply);
    void Hear(const QDBusMessage& message);
    void OnItemNew(const QVariantList& item);
    void OnItemRemove(const QVariantList& item);
    void OnResolved(const QString& name, const QDBusMessage& reply);

    QDBusConnection m_bus;
    IDiscoveryListener& m_listener;
    QString m_strBrowserPath;
    bool m_bBrowsing = false;
    QList<QDBusMessage> m_early;
    QHash<QString, Service> m_services;
};
