/*
 * Connects to a host over TLS, says hello and then plays along with what the host sends. Join sets
 * up the socket; once it is encrypted, the messages arrive in Received, where the welcome creates
 * the CGameCopy and each later stream item goes through Follow into it. After each item
 * PlayOwnSeat looks whether this seat's move is due. Whatever stops the guest goes through End,
 * which reports one outcome only.
 */
#include "GameGuest.h"

#include "NetworkTls.h"
#include "Payload.h"
#include "PeerLink.h"

#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTimer>

CGameGuest::CGameGuest(const CInvitationLink& link, const ISeatController* pPlayer, std::string strName,
                       QObject* pParent)
    : QObject(pParent), m_link(link), m_pPlayer(pPlayer), m_strName(std::move(strName))
{}

CGameGuest::~CGameGuest() = default;

void CGameGuest::Join()
{
    const QByteArray key = NetworkTls::KeyOf(QByteArray::fromStdString(m_link.Secret()));
    m_pSocket = new QSslSocket(this);
    m_pSocket->setSslConfiguration(NetworkTls::Configuration());
    // The key is captured by value, since the handshake runs after Join has returned.
    connect(m_pSocket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            [key](QSslPreSharedKeyAuthenticator* pAuthenticator) { NetworkTls::AnswerAsGuest(pAuthenticator, key); });
    // Only for errors before the peer link exists; from then on its closed signal reports the
    // loss.
    connect(m_pSocket, &QSslSocket::errorOccurred, this, [this] {
        if (m_pPeer == nullptr)
            End(Outcome::Lost, QStringLiteral("cannot reach the host: ") + m_pSocket->errorString());
    });
    connect(m_pSocket, &QSslSocket::encrypted, this, [this] {
        m_pPeer = new CPeerLink(m_pSocket, 0, this);
        connect(m_pPeer, &CPeerLink::received, this, &CGameGuest::Received);
        connect(m_pPeer, &CPeerLink::closed, this,
                [this](const QString& reason) { End(Outcome::Lost, QStringLiteral("the host is gone: ") + reason); });
        CPayload hello;
        // The host reads the name with the same limit, so a longer one is cut here.
        hello.Put8(m_pPlayer ? Wire::kRoleSeat : Wire::kRoleWatch).PutText(m_strName.substr(0, Wire::kLongestName));
        m_pPeer->Send(Wire::Type::Hello, hello.Bytes());
    });
    // The timer is not stopped by a welcome or an early end: the copy, or m_bEnded in End, makes
    // it do nothing.
    QTimer::singleShot(m_nWelcomeMs, this, [this] {
        if (!m_pCopy)
            End(Outcome::Lost, QStringLiteral("the host did not welcome this copy in time"));
    });
    m_pSocket->connectToHostEncrypted(QString::fromStdString(m_link.Host()), m_link.Port(),
                                      QString::fromLatin1(NetworkTls::kIdentity));
}

void CGameGuest::End(Outcome outcome, const QString& reason)
{
    // Closing the peer can bring its closed signal back here as Lost. With the flag set before the
    // close, the first outcome stands.
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_pPeer)
        m_pPeer->Close(reason);
    else if (m_pSocket)
        m_pSocket->abort();
    emit ended(outcome, reason);
}

void CGameGuest::Received(const Wire::Message& message)
{
    // Comes before the version check, so that a host of another version can still say why it
    // refuses.
    if (message.type == Wire::Type::Refuse)
        return End(Outcome::Refused,
                   QString::fromUtf8(message.payload.data(), static_cast<qsizetype>(message.payload.size())));
    if (message.version != Wire::kVersion)
        return End(Outcome::Failed, QStringLiteral("the host speaks another version of the protocol"));
    if (message.type == Wire::Type::Ping)
        return;
    if (message.type == Wire::Type::Notice) {
        if (onLog)
            onLog(message.payload);
        return;
    }
    if (message.type == Wire::Type::Welcome && !m_pCopy)
        return Welcomed(message.payload);
    const std::optional<StreamItem> item = StreamItem::From(message);
    if (!item || !m_pCopy)
        return End(Outcome::Failed, QStringLiteral("the host sent a message out of place"));
    Follow(*item);
}

void CGameGuest::Welcomed(const std::string& bytes)
{
    CPayload payload(bytes);
    const auto row = payload.Get8();
    std::array<std::string, PlayerSeats::kSeatCount> seats;
    for (std::string& seat : seats)
        seat = payload.GetText(255).value_or(std::string());
    if (!payload.AtEnd() || (*row != Wire::kWatching && *row >= PlayerSeats::kSeatCount))
        return End(Outcome::Failed, QStringLiteral("the host's welcome is malformed"));
    // The row is the one in the game's order, counted from 0; the log counts from 1, so row 0
    // shows as row 1.
    m_nRow = *row == Wire::kWatching ? -1 : *row;
    m_pCopy = std::make_unique<CGameCopy>(seats, m_pDisplay);
    if (onLog)
        onLog(m_nRow < 0 ? "watching the game" : "seated at row " + std::to_string(m_nRow + 1));
}

void CGameGuest::Follow(const StreamItem& item)
{
    // Called before the item is pushed, as the push and Advance may start the game.
    if (item.type == Wire::Type::GameStart && onGameStart)
        onGameStart(*m_pCopy, item.nValue);
    m_pCopy->Push(item);
    if (!m_pCopy->Advance())
        return End(Outcome::Failed, QString::fromStdString("cannot follow the host: " + m_pCopy->Failure()));
    if (m_pCopy->IsFinished())
        return End(Outcome::Finished, QStringLiteral("every game is played"));
    PlayOwnSeat();
}

// Once for each move of the game the copy awaits from this seat.
void CGameGuest::PlayOwnSeat()
{
    // After four moves of the first game this is {1, 4}. It stays so until the host's stream
    // brings the fifth move, so items arriving in between do not send the move twice.
    const std::pair<std::uint32_t, int> due{m_pCopy->GamesStarted(), m_pCopy->MovesApplied()};
    if (m_pPlayer == nullptr || !m_pCopy->AwaitsMoveOf(m_nRow) || m_proposed == due)
        return;
    // No move leaves m_proposed as it was, and the player is asked again at the next item.
    const std::optional<TurnMove> move = m_pPlayer->MoveFor(m_pCopy->Game());
    if (!move)
        return;
    m_proposed = due;
    WireMove wire;
    wire.nRow = static_cast<std::uint8_t>(m_nRow);
    wire.nMoveNumber = m_pCopy->MovesApplied();
    wire.move = *move;
    // The move is not played on the copy here; that happens when it comes back in the host's
    // stream.
    m_pPeer->Send(Wire::Type::Move, wire.Encode());
}
