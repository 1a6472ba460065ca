#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One running copy per user: a lock in the user's runtime folder marks it,
// and a Unix socket beside it lets a later start ask it to come forward.
// A lock left by a copy that died is stale and never blocks a start.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // folder: where the lock and the socket live (the runtime folder when empty).
    explicit CSingleInstance(const QString& folder = QString());
    ~CSingleInstance() override;

    // True when this is the first copy; it then listens for later starts.
    bool Acquire();
    // From a later copy: asks the first to come forward. True when it was reached.
    bool AskFirstToRaise() const;

    QString LockPath() const { return m_folder + QStringLiteral("/Tumbler.lock"); }
    QString SocketPath() const { return m_folder + QStringLiteral("/Tumbler.socket"); }

signals:
    void raiseRequested();

private:
    void OnConnection();

    QString m_folder;
    QLockFile m_lock;
    int m_nListenFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
};
