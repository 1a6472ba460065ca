#include "ComputerSpeed.h"

#include "Profile.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr const char* kNormal = "Normal";
constexpr const char* kFast = "Fast";

// A hand-edited "fast" means the same.
bool SameWord(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

ComputerSpeed ComputerSpeedSetting::Load(IProfile& profile)
{
    return SameWord(profile.GetProfileString("", kEntry, kNormal), kFast) ? ComputerSpeed::Fast : ComputerSpeed::Normal;
}

void ComputerSpeedSetting::Save(IProfile& profile, ComputerSpeed speed)
{
    // A setting that cannot be written only means the choice is made again next time.
    profile.WriteProfileString("", kEntry, speed == ComputerSpeed::Fast ? kFast : kNormal);
}

int ComputerSpeedSetting::PauseMs(ComputerSpeed speed, int nominalMs, bool bComputersTurn)
{
    return speed == ComputerSpeed::Fast && bComputersTurn ? nominalMs / kFastDivisor : nominalMs;
}
