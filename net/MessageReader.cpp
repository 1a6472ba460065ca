/*
 * Builds frames and cuts them out of a byte stream again. Feed adds bytes and Next takes out one
 * whole message at a time, so a caller repeats Next until it is empty; both have Check judge the
 * header now at the front. Once a fault is set, neither goes on.
 */
#include "MessageReader.h"

namespace {

// High byte first: 0x01 0x2C is 300. Without the unsigned casts, a byte from 0x80 up could turn
// negative and spoil the sum.
std::size_t LengthAt(const std::string& buffer, std::size_t at)
{
    return (static_cast<std::size_t>(static_cast<unsigned char>(buffer[at + 4])) << 8) |
           static_cast<unsigned char>(buffer[at + 5]);
}

// A type added outside Refuse to Notice is refused until these bounds move.
bool IsKnownType(unsigned char type)
{
    return type >= static_cast<unsigned char>(Wire::Type::Refuse) &&
           type <= static_cast<unsigned char>(Wire::Type::Notice);
}

} // namespace

std::string Wire::Frame(Type type, const std::string& payload, std::uint8_t version)
{
    std::string frame = {'T',
                         'B',
                         static_cast<char>(version),
                         static_cast<char>(type),
                         static_cast<char>((payload.size() >> 8) & 0xFF),
                         static_cast<char>(payload.size() & 0xFF)};
    return frame + payload;
}

bool CMessageReader::Feed(const char* data, std::size_t size)
{
    if (m_fault != Fault::None)
        return false;
    // What was read is dropped before the buffer grows.
    m_buffer.erase(0, m_nRead);
    m_nRead = 0;
    m_buffer.append(data, size);
    Check();
    return m_fault == Fault::None;
}

// The header of the next frame as far as it is in: judged byte by byte, so a
// stream of garbage is refused at its first bytes, not after a whole frame.
void CMessageReader::Check()
{
    const std::size_t have = m_buffer.size() - m_nRead;
    const char* p = m_buffer.data() + m_nRead;
    // The version byte is not judged here; it travels in the message for the receiver to decide.
    if ((have >= 1 && p[0] != 'T') || (have >= 2 && p[1] != 'B'))
        m_fault = Fault::NotOurs;
    else if (have >= 4 && !IsKnownType(static_cast<unsigned char>(p[3])))
        m_fault = Fault::UnknownType;
    else if (have >= Wire::kHeaderSize && LengthAt(m_buffer, m_nRead) > Wire::kMaxPayload)
        m_fault = Fault::TooLong;
}

std::optional<Wire::Message> CMessageReader::Next()
{
    if (m_fault != Fault::None || Pending() < Wire::kHeaderSize)
        return std::nullopt;
    const std::size_t length = LengthAt(m_buffer, m_nRead);
    if (Pending() < Wire::kHeaderSize + length)
        return std::nullopt;
    Wire::Message message;
    message.version = static_cast<std::uint8_t>(m_buffer[m_nRead + 2]);
    message.type = static_cast<Wire::Type>(m_buffer[m_nRead + 3]);
    message.payload = m_buffer.substr(m_nRead + Wire::kHeaderSize, length);
    m_nRead += Wire::kHeaderSize + length;
    // The next header may already be in. A fault in it does not hold back this message, but stops
    // the calls that follow.
    Check();
    return message;
}
