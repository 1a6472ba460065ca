#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A message's fields, big-endian numbers and length-prefixed texts, written
// and read in order. A read past the end, or a text longer than allowed,
// leaves the reader failed: every later read answers nothing.
class CPayload
{
public:
    CPayload() = default;
    explicit CPayload(std::string bytes) : m_str(std::move(bytes)) {}

    CPayload& Put8(std::uint8_t value);
    CPayload& Put16(std::uint16_t value);
    CPayload& Put32(std::uint32_t value);
    // At most 255 bytes.
    CPayload& PutText(const std::string& text);
    const std::string& Bytes() const { return m_str; }

    std::optional<std::uint8_t> Get8();
    std::optional<std::uint16_t> Get16();
    std::optional<std::uint32_t> Get32();
    std::optional<std::string> GetText(std::size_t nLongest);
    // Every byte read, none left over, no read failed.
    bool AtEnd() const { return !m_bFailed && m_nAt == m_str.size(); }

private:
    bool Take(std::size_t n);

    std::string m_str;
    std::size_t m_nAt = 0;
    bool m_bFailed = false;
};
