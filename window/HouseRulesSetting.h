#pragma once

#include "RuleSet.h"

#include <QString>

#include <string>
#include <vector>

class IProfile;

// The house rules as the settings keep them, in the program's own section:
// HouseRules names the book ("Tumbler", "Farkle" or "Custom"), and for
// Custom HouseRuleSet holds every rule as RuleSetText writes them. Nothing
// is written until the player chooses rules.
namespace HouseRulesSetting {

inline constexpr const char* kBookEntry = "HouseRules";
inline constexpr const char* kRuleSetEntry = "HouseRuleSet";

struct Loaded
{
    RuleSet rules;
    // Each entry or rule refused, as the file has it (cut short when long);
    // the game's own value stands in for each.
    std::vector<std::string> refused;
};

// The game's own rules where nothing is stored.
Loaded Load(IProfile& profile);
void Save(IProfile& profile, const RuleSet& rules);

// What the player is told once of what was refused; empty when nothing was.
QString Report(const std::vector<std::string>& refused);
// The game window's title: the program's name, and the book in play where it is not the game's own.
QString WindowTitle(const RuleSet& rules);

} // namespace HouseRulesSetting
