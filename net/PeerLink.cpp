#include "PeerLink.h"

#include <QSslSocket>

CPeerLink::CPeerLink(QSslSocket* pSocket, int nMostPerSecond, QObject* pParent)
    : QObject(pParent), m_pSocket(pSocket), m_nMostPerSecond(nMostPerSecond)
{
    m_pSocket->setParent(this);
    // Moves are small and answered at once: no waiting to fill a packet.
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_sinceHeard.start();
    m_secondStart.start();
    connect(m_pSocket, &QSslSocket::readyRead, this, &CPeerLink::ReadSome);
    connect(m_pSocket, &QSslSocket::disconnected, this, &CPeerLink::Lost);
    connect(m_pSocket, &QSslSocket::errorOccurred, this, [this] {
        if (m_pSocket->state() != QAbstractSocket::ConnectedState)
            Lost();
    });
    connect(&m_watch, &QTimer::timeout, this, &CPeerLink::Watch);
    connect(&m_ping, &QTimer::timeout, this, [this] { Send(Wire::Type::Ping, {}); });
    m_watch.start(kPingMs / 4);
    m_ping.start(kPingMs);
    // Bytes may have come with the handshake's end.
    QMetaObject::invokeMethod(this, &CPeerLink::ReadSome, Qt::QueuedConnection);
}

QString CPeerLink::PeerName() const
{
    return m_pSocket->peerAddress().toString() + " port " + QString::number(m_pSocket->peerPort());
}

// A peer that does not read what it is sent is let go before it costs more than the cap.
void CPeerLink::Send(const std::string& frame)
{
    if (m_bClosed || !m_pSocket->isEncrypted())
        return;
    if (m_pSocket->bytesToWrite() + m_pSocket->encryptedBytesToWrite() > kMostUnsent)
        return Close(QStringLiteral("it stopped reading"));
    m_pSocket->write(frame.data(), static_cast<qint64>(frame.size()));
    // QSslSocket can leave a write made while it reads in its buffer until
    // more comes in; a move the other end waits for would wait for ever.
    m_pSocket->flush();
}

void CPeerLink::Close(const QString& reason)
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    m_watch.stop();
    m_ping.stop();
    // Gone once what is queued is sent, or a while after if the other end does not take it.
    connect(m_pSocket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(kLingerMs, this, &QObject::deleteLater);
    m_pSocket->disconnectFromHost();
    if (m_pSocket->state() == QAbstractSocket::UnconnectedState)
        deleteLater();
    emit closed(reason);
}

void CPeerLink::Lost()
{
    Close(QStringLiteral("the connection was closed"));
}

void CPeerLink::ReadSome()
{
    char buffer[kReadChunk];
    while (!m_bClosed && m_pSocket->bytesAvailable() > 0) {
        const qint64 n = m_pSocket->read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (!m_reader.Feed(buffer, static_cast<std::size_t>(n))) {
            Close(m_reader.Failure() == CMessageReader::Fault::TooLong ? QStringLiteral("a message over the size cap")
                                                                       : QStringLiteral("bytes that are not ours"));
            return;
        }
        while (std::optional<Wire::Message> message = m_reader.Next()) {
            if (m_secondStart.elapsed() >= 1000) {
                m_secondStart.restart();
                m_nThisSecond = 0;
            }
            if (++m_nThisSecond > m_nMostPerSecond && m_nMostPerSecond > 0) {
                Close(QStringLiteral("more messages in a second than allowed"));
                return;
            }
            m_sinceHeard.restart();
            emit received(*message);
            if (m_bClosed)
                return;
        }
    }
}

void CPeerLink::Watch()
{
    if (m_sinceHeard.elapsed() > kSilenceMs)
        Close(QStringLiteral("silent for too long"));
    else if (m_pSocket->bytesToWrite() + m_pSocket->encryptedBytesToWrite() > kMostUnsent)
        Close(QStringLiteral("it stopped reading"));
}
