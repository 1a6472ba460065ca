// Any bytes as tumbler-sim's arguments, one word per NUL-separated piece: the
// parser either gives options the simulator can run with, or a one-line error
// of printable UTF-8, whatever bytes the arguments held.

#include "FuzzCheck.h"
#include "RuleSetText.h"
#include "SimOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Well-formed UTF-8 without control characters, written apart from the parser's
// own decoder so that the two can disagree.
bool IsPrintableUtf8(const std::string& text)
{
    // The index moves at the end of the body, by the length of the sequence just checked, so each
    // pass starts where the next character should begin.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot begin a character: 0x80 to 0xBF, 0xC0, 0xC1 and 0xF5 to
        // 0xFF.
        std::size_t length = 0;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        // A sequence cut off by the end of the text is refused here, so the reads of text[i + k]
        // below stay inside it.
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For E2 82 AC the code goes from 2 to 0x82 to 0x20AC.
        std::uint32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code that needs that many bytes: E0 80 80 decodes to 0,
        // below 0x800, and is refused as overlong.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        // A line feed, 0x0A, falls here too, which is what holds the error to one line.
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // No bytes mean no arguments at all, while a single NUL byte means two empty ones.
    if (!bytes.empty()) {
        for (size_t start = 0;;) {
            const size_t nul = bytes.find('\0', start);
            // For the last piece nul is npos, and substr cuts the huge count to what remains;
            // start may then equal the size, which gives an empty piece.
            args.push_back(bytes.substr(start, nul - start));
            if (nul == std::string::npos)
                break;
            start = nul + 1;
        }
    }

    const SimOptions::Result result = SimOptions::Parse(args);
    if (result.options) {
        const SimOptions& o = *result.options;
        FUZZ_CHECK(!o.seats.empty() && o.seats.size() <= 6, "accepted with %zu seats", o.seats.size());
        FUZZ_CHECK(o.nGames >= 1 && o.nGames <= SimOptions::kMaxGames, "accepted with %llu games",
                   static_cast<unsigned long long>(o.nGames));
        FUZZ_CHECK(o.nThreads <= SimOptions::kMaxThreads, "accepted with %u threads", o.nThreads);
        // The network seat is a skill word like the others, but is accepted for a host alone.
        for (const std::string& skill : o.seats)
            FUZZ_CHECK(skill == "DARING" || skill == "NORMAL" || skill == "CAUTIOUS" || skill == "EXPERT" ||
                           (skill == SimOptions::kNetworkSeat && o.IsHost()),
                       "accepted the skill word \"%s\"", skill.c_str());
        FUZZ_CHECK(!(o.IsHost() && o.IsGuest()), "accepted both hosting and joining");
        FUZZ_CHECK(o.SeatWaitSeconds() >= 1 && o.SeatWaitSeconds() <= SimOptions::kMostWaitSeconds,
                   "a wait of %u seconds", o.SeatWaitSeconds());
        FUZZ_CHECK(o.StartWaitSeconds() >= 1 && o.StartWaitSeconds() <= SimOptions::kMostWaitSeconds,
                   "a start's wait of %u seconds", o.StartWaitSeconds());
        FUZZ_CHECK(o.strJoinLink.size() <= SimOptions::kLongestArgument, "a link of %zu bytes", o.strJoinLink.size());
        FUZZ_CHECK(result.error.empty(), "accepted, yet with the error \"%s\"", result.error.c_str());
        // Rules the parser lets through are rules its own text form accepts whole.
        const std::string rules = RuleSetText::Format(o.rules);
        const RuleSetText::Parsed again = RuleSetText::Parse(rules);
        FUZZ_CHECK(again.problems.empty() && again.rules == o.rules, "accepted the rules \"%s\"", rules.c_str());
    } else {
        FUZZ_CHECK(!result.error.empty(), "refused without an error");
        FUZZ_CHECK(IsPrintableUtf8(result.error), "the error \"%s\" is not one line of printable UTF-8",
                   result.error.c_str());
    }
    return 0;
}
