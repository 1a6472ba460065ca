// Any bytes as one stored seat value "name;type;skill": what is written back
// parses to the same seat, and a value with both separators is written back as read.

#include "FuzzCheck.h"
#include "PlayerSeats.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stored(reinterpret_cast<const char*>(data), size);
    const auto separators = std::count(stored.begin(), stored.end(), ';');

    PlayerSeats seats;
    seats.AddPlayer(stored);
    FUZZ_CHECK(seats.GetSize() == 1, "one value made %d seats", seats.GetSize());
    const Player* first = seats.GetAt(0);
    FUZZ_CHECK(first->m_nScore == 0, "a new seat starts with score %d", first->m_nScore);

    const std::string written = PlayerSeats::MakePlayerString(first);
    if (separators >= 2) {
        FUZZ_CHECK(written == stored, "\"%s\" was written back as \"%s\"", stored.c_str(), written.c_str());
    } else {
        // The missing separators come back as empty fields in front.
        const std::string padded =
            separators == 1 ? stored.substr(0, stored.find(';') + 1) + ";" + stored.substr(stored.find(';') + 1)
                            : ";;" + stored;
        FUZZ_CHECK(written == padded, "\"%s\" was written back as \"%s\"", stored.c_str(), written.c_str());
    }

    seats.AddPlayer(written);
    const Player* again = seats.GetAt(1);
    FUZZ_CHECK(again->GetName() == first->GetName(), "name \"%s\" came back as \"%s\"", first->GetName().c_str(),
               again->GetName().c_str());
    FUZZ_CHECK(again->GetType() == first->GetType(), "type \"%s\" came back as \"%s\"", first->GetType().c_str(),
               again->GetType().c_str());
    FUZZ_CHECK(again->GetSkill() == first->GetSkill(), "skill \"%s\" came back as \"%s\"", first->GetSkill().c_str(),
               again->GetSkill().c_str());
    FUZZ_CHECK(seats.SeatOf(again) == 1, "the second seat is found at %d", seats.SeatOf(again));
    return 0;
}
