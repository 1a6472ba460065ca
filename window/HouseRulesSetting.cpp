#include "HouseRulesSetting.h"

#include "HouseRulesDlg.h"
#include "Profile.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "StoredText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// A hand-edited line may be of any length: a message quotes no more of it.
constexpr std::size_t kQuotedLength = 40;
constexpr std::size_t kListed = 6;

std::string Quoted(std::string_view text)
{
    return text.size() > kQuotedLength ? std::string(text.substr(0, kQuotedLength)) + "..." : std::string(text);
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsCustom(std::string_view name)
{
    return name.size() == RuleBooks::kCustomName.size() &&
           std::equal(name.begin(), name.end(), RuleBooks::kCustomName.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Each rule of the line onto the game's own, a refused one leaving its rule as it was.
void ReadRuleSet(std::string_view text, HouseRulesSetting::Loaded& loaded)
{
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = Trimmed(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (!piece.empty() && RuleSetText::Apply(loaded.rules, piece))
            loaded.refused.push_back(Quoted(piece));
    }
}

} // namespace

HouseRulesSetting::Loaded HouseRulesSetting::Load(IProfile& profile)
{
    Loaded loaded;
    const std::string book(Trimmed(profile.GetProfileString("", kBookEntry, "")));
    if (book.empty())
        return loaded;
    if (const auto rules = RuleBooks::Find(book))
        loaded.rules = *rules;
    else if (IsCustom(book))
        ReadRuleSet(profile.GetProfileString("", kRuleSetEntry, ""), loaded);
    else
        loaded.refused.push_back(std::string(kBookEntry) + "=" + Quoted(book));
    return loaded;
}

void HouseRulesSetting::Save(IProfile& profile, const RuleSet& rules)
{
    const std::string_view book = RuleBooks::NameOf(rules);
    const bool bCustom = book == RuleBooks::kCustomName;
    // Both in one step; a setting that cannot be written only means the choice is made again next time.
    profile.WriteProfileStrings(
        "", {{kBookEntry, std::string(book)}, {kRuleSetEntry, bCustom ? RuleSetText::Format(rules) : std::string()}});
}

QString HouseRulesSetting::Report(const std::vector<std::string>& refused)
{
    if (refused.empty())
        return {};
    QStringList lines;
    for (std::size_t i = 0; i < refused.size() && i < kListed; ++i)
        lines << StoredText::ToDisplay(refused[i]);
    if (refused.size() > kListed)
        lines << QStringLiteral("...");
    return QCoreApplication::translate("HouseRulesSetting",
                                       "Some house rules in Tumbler.ini are unknown or out of range, and the game's "
                                       "own rule is kept for each:\n%1\nChoose Options > House Rules to set them.")
        .arg(lines.join(QLatin1Char('\n')));
}

QString HouseRulesSetting::WindowTitle(const RuleSet& rules)
{
    const std::string_view book = RuleBooks::NameOf(rules);
    if (book == RuleBooks::kDefaultName)
        return QStringLiteral("Tumbler");
    //: The game window's title under rules other than the game's own; %1 is the book's name
    return QCoreApplication::translate("HouseRulesSetting", "Tumbler — %1 rules").arg(CHouseRulesDlg::BookName(book));
}
