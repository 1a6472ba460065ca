#pragma once

#include <cstdint>
#include <optional>
#include <string>

// tumbler://HOST:PORT/SECRET, the invitation to a hosted game: HOST a dotted
// IPv4 address or a bracketed IPv6 one, PORT 1 to 65535, SECRET exactly
// kSecretLength letters of kSecretAlphabet. Anything else is refused whole:
// the link comes from a chat window, a clipboard or a command line.
class CInvitationLink
{
public:
    static constexpr std::size_t kSecretLength = 26; // 130 bits
    static constexpr const char* kSecretAlphabet = "abcdefghijklmnopqrstuvwxyz234567";
    static constexpr std::size_t kLongestLink = 96;

    static std::optional<CInvitationLink> Parse(const std::string& text);
    // Host as written without brackets: "127.0.0.1", "::1".
    static std::optional<CInvitationLink> Make(const std::string& host, std::uint16_t port, const std::string& secret);
    std::string Format() const;

    // The host without brackets, as a socket takes it.
    const std::string& Host() const { return m_strHost; }
    std::uint16_t Port() const { return m_nPort; }
    const std::string& Secret() const { return m_strSecret; }
    bool IsIpv6() const { return m_bIpv6; }

    static bool IsSecret(const std::string& text);
    static bool IsIpv4(const std::string& text);
    static bool IsIpv6Text(const std::string& text);

private:
    CInvitationLink() = default;

    std::string m_strHost;
    std::uint16_t m_nPort = 0;
    std::string m_strSecret;
    bool m_bIpv6 = false;
};
