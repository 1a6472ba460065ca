#pragma once

class IProfile;

// How long the computer's pauses last in the game window: Normal as they
// always were, Fast a quarter as long. The rules and the simulator keep their
// own pacing; the choice is the player's and is kept in the settings.
enum class ComputerSpeed { Normal, Fast };

namespace ComputerSpeedSetting {

// The entry of the program's own section: "Normal" or "Fast".
inline constexpr const char* kEntry = "ComputerSpeed";
inline constexpr int kFastDivisor = 4;

// Normal for a value that is missing or not one of the two.
ComputerSpeed Load(IProfile& profile);
void Save(IProfile& profile, ComputerSpeed speed);
// The length of a pause of nominalMs: shortened only on a computer's turn.
int PauseMs(ComputerSpeed speed, int nominalMs, bool bComputersTurn);

} // namespace ComputerSpeedSetting
