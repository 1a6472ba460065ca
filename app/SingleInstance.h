#pragma once

#include "InstanceLock.h"
#include "RuntimeFolder.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

// One running copy per user: a lock in the player's own runtime folder marks
// it, and a Unix socket beside it lets a later start ask it to come forward.
// Only a live copy of the same user can make a start give way; a lock that
// cannot be taken for any other reason lets the start go on without the rule.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // folder: where the lock and the socket live (the player's runtime folder when empty).
    explicit CSingleInstance(const QString& folder = QString());
    ~CSingleInstance() override;

    // False when a running copy holds the lock and this start is to end.
    // True otherwise: this copy is then the first, and listens for later
    // starts, unless Problem() says why it could not.
    bool Acquire();
    bool HoldsLock() const { return m_lock.IsHeld(); }
    // One line on what kept the rule or the raise from working; empty when all went well.
    QString Problem() const { return m_strProblem; }
    // From a later copy: asks the first to come forward, handing it the
    // activation token this start was given, if any, and the network game's
    // link it was started with, if that is well formed. True when it was reached.
    bool AskFirstToRaise(const QByteArray& activationToken = QByteArray(), const QString& joinLink = QString()) const;

    QString LockPath() const { return m_folder.Path() + QStringLiteral("/Tumbler.lock"); }
    QString SocketPath() const { return m_folder.Path() + QStringLiteral("/Tumbler.socket"); }

signals:
    // activationToken: empty when the later start had none.
    void raiseRequested(const QString& activationToken);
    // A later start was given a network game's link; the raise follows.
    void joinRequested(const QString& joinLink);

private:
    void Listen();
    void OnConnection();
    void OnRequest(const QString& activationToken, const QString& joinLink);

    CRuntimeFolder m_folder;
    CInstanceLock m_lock; // after the folder, which it needs until it is gone
    QString m_strProblem;
    int m_nListenFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
};
