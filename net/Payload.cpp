/*
 * Writes numbers and short texts into a byte string and reads them back in the same order. Every
 * read goes through Take, whose failure stays, so a reader may fetch several fields and check
 * afterwards.
 */
#include "Payload.h"

CPayload& CPayload::Put8(std::uint8_t value)
{
    m_str += static_cast<char>(value);
    return *this;
}

CPayload& CPayload::Put16(std::uint16_t value)
{
    // High byte first: 0x1234 goes out as 0x12, 0x34.
    return Put8(static_cast<std::uint8_t>(value >> 8)).Put8(static_cast<std::uint8_t>(value & 0xFF));
}

CPayload& CPayload::Put32(std::uint32_t value)
{
    return Put16(static_cast<std::uint16_t>(value >> 16)).Put16(static_cast<std::uint16_t>(value & 0xFFFF));
}

CPayload& CPayload::PutText(const std::string& text)
{
    // The length goes out as one byte, so only the first 255 bytes are kept.
    const std::string kept = text.substr(0, 255);
    Put8(static_cast<std::uint8_t>(kept.size()));
    m_str += kept;
    return *this;
}

bool CPayload::Take(std::size_t n)
{
    // Compared with what is left, since adding n to the position could overflow.
    if (m_bFailed || m_str.size() - m_nAt < n) {
        m_bFailed = true;
        return false;
    }
    m_nAt += n;
    return true;
}

std::optional<std::uint8_t> CPayload::Get8()
{
    if (!Take(1))
        return std::nullopt;
    return static_cast<std::uint8_t>(m_str[m_nAt - 1]);
}

std::optional<std::uint16_t> CPayload::Get16()
{
    // Two statements fix the order of the reads; within one expression it could vary.
    const auto high = Get8();
    const auto low = Get8();
    if (!high || !low)
        return std::nullopt;
    return static_cast<std::uint16_t>((*high << 8) | *low);
}

std::optional<std::uint32_t> CPayload::Get32()
{
    const auto high = Get16();
    const auto low = Get16();
    if (!high || !low)
        return std::nullopt;
    return (static_cast<std::uint32_t>(*high) << 16) | *low;
}

std::optional<std::string> CPayload::GetText(std::size_t nLongest)
{
    const auto length = Get8();
    // A text longer than the caller allows fails the whole payload, not just this field.
    if (!length || *length > nLongest) {
        m_bFailed = true;
        return std::nullopt;
    }
    if (!Take(*length))
        return std::nullopt;
    return m_str.substr(m_nAt - *length, *length);
}
