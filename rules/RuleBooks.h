#pragma once

#include "RuleSet.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A named rule book: the game's own, and house rules widely played.
struct RuleBook
{
    std::string_view name; // as stored and as the simulator takes it
    RuleSet rules;
};

namespace RuleBooks {
inline constexpr std::string_view kDefaultName = "Tumbler";
// A rule set of no named book.
inline constexpr std::string_view kCustomName = "Custom";

std::span<const RuleBook> Named();
// The named book of that name (exact, case aside), or none.
std::optional<RuleSet> Find(std::string_view name);
// The name of the book these rules are, or kCustomName.
std::string_view NameOf(const RuleSet& rules);
// What the records of games under these rules are marked with, beside the
// game's own: "" for the game's own rules, "-Farkle" for a named book,
// "-Custom-" and eight hex digits of the rules' text for any other set.
std::string RecordsMark(const RuleSet& rules);
// The same, from a book's name ("" for the game's own) and, for Custom, the rules' text.
std::string RecordsMark(std::string_view book, std::string_view rulesText);
} // namespace RuleBooks
