// Any bytes as what a peer sends, cut into pieces where the input says: the
// reader takes exactly the frames the bytes hold, the same however the bytes
// are cut, stops for good at the first byte that cannot be ours, and never
// holds more than a frame and one piece; every message that reads as a step
// of the host's stream writes back as the same frame.

#include "FuzzCheck.h"
#include "MessageReader.h"
#include "StreamItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Reading
{
    std::vector<Wire::Message> messages;
    CMessageReader::Fault fault = CMessageReader::Fault::None;
};

// The bytes fed in pieces of the given sizes (cycled), every whole message taken after each.
Reading Read(const std::string& bytes, const std::vector<std::size_t>& pieces)
{
    CMessageReader reader;
    Reading reading;
    std::size_t at = 0;
    for (std::size_t k = 0; at < bytes.size(); ++k) {
        const std::size_t n = std::min(pieces[k % pieces.size()], bytes.size() - at);
        const bool bGood = reader.Feed(bytes.data() + at, n);
        at += n;
        FUZZ_CHECK(bGood == (reader.Failure() == CMessageReader::Fault::None), "Feed's answer and the fault differ");
        while (auto message = reader.Next())
            reading.messages.push_back(*message);
        FUZZ_CHECK(reader.Pending() <= Wire::kHeaderSize + Wire::kMaxPayload + n, "the reader holds %zu bytes",
                   reader.Pending());
        if (!bGood) {
            FUZZ_CHECK(!reader.Feed("TB", 2) && !reader.Next(), "a reader went on after a fault");
            break;
        }
    }
    reading.fault = reader.Failure();
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte cuts the rest into pieces of 1 to 16 bytes, or takes it whole.
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::size_t> pieces;
    for (int bit = 0; bit < 8; bit += 2)
        pieces.push_back(1 + ((data[0] >> bit) & 3) * 5);

    const Reading whole = Read(bytes, {bytes.size() + 1});
    const Reading cut = Read(bytes, pieces);
    FUZZ_CHECK(whole.messages.size() == cut.messages.size() && whole.fault == cut.fault, "%zu messages whole, %zu cut",
               whole.messages.size(), cut.messages.size());

    std::string framed;
    for (std::size_t i = 0; i < whole.messages.size(); ++i) {
        const Wire::Message& m = whole.messages[i];
        FUZZ_CHECK(m.payload == cut.messages[i].payload && m.type == cut.messages[i].type,
                   "message %zu differs when cut", i);
        FUZZ_CHECK(m.payload.size() <= Wire::kMaxPayload, "a payload of %zu bytes", m.payload.size());
        const std::string frame = Wire::Frame(m.type, m.payload, m.version);
        framed += frame;
        if (const auto item = StreamItem::From(m); item && m.version == Wire::kVersion)
            FUZZ_CHECK(item->Frame() == frame, "a step of the stream writes back otherwise");
    }
    FUZZ_CHECK(bytes.compare(0, framed.size(), framed) == 0, "the messages are not the frames the bytes began with");
    return 0;
}
