/*
 * Turns a rule set into KEY=VALUE text and back, driven by one table that ties each key to its
 * range and its RuleSet member. Parse cuts the text at commas and passes each piece to the
 * one-piece Apply, which splits it at the equals sign for the keyed Apply. That one picks a
 * converter by the field's kind, and the converter writes the member only once the value has
 * passed its checks. Format goes the other way through ValueOf, so its text reads back to the same
 * rules when their values lie within the table's ranges.
 */
#include "RuleSetText.h"

#include <array>
#include <charconv>

namespace {

constexpr int kLargest = 1000000;

enum class Kind { Number, Switch, Counting };

// The kind says which pointer is followed, without a null check: Number needs pNumber, Switch
// needs pSwitch, and Counting uses neither because its converter writes manyOfAKind directly.
struct RuleField
{
    RuleSetText::Rule rule;
    Kind kind;
    int RuleSet::*pNumber = nullptr;
    bool RuleSet::*pSwitch = nullptr;
};

// The row order is the order of Rules() and Format. CScoring::For tells rule sets apart by
// Format's text, so a rule that changes the scoring needs a row here, or two different rule sets
// would share one scoring.
constexpr std::array<RuleField, 13> kFields = {{
    {{"goal", 1000, kLargest}, Kind::Number, &RuleSet::nGoal},
    {{"minimum-bank", 0, 10000}, Kind::Number, &RuleSet::nMinimumBank},
    {{"entry-minimum", 0, 10000}, Kind::Number, &RuleSet::nEntryMinimum},
    {{"three-pairs", 50, 20000}, Kind::Number, &RuleSet::nThreePairs},
    {{"straight", 50, 20000}, Kind::Number, &RuleSet::nStraight},
    {{"two-triples", 50, 20000}, Kind::Number, &RuleSet::nTwoTriples},
    {{"six-of-a-kind", 50, kLargest}, Kind::Number, &RuleSet::nSixOfAKind},
    {{"many-of-a-kind", 0, 0}, Kind::Counting},
    {{"four-of-a-kind", 50, 20000}, Kind::Number, &RuleSet::nFourOfAKind},
    {{"five-of-a-kind", 50, 20000}, Kind::Number, &RuleSet::nFiveOfAKind},
    {{"third-roll-rule", 0, 0}, Kind::Switch, nullptr, &RuleSet::bThirdRollRule},
    {{"fresh-dice", 0, 0}, Kind::Switch, nullptr, &RuleSet::bFreshDice},
    {{"three-bust-penalty", 0, 10000}, Kind::Number, &RuleSet::nThreeBustPenalty},
}};

// Each word's index is cast to and from ManyOfAKind, so the order must match the enumerators'
// values.
constexpr std::array<std::string_view, 3> kCountingWords = {"add-singles", "double-triple", "fixed"};

const RuleField* FieldOf(std::string_view key)
{
    for (const RuleField& field : kFields)
        if (field.rule.key == key)
            return &field;
    return nullptr;
}

// Strips spaces and tabs only, and returns a view into the caller's text. For two blanks, "350"
// and a blank, first is 2 and the last kept index is 4, which gives 3 characters.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Quoted(std::string_view text)
{
    // Bounded, so that a hand-edited line cannot make a message of any length.
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

std::optional<std::string> ApplyNumber(RuleSet& rules, const RuleField& field, std::string_view value)
{
    int n = 0;
    // from_chars stops at the first character that is no digit, so "350x" yields 350 with end
    // short of the value's end and is refused. A number too large for int comes back as an error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    const bool bWhole = error == std::errc{} && end == value.data() + value.size() && !value.empty();
    if (!bWhole || n < field.rule.nLeast || n > field.rule.nMost || n % RuleSet::kPointStep != 0)
        return "the rule " + std::string(field.rule.key) + " takes a number from " + std::to_string(field.rule.nLeast) +
               " to " + std::to_string(field.rule.nMost) + " in steps of " + std::to_string(RuleSet::kPointStep) +
               ", not " + Quoted(value);
    rules.*field.pNumber = n;
    return std::nullopt;
}

std::optional<std::string> ApplySwitch(RuleSet& rules, const RuleField& field, std::string_view value)
{
    if (value != "on" && value != "off")
        return "the rule " + std::string(field.rule.key) + " is on or off, not " + Quoted(value);
    rules.*field.pSwitch = value == "on";
    return std::nullopt;
}

std::optional<std::string> ApplyCounting(RuleSet& rules, const RuleField& field, std::string_view value)
{
    for (std::size_t i = 0; i < kCountingWords.size(); ++i) {
        if (kCountingWords[i] == value) {
            rules.manyOfAKind = static_cast<ManyOfAKind>(i);
            return std::nullopt;
        }
    }
    return "the rule " + std::string(field.rule.key) + " is add-singles, double-triple or fixed, not " + Quoted(value);
}

} // namespace

std::span<const RuleSetText::Rule> RuleSetText::Rules()
{
    // The Rule parts lie inside the larger table rows, so a span needs them copied side by side.
    // The copy is made at the first call and is static, which keeps the returned span valid
    // afterwards.
    static const std::array<Rule, kFields.size()> s_rules = [] {
        std::array<Rule, kFields.size()> rules{};
        for (std::size_t i = 0; i < kFields.size(); ++i)
            rules[i] = kFields[i].rule;
        return rules;
    }();
    return s_rules;
}

std::optional<std::string> RuleSetText::Apply(RuleSet& rules, std::string_view key, std::string_view value)
{
    const RuleField* field = FieldOf(key);
    if (!field)
        return "there is no rule " + Quoted(key);
    switch (field->kind) {
    case Kind::Number:
        return ApplyNumber(rules, *field, value);
    case Kind::Switch:
        return ApplySwitch(rules, *field, value);
    case Kind::Counting:
        return ApplyCounting(rules, *field, value);
    }
    return std::nullopt;
}

std::optional<std::string> RuleSetText::Apply(RuleSet& rules, std::string_view assignment)
{
    // Only the first equals sign splits, so "goal=1=2" offers "1=2" as the value, which the number
    // converter refuses.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return "a rule is written KEY=VALUE, not " + Quoted(assignment);
    return Apply(rules, Trimmed(assignment.substr(0, equals)), Trimmed(assignment.substr(equals + 1)));
}

std::string RuleSetText::ValueOf(const RuleSet& rules, std::string_view key)
{
    // An unknown key gives an empty string, not an error.
    const RuleField* field = FieldOf(key);
    if (!field)
        return {};
    switch (field->kind) {
    case Kind::Number:
        return std::to_string(rules.*field->pNumber);
    case Kind::Switch:
        return rules.*field->pSwitch ? "on" : "off";
    case Kind::Counting:
        return std::string(kCountingWords[static_cast<std::size_t>(rules.manyOfAKind)]);
    }
    return {};
}

std::string RuleSetText::Format(const RuleSet& rules)
{
    std::string text;
    for (const RuleField& field : kFields) {
        if (!text.empty())
            text += ',';
        text += std::string(field.rule.key) + "=" + ValueOf(rules, field.rule.key);
    }
    return text;
}

RuleSetText::Parsed RuleSetText::Parse(std::string_view text, const RuleSet& base)
{
    // Pieces apply in order on a copy of base, so the last of two equal keys wins:
    // "goal=10000,goal=20000" ends at 20000. A refused piece does not stop the ones after it.
    Parsed parsed{base, {}};
    while (!text.empty()) {
        const auto comma = text.find(',');
        // Without a comma the count is npos and substr takes all that is left; the next line then
        // empties the text, which ends the loop.
        const std::string_view piece = Trimmed(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (piece.empty())
            continue;
        if (auto problem = Apply(parsed.rules, piece))
            parsed.problems.push_back(std::move(*problem));
    }
    return parsed;
}
