/*
 * Builds the request a later start sends and reads it at the other end. The constructor starts a
 * notifier and a single timer; either can finish the connection, through Drop for a bad request or
 * DropAndRaise for a good one. The notifier's enabled state records whether that has happened, so
 * a connection emits its signal at most once.
 */
#include "RaiseConnection.h"

#include "JoinLinkText.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kMaxMessageLength = CRaiseConnection::kRequestLength + CRaiseConnection::kTokenFieldLength +
                                  CRaiseConnection::kMaxTokenLength + 1 + CRaiseConnection::kLinkFieldLength +
                                  JoinLinkText::kMaxLength + 1;

bool IsTokenText(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= CRaiseConnection::kMaxTokenLength &&
           std::none_of(token.begin(), token.end(), [](char c) {
               // As unsigned, bytes from 0x80 up pass, so UTF-8 text is let through while control
               // characters, the line end among them, are not.
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

QByteArray Request()
{
    return QByteArray::fromRawData(CRaiseConnection::kRequest, CRaiseConnection::kRequestLength);
}

QByteArray TokenField()
{
    return QByteArray::fromRawData(CRaiseConnection::kTokenField, CRaiseConnection::kTokenFieldLength);
}

QByteArray LinkField()
{
    return QByteArray::fromRawData(CRaiseConnection::kLinkField, CRaiseConnection::kLinkFieldLength);
}

} // namespace

QByteArray CRaiseConnection::RequestFor(const QByteArray& token, const QString& link)
{
    QByteArray request = Request();
    if (IsTokenText(token))
        request += TokenField() + token + '\n';
    if (JoinLinkText::IsWellFormed(link))
        request += LinkField() + link.toLatin1() + '\n';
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
    // Asks only for the room left, so m_received never outgrows kMaxMessageLength.
    const ssize_t n = ::read(m_nFd, buffer, static_cast<std::size_t>(kMaxMessageLength - m_received.size()));
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n > 0)
        m_received.append(buffer, static_cast<qsizetype>(n));
    // The end is a close, a read error or a full message.
    const bool bEnded = n <= 0 || m_received.size() == kMaxMessageLength;
    if (m_received.size() < kRequestLength) {
        // A start such as "rai" waits for more; "rax" can no longer become the request and is
        // dropped at once.
        if (bEnded || !Request().startsWith(m_received))
            Drop();
        return;
    }
    if (!m_received.startsWith(Request()))
        Drop();
    // A later start writes everything at once and closes.
    else if (bEnded)
        DropAndRaise();
}

void CRaiseConnection::OnPatienceOver()
{
    if (!m_pNotifier->isEnabled())
        return; // dropped already, and on its way out
    // A complete raise line counts even when the sender has not closed yet.
    if (m_received.startsWith(Request()))
        DropAndRaise();
    else
        Drop();
}

void CRaiseConnection::Drop()
{
    m_pNotifier->setEnabled(false);
    // Deletion waits for the event loop, because the callers still run inside this object and
    // DropAndRaise goes on to use m_received.
    deleteLater();
}

void CRaiseConnection::DropAndRaise()
{
    Drop();
    QByteArray token;
    QString link;
    QList<QByteArray> lines = m_received.mid(kRequestLength).split('\n');
    // From "token abc\nlink tum" the token is kept and the cut link goes. Splitting empty text
    // still gives one entry, so there is one to remove.
    lines.removeLast(); // what follows the last line end: nothing, or a line cut short
    for (const QByteArray& line : lines) {
        if (line.startsWith(TokenField()) && token.isEmpty())
            token = line.mid(kTokenFieldLength);
        else if (line.startsWith(LinkField()) && link.isEmpty())
            link = QString::fromLatin1(line.mid(kLinkFieldLength));
    }
    // The text came from another process, so both values are checked again here.
    emit raiseRequested(IsTokenText(token) ? QString::fromUtf8(token) : QString(),
                        JoinLinkText::IsWellFormed(link) ? link : QString());
}
