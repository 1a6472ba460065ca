#pragma once

#include "RuleSet.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules as text, one KEY=VALUE per rule, for the simulator's --rule, the
// settings and the summary: "goal=10000,minimum-bank=350,...". Numbers are
// whole multiples of the point step within each rule's range; switches are
// on or off; many-of-a-kind is add-singles, double-triple or fixed.
namespace RuleSetText {

struct Rule
{
    std::string_view key;
    int nLeast = 0; // numbers only
    int nMost = 0;
};

std::span<const Rule> Rules();

// Sets one rule, or says in words why it cannot: an unknown key, a value out
// of range or not of the rule's kind. The rules are left as they were then.
std::optional<std::string> Apply(RuleSet& rules, std::string_view key, std::string_view value);
// "key=value" as one piece.
std::optional<std::string> Apply(RuleSet& rules, std::string_view assignment);
std::string ValueOf(const RuleSet& rules, std::string_view key);

// Every rule, in the order of Rules(), joined by commas.
std::string Format(const RuleSet& rules);

struct Parsed
{
    RuleSet rules;
    std::vector<std::string> problems; // one per piece refused, whose rule kept its value
};
// Pieces separated by commas, blanks around them ignored, onto base.
Parsed Parse(std::string_view text, const RuleSet& base = RuleSet{});

} // namespace RuleSetText
