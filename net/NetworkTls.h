#pragma once

#include <QByteArray>
#include <QSslConfiguration>

class QSslPreSharedKeyAuthenticator;

// TLS as both ends speak it: TLS 1.2 with an ephemeral ECDH exchange
// authenticated by a pre-shared key (ECDHE-PSK-CHACHA20-POLY1305), no
// certificates. The key is PBKDF2-HMAC-SHA256 of the link's secret; the
// secret itself never leaves the program. Qt 6.4's OpenSSL backend does not
// complete a PSK handshake in TLS 1.3 without a certificate, hence 1.2.
namespace NetworkTls {

inline constexpr const char* kIdentity = "tumbler";

QSslConfiguration Configuration();
QByteArray KeyOf(const QByteArray& secret);
// The handshake's question answered: the guest names the one identity both
// ends use; the host gives the key to that identity alone.
void AnswerAsGuest(QSslPreSharedKeyAuthenticator* pAuthenticator, const QByteArray& key);
void AnswerAsHost(QSslPreSharedKeyAuthenticator* pAuthenticator, const QByteArray& key);

} // namespace NetworkTls
