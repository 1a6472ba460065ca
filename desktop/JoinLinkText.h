#pragma once

#include <QString>

// The form of an invitation to a network game, tumbler://HOST:PORT/SECRET,
// judged before a link is handed on or shown: HOST an IPv4 address, an IPv6
// address in brackets or a host name, PORT 1 to 65535, SECRET made of the
// characters a URL carries unescaped. Only the form: whether the game is
// there and the secret is right is the host's to say.
namespace JoinLinkText {

inline constexpr int kMaxSecretLength = 128;
// The scheme, the longest host name, a port and the longest secret.
inline constexpr int kMaxLength = 400;

bool IsWellFormed(const QString& link);

// The first argument that names the scheme, well formed or not; empty when none does.
QString SchemeArgument(const QStringList& arguments);

} // namespace JoinLinkText
