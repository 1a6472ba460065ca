#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// One connection to the running copy's socket, read as its bytes arrive. A
// later start writes its request at once and leaves, so a connection that says
// anything else, or nothing within a second, is dropped; none of them holds up
// the window.
class CRaiseConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRequest[] = "raise\n";
    static constexpr int kRequestLength = sizeof kRequest - 1;
    static constexpr int kPatienceMs = 1000;

    // Takes over fd, a connected socket that does not block.
    CRaiseConnection(int fd, QObject* parent);
    ~CRaiseConnection() override;

signals:
    void raiseRequested();

private:
    void OnReadable();
    void Drop();

    int m_nFd;
    QSocketNotifier* m_pNotifier;
    QByteArray m_received;
};
