#pragma once

#include "GameDiscovery.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusMessage;

// A game announced through an Avahi entry group: made, filled with the
// service and committed; a name another game holds is traded for the
// daemon's next variant of it ("Ada #2"), a bounded number of times.
class CAvahiPublisher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRenames = 12;

    CAvahiPublisher(QDBusConnection bus, IDiscoveryListener& listener);
    ~CAvahiPublisher() override;

    void Announce(quint16 port, const GameAnnouncement& announcement);
    void UpdateOpenSeats(int openSeats);

private slots:
    // Every entry group's state; only this one's is heard.
    void OnGroupSignal(const QDBusMessage& message);

private:
    void OnGroupMade(const QDBusMessage& reply);
    void AddService();
    void OnServiceAdded(const QDBusMessage& reply);
    void TakeNextName();
    void Fail(DiscoveryProblem problem);

    QDBusConnection m_bus;
    IDiscoveryListener& m_listener;
    QString m_strGroupPath;
    QString m_strName;
    quint16 m_nPort = 0;
    GameAnnouncement m_announcement;
    int m_nRenames = 0;
    bool m_bEstablished = false;
    bool m_bFailed = false;
};
