#pragma once

#include "WireFormat.h"

#include <cstddef>
#include <optional>
#include <string>

// Cuts frames out of a byte stream as it arrives. Holds at most one frame and
// whatever came after it in the last piece fed; a frame that is not ours (its
// magic), too long, or of a type no version has sent is an error that stays.
class CMessageReader
{
public:
    enum class Fault { None, NotOurs, TooLong, UnknownType };

    // The bytes as they came; false once the stream is known to be bad.
    bool Feed(const char* data, std::size_t size);
    // The next whole message, if one is in.
    std::optional<Wire::Message> Next();
    Fault Failure() const { return m_fault; }
    // Bytes of a frame begun and not yet whole.
    std::size_t Pending() const { return m_buffer.size() - m_nRead; }

private:
    void Check();

    std::string m_buffer;
    std::size_t m_nRead = 0;
    Fault m_fault = Fault::None;
};
