#include "RuleBooks.h"

#include "RuleSetText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace {

// Farkle as its public descriptions most often give it: any turn may bank
// once a player is on the board with 500, fixed values for four, five and six
// of a kind, and 1,000 off for three busts in a row.
constexpr RuleSet FarkleRules()
{
    RuleSet rules;
    rules.nMinimumBank = 0;
    rules.nEntryMinimum = 500;
    rules.nThreePairs = 1500;
    rules.nStraight = 1500;
    rules.nTwoTriples = 2500;
    rules.nSixOfAKind = 3000;
    rules.manyOfAKind = ManyOfAKind::FixedValues;
    rules.nFourOfAKind = 1000;
    rules.nFiveOfAKind = 2000;
    rules.bThirdRollRule = false;
    rules.nThreeBustPenalty = 1000;
    return rules;
}

constexpr std::array<RuleBook, 2> kBooks = {{
    {RuleBooks::kDefaultName, RuleSet{}},
    {"Farkle", FarkleRules()},
}};

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::span<const RuleBook> RuleBooks::Named()
{
    return kBooks;
}

std::optional<RuleSet> RuleBooks::Find(std::string_view name)
{
    for (const RuleBook& book : kBooks)
        if (SameName(book.name, name))
            return book.rules;
    return std::nullopt;
}

std::string RuleBooks::RecordsMark(const RuleSet& rules)
{
    const std::string_view name = NameOf(rules);
    if (name == kDefaultName)
        return {};
    return RecordsMark(name, name == kCustomName ? RuleSetText::Format(rules) : std::string());
}

std::string RuleBooks::RecordsMark(std::string_view book, std::string_view rulesText)
{
    if (book.empty() || book == kDefaultName)
        return {};
    std::string mark = "-" + std::string(book);
    if (book != kCustomName)
        return mark;
    // FNV-1a of the rules' text: the same rules always mark the same table.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : rulesText)
        hash = (hash ^ c) * 16777619u;
    static constexpr char kHex[] = "0123456789abcdef";
    mark += '-';
    for (int shift = 28; shift >= 0; shift -= 4)
        mark += kHex[(hash >> shift) & 0xFu];
    return mark;
}

std::string_view RuleBooks::NameOf(const RuleSet& rules)
{
    for (const RuleBook& book : kBooks)
        if (book.rules == rules)
            return book.name;
    return kCustomName;
}
