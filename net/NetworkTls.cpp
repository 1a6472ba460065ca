/*
 * Sets up TLS with a pre-shared key for both ends: Configuration fixes protocol and cipher, KeyOf
 * makes the key, and the two Answer functions supply it during the handshake.
 */
#include "NetworkTls.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSslCipher>
#include <QSslPreSharedKeyAuthenticator>

namespace {
constexpr const char* kCipher = "ECDHE-PSK-CHACHA20-POLY1305";
constexpr const char* kSalt = "Tumbler network game, key 1";
constexpr int kRounds = 20000;
constexpr int kKeyBytes = 32;
} // namespace

QSslConfiguration NetworkTls::Configuration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // With a single cipher on the list, the handshake cannot settle on one that leaves out the
    // key.
    configuration.setCiphers({QSslCipher(QString::fromLatin1(kCipher))});
    return configuration;
}

QByteArray NetworkTls::KeyOf(const QByteArray& secret)
{
    // Both ends must use the same salt, rounds and length, or their keys differ and the handshake
    // fails.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret, kSalt, kRounds, kKeyBytes);
}

void NetworkTls::AnswerAsGuest(QSslPreSharedKeyAuthenticator* pAuthenticator, const QByteArray& key)
{
    pAuthenticator->setIdentity(kIdentity);
    pAuthenticator->setPreSharedKey(key);
}

void NetworkTls::AnswerAsHost(QSslPreSharedKeyAuthenticator* pAuthenticator, const QByteArray& key)
{
    if (pAuthenticator->identity() == kIdentity)
        pAuthenticator->setPreSharedKey(key);
}
