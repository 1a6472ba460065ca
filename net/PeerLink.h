#pragma once

#include "MessageReader.h"
#include "WireFormat.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>

class QSslSocket;

// One encrypted connection, either end: sends frames, cuts the incoming
// bytes into messages, pings every second, and drops the other end when it
// breaks a limit: a stream that is not ours or too long a message, more
// messages in a second than it allows (the host allows a peer
// kMostPerSecond; the host's stream is not capped), nothing whole heard for kSilenceMs
// (a half message counts as nothing), or more than kMostUnsent bytes it
// does not read.
class CPeerLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPingMs = 1000;
    static constexpr int kSilenceMs = 4000;
    static constexpr int kMostPerSecond = 50;
    static constexpr qint64 kMostUnsent = 1 << 20;
    static constexpr qint64 kReadChunk = 16 * 1024;
    static constexpr int kLingerMs = 2000;

    // Takes the socket over, encrypted or on its way to being so; 0 messages a second: no cap.
    CPeerLink(QSslSocket* pSocket, int nMostPerSecond, QObject* pParent = nullptr);

    void Send(const std::string& frame);
    void Send(Wire::Type type, const std::string& payload) { Send(Wire::Frame(type, payload)); }
    // Sends what is queued, then closes; closed(reason) follows once, and the
    // link deletes itself when the socket is closed.
    void Close(const QString& reason);
    bool IsOpen() const { return !m_bClosed; }
    // The message just received moved the game on: a peer playing at the
    // game's full speed is held back by its turns, not by the cap.
    void Uncount() { m_nThisSecond = std::max(0, m_nThisSecond - 1); }
    QString PeerName() const;

signals:
    void received(const Wire::Message& message);
    void closed(const QString& reason);

private:
    void ReadSome();
    void Watch();
    void Lost();

    QSslSocket* m_pSocket;
    CMessageReader m_reader;
    QTimer m_watch;
    QTimer m_ping;
    QElapsedTimer m_sinceHeard;
    QElapsedTimer m_secondStart;
    int m_nMostPerSecond;
    int m_nThisSecond = 0;
    bool m_bClosed = false;
};
