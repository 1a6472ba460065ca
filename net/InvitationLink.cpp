/*
 * Turns an invitation's text into host, port and secret, and back again. Parse cuts the text apart
 * and hands the pieces to Make, the one place that fills in a link, so a link typed in and one
 * made by the host meet the same checks. Whatever fails gives an empty optional, with no reason.
 */
#include "InvitationLink.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstring>

namespace {

constexpr const char* kScheme = "tumbler://";

// Digits only, 1 to 65535, no sign, no leading zero.
std::optional<std::uint16_t> PortOf(const std::string& text)
{
    // Five digits at most keep the value below 100000, so it cannot overflow; "70000" is read and
    // then fails the range. Comparing end with the end of the text refuses "80a".
    if (text.empty() || text.size() > 5 || text[0] == '0')
        return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

bool CInvitationLink::IsSecret(const std::string& text)
{
    if (text.size() != kSecretLength)
        return false;
    // strchr also finds the terminating zero of the alphabet, so a zero byte has to be refused by
    // itself.
    for (const char c : text)
        if (c == '\0' || std::strchr(kSecretAlphabet, c) == nullptr)
            return false;
    return true;
}

// inet_pton takes only the four dotted decimal parts, each 0 to 255; leading
// zeros are refused as well, since other readers take them for octal.
bool CInvitationLink::IsIpv4(const std::string& text)
{
    in_addr address{};
    if (text.empty() || text.size() > 15 || inet_pton(AF_INET, text.c_str(), &address) != 1)
        return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '0' && (i == 0 || text[i - 1] == '.') && text[i + 1] != '.')
            return false;
    return true;
}

// No zone index (fe80::1%eth0): a link names one address for every reader.
bool CInvitationLink::IsIpv6Text(const std::string& text)
{
    in6_addr address{};
    return !text.empty() && text.size() <= 45 && text.find('%') == std::string::npos &&
           inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

std::optional<CInvitationLink> CInvitationLink::Make(const std::string& host, std::uint16_t port,
                                                     const std::string& secret)
{
    CInvitationLink link;
    link.m_bIpv6 = IsIpv6Text(host);
    if ((!link.m_bIpv6 && !IsIpv4(host)) || port == 0 || !IsSecret(secret))
        return std::nullopt;
    link.m_strHost = host;
    link.m_nPort = port;
    link.m_strSecret = secret;
    return link;
}

std::optional<CInvitationLink> CInvitationLink::Parse(const std::string& text)
{
    const std::size_t schemeLength = std::strlen(kScheme);
    if (text.size() > kLongestLink || text.compare(0, schemeLength, kScheme) != 0)
        return std::nullopt;
    const std::string rest = text.substr(schemeLength);
    // The first slash ends the address; a further one stays in the secret, where IsSecret refuses
    // it.
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::string authority = rest.substr(0, slash);
    std::string host;
    std::string port;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        // The size is tested before the character after the bracket is read. In "[::1]:4000" the
        // bracket closes at 4, so the host is the 3 characters from 1 and the port starts at 6.
        if (close == std::string::npos || close + 1 >= authority.size() || authority[close + 1] != ':')
            return std::nullopt;
        host = authority.substr(1, close - 1);
        if (!IsIpv6Text(host))
            return std::nullopt;
        port = authority.substr(close + 2);
    } else {
        // An IPv6 address without brackets is cut at its first colon, and what stands before that
        // is no IPv4 address.
        const std::size_t colon = authority.find(':');
        if (colon == std::string::npos)
            return std::nullopt;
        host = authority.substr(0, colon);
        if (!IsIpv4(host))
            return std::nullopt;
        port = authority.substr(colon + 1);
    }
    const std::optional<std::uint16_t> number = PortOf(port);
    if (!number)
        return std::nullopt;
    return Make(host, *number, rest.substr(slash + 1));
}

std::string CInvitationLink::Format() const
{
    // The brackets keep the address's own colons apart from the one before the port, and Parse
    // requires them.
    const std::string host = m_bIpv6 ? "[" + m_strHost + "]" : m_strHost;
    return kScheme + host + ":" + std::to_string(m_nPort) + "/" + m_strSecret;
}
