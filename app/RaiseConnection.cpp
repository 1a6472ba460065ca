/*
 * Handles both ends of the raise message: RequestFor builds what a later start sends, and a
 * CRaiseConnection reads it on the running copy. OnReadable gathers bytes in m_received until they
 * contradict the request or suffice for ReadToken to settle the token. Every outcome passes
 * through Drop, which stops the reading and schedules the object's own deletion.
 */
#include "RaiseConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// The longest valid message: 6 + 6 + 1024 + 1 = 1037 bytes, the last being the newline that ends
// the token line.
constexpr int kMaxMessageLength =
    CRaiseConnection::kRequestLength + CRaiseConnection::kTokenFieldLength + CRaiseConnection::kMaxTokenLength + 1;

bool IsTokenText(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= CRaiseConnection::kMaxTokenLength &&
           std::none_of(token.begin(), token.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

QByteArray Field()
{
    return QByteArray::fromRawData(CRaiseConnection::kTokenField, CRaiseConnection::kTokenFieldLength);
}

} // namespace

QByteArray CRaiseConnection::RequestFor(const QByteArray& token)
{
    QByteArray request(kRequest, kRequestLength);
    if (IsTokenText(token))
        request += Field() + token + '\n';
    return request;
}

CRaiseConnection::CRaiseConnection(int fd, QObject* parent)
    : QObject(parent), m_nFd(fd), m_pNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CRaiseConnection::OnReadable);
    QTimer::singleShot(kPatienceMs, this, &CRaiseConnection::OnPatienceOver);
}

CRaiseConnection::~CRaiseConnection()
{
    delete m_pNotifier; // before its descriptor goes
    ::close(m_nFd);
}

void CRaiseConnection::OnReadable()
{
    char buffer[kMaxMessageLength];
    // At least one byte of room is left here, since a full buffer ends the connection below, so 0
    // from read means the sender closed.
    const ssize_t n = ::read(m_nFd, buffer, static_cast<std::size_t>(kMaxMessageLength - m_received.size()));
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n > 0)
        m_received.append(buffer, static_cast<qsizetype>(n));
    const bool bEnded = n <= 0 || m_received.size() == kMaxMessageLength;
    const QByteArray request = QByteArray::fromRawData(kRequest, kRequestLength);
    if (m_received.size() < kRequestLength) {
        if (bEnded || !request.startsWith(m_received))
            Drop();
        return;
    }
    if (!m_received.startsWith(request)) {
        Drop();
        return;
    }
    ReadToken(bEnded);
}

void CRaiseConnection::ReadToken(bool bEnded)
{
    const QByteArray rest = m_received.mid(kRequestLength);
    const qsizetype lineEnd = rest.indexOf('\n');
    // A start that sent no token, or one of an older version, closes after the request.
    if (lineEnd < 0 && !bEnded && Field().startsWith(rest.left(kTokenFieldLength)))
        return;
    // For "token abc\n" lineEnd is 9 and mid(6, 3) gives "abc". A line that is cut off or lacks
    // the field yields an empty token, and the raise still happens.
    const bool bTokenLine = lineEnd >= 0 && rest.startsWith(Field());
    const QByteArray token = bTokenLine ? rest.mid(kTokenFieldLength, lineEnd - kTokenFieldLength) : QByteArray();
    DropAndRaise(IsTokenText(token) ? token : QByteArray());
}

void CRaiseConnection::OnPatienceOver()
{
    if (!m_pNotifier->isEnabled())
        return; // dropped already, and on its way out
    if (m_received.startsWith(QByteArray::fromRawData(kRequest, kRequestLength)))
        DropAndRaise({});
    else
        Drop();
}

void CRaiseConnection::Drop()
{
    // The disabled notifier doubles as the mark that OnPatienceOver tests, so the timer cannot
    // raise a second time. Deletion is deferred because this can run inside the notifier's own
    // signal.
    m_pNotifier->setEnabled(false);
    deleteLater();
}

void CRaiseConnection::DropAndRaise(const QByteArray& token)
{
    Drop();
    emit raiseRequested(QString::fromUtf8(token));
}
