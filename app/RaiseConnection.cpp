#include "RaiseConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

CRaiseConnection::CRaiseConnection(int fd, QObject* parent)
    : QObject(parent), m_nFd(fd), m_pNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CRaiseConnection::OnReadable);
    QTimer::singleShot(kPatienceMs, this, &CRaiseConnection::Drop);
}

CRaiseConnection::~CRaiseConnection()
{
    delete m_pNotifier; // before its descriptor goes
    ::close(m_nFd);
}

void CRaiseConnection::OnReadable()
{
    char buffer[kRequestLength];
    const ssize_t n = ::read(m_nFd, buffer, static_cast<std::size_t>(kRequestLength - m_received.size()));
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        Drop();
        return;
    }
    m_received.append(buffer, static_cast<qsizetype>(n));
    if (!QByteArray::fromRawData(kRequest, kRequestLength).startsWith(m_received)) {
        Drop();
        return;
    }
    if (m_received.size() == kRequestLength) {
        Drop();
        emit raiseRequested();
    }
}

void CRaiseConnection::Drop()
{
    m_pNotifier->setEnabled(false);
    deleteLater();
}
