/*
 * Judges an invitation link by its form alone and picks one out of a command line. IsWellFormed
 * checks length and scheme, cuts the rest into host, port and secret, and gives each part to its
 * own test; no name is looked up.
 */
#include "JoinLinkText.h"

#include <QStringList>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

constexpr QLatin1StringView kScheme("tumbler://");
constexpr int kMaxHostNameLength = 253;
constexpr int kMaxLabelLength = 63;

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetterOrDigit(QChar c)
{
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAddress(int family, QStringView text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return false;
    // Room for the larger of the two families: 16 bytes for IPv6, of which IPv4 fills 4.
    unsigned char address[sizeof(in6_addr)];
    return ::inet_pton(family, text.toLatin1().constData(), address) == 1;
}

bool IsLabel(QStringView label)
{
    return !label.isEmpty() && label.size() <= kMaxLabelLength && label.front() != u'-' && label.back() != u'-' &&
           std::all_of(label.begin(), label.end(), [](QChar c) { return IsAsciiLetterOrDigit(c) || c == u'-'; });
}

bool IsHostName(QStringView name)
{
    if (name.isEmpty() || name.size() > kMaxHostNameLength)
        return false;
    // split keeps empty parts, so a doubled or trailing dot yields an empty label, which IsLabel
    // refuses.
    const auto labels = name.split(u'.');
    // A last label of digits alone reads as a mistyped address, not a name.
    const QStringView last = labels.back();
    return std::all_of(labels.begin(), labels.end(), IsLabel) && !std::all_of(last.begin(), last.end(), IsAsciiDigit);
}

bool IsHost(QStringView host)
{
    if (host.startsWith(u'['))
        return host.endsWith(u']') && IsAddress(AF_INET6, host.sliced(1, host.size() - 2));
    return IsAddress(AF_INET, host) || IsHostName(host);
}

bool IsPort(QStringView port)
{
    // Five digits at most keep toInt from overflowing, and barring a leading zero rules out port 0
    // as well as 08080.
    if (port.isEmpty() || port.size() > 5 || port.front() == u'0' ||
        !std::all_of(port.begin(), port.end(), IsAsciiDigit))
        return false;
    return port.toInt() <= 65535;
}

bool IsSecret(QStringView secret)
{
    return !secret.isEmpty() && secret.size() <= JoinLinkText::kMaxSecretLength &&
           std::all_of(secret.begin(), secret.end(), [](QChar c) {
               return IsAsciiLetterOrDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
           });
}

} // namespace

bool JoinLinkText::IsWellFormed(const QString& link)
{
    if (link.size() > kMaxLength || !link.startsWith(kScheme, Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(link).sliced(kScheme.size());
    const qsizetype slash = rest.indexOf(u'/');
    if (slash < 0)
        return false;
    const QStringView authority = rest.first(slash);
    // The last colon, since an IPv6 address has its own: [::1]:4000 splits into [::1] and 4000. No
    // colon (-1) and an empty host (0) both fail the test below.
    const qsizetype colon = authority.lastIndexOf(u':');
    return colon > 0 && IsHost(authority.first(colon)) && IsPort(authority.sliced(colon + 1)) &&
           IsSecret(rest.sliced(slash + 1));
}

QString JoinLinkText::SchemeArgument(const QStringList& arguments)
{
    // The first argument is the program's name. The match leaves off the two slashes, so a link
    // mistyped after "tumbler:" is still found.
    for (const QString& argument : arguments.mid(1))
        if (argument.startsWith(kScheme.first(kScheme.size() - 2), Qt::CaseInsensitive))
            return argument;
    return {};
}
