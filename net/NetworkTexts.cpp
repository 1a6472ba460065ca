/*
 * Builds the sentences shown to peers and the host from the seat names and numbers passed in.
 */
#include "NetworkTexts.h"

// The peer's version comes first in the arguments but last in the sentence: (2, 1) says this game
// speaks 1 and yours 2.
std::string NetworkTexts::VersionRefusal(std::uint8_t theirs, std::uint8_t ours)
{
    return "This game speaks version " + std::to_string(ours) +
           " of Tumbler's network protocol, yours speaks version " + std::to_string(theirs) +
           ". Both players need the same version of Tumbler.";
}

std::string NetworkTexts::NoSeatLeft()
{
    return "Every network seat of this game is taken.";
}

std::string NetworkTexts::WaitingFor(const std::string& seatName, int nSeconds)
{
    return "Waiting for " + seatName + " to come back (" + std::to_string(nSeconds) + " seconds).";
}

std::string NetworkTexts::StoodIn(const std::string& seatName)
{
    return "The computer plays for " + seatName + " until they come back.";
}

std::string NetworkTexts::TakenOver(const std::string& seatName)
{
    return seatName + " is back at the table.";
}
