#pragma once

#include <cstdint>
#include <string>

// The words the network side says, in one place: what a peer or the host is
// told, and the host's log. English for now; the window will word the ones it shows.
namespace NetworkTexts {

std::string VersionRefusal(std::uint8_t theirs, std::uint8_t ours);
std::string NoSeatLeft();
// The commentator's line while a dropped seat is waited for.
std::string WaitingFor(const std::string& seatName, int nSeconds);
std::string StoodIn(const std::string& seatName);
std::string TakenOver(const std::string& seatName);

} // namespace NetworkTexts
