#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One connection to the running copy's socket, read as its bytes arrive. A
// later start writes its request at once and leaves: the raise line, then
// perhaps a line with the activation token its launcher gave it, which lets
// the desktop hand the focus over, and one with the network game's link it
// was started with. A connection that says anything else, or nothing within
// a second, is dropped; none of them holds up the window.
class CRaiseConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRequest[] = "raise\n";
    static constexpr int kRequestLength = sizeof kRequest - 1;
    static constexpr char kTokenField[] = "token ";
    static constexpr int kTokenFieldLength = sizeof kTokenField - 1;
    static constexpr int kMaxTokenLength = 1024;
    static constexpr char kLinkField[] = "link ";
    static constexpr int kLinkFieldLength = sizeof kLinkField - 1;
    static constexpr int kPatienceMs = 1000;

    // What a later start writes: the request, the token when there is one
    // that can go on a line of its own, and the link when it is well formed.
    static QByteArray RequestFor(const QByteArray& token, const QString& link = QString());

    // Takes over fd, a connected socket that does not block.
    CRaiseConnection(int fd, QObject* parent);
    ~CRaiseConnection() override;

signals:
    // token, link: empty when the later start had none, or none that could be used.
    void raiseRequested(const QString& token, const QString& link);

private:
    void OnReadable();
    void OnPatienceOver();
    void Drop();
    // The request's complete lines after the raise: what they hold goes with it.
    void DropAndRaise();

    int m_nFd;
    QSocketNotifier* m_pNotifier;
    QByteArray m_received;
};
