/*
 * Turns player statistics into line-based text and back. Serialize writes from top to bottom and
 * escapes names, skills and rules, so that tabs and line feeds stay free as separators. Parse
 * checks the outside first, that is magic, size, version and end line, then takes off an optional
 * rules' line and reads each remaining line as one player. The first failed check ends the reading
 * with a verdict and no players. Both directions share one table of count fields, which fixes the
 * order of the columns.
 */
#include "StatisticsFormat.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kMagic = "Tumbler statistics ";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kEnd = "end ";
constexpr std::string_view kHuman = "HUMAN";
constexpr std::string_view kComputer = "COMPUTER";
constexpr std::size_t kCounts = 10;

// The order here is the order of the columns in the file, for PlayerOf as for Serialize. Moving an
// entry would still compile, but counts from files already written would land in the wrong fields.
std::int64_t PlayerTotals::*const kCountFields[kCounts] = {
    &PlayerTotals::nGames,  &PlayerTotals::nFinished, &PlayerTotals::nWon,          &PlayerTotals::nTurns,
    &PlayerTotals::nPoints, &PlayerTotals::nBestTurn, &PlayerTotals::nHighestFinal, &PlayerTotals::nFinalSum,
    &PlayerTotals::nRolls,  &PlayerTotals::nBusts,
};

// After this no raw tab or line feed is left in the text, so Split can cut lines and fields
// without knowing about escapes. The backslash is escaped too, or a name holding a backslash and a
// t would come back with a tab.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
            break;
        }
    }
}

// The limit counts decoded bytes: a field of a, backslash, t, b is four bytes long but gives
// three. An unknown escape, a lone backslash at the end or a text over the limit refuses the whole
// field.
std::optional<std::string> Unescaped(std::string_view field, std::size_t nLongest)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\') {
            if (++i == field.size())
                return std::nullopt;
            switch (field[i]) {
            case '\\':
                c = '\\';
                break;
            case 't':
                c = '\t';
                break;
            case 'n':
                c = '\n';
                break;
            default:
                return std::nullopt;
            }
        }
        text += c;
        if (text.size() > nLongest)
            return std::nullopt;
    }
    return text;
}

// Plain decimal digits, no sign and no leading zero, up to the largest count.
std::optional<std::int64_t> Count(std::string_view field)
{
    // Nineteen digits are as many as the largest signed 64-bit value has; from_chars reports those
    // that still overflow.
    if (field.empty() || field.size() > 19 || (field.size() > 1 && field[0] == '0') ||
        field.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > PlayerTotals::kLargestCount)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // There is one more piece than separators: a text ending in the separator gives an empty last
    // piece, which Parse relies on.
    for (;;) {
        const std::size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return fields;
        start = at + 1;
    }
}

// Whether the counts could have come from games at all.
bool HoldsTogether(const PlayerTotals& p)
{
    // A player with 3 games and 4 finished is refused, as is one with points but no turns. A game
    // with no turns passes, since a seat may not have had its turn yet.
    return p.nFinished <= p.nGames && p.nWon <= p.nFinished && p.nBusts <= p.nTurns && p.nBusts <= p.nRolls &&
           p.nBestTurn <= p.nPoints && p.nHighestFinal <= p.nFinalSum && (p.nTurns > 0 || p.nPoints == 0) &&
           (p.nFinished > 0 || p.nFinalSum == 0) && (p.nGames > 0 || p.nTurns == 0) &&
           (p.bComputer || p.strSkill.empty());
}

std::optional<PlayerTotals> PlayerOf(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 3 + kCounts || (fields[1] != kHuman && fields[1] != kComputer))
        return std::nullopt;
    PlayerTotals player;
    std::optional<std::string> name = Unescaped(fields[0], PlayerStatistics::kLongestName);
    std::optional<std::string> skill = Unescaped(fields[2], PlayerStatistics::kLongestSkill);
    if (!name || !skill)
        return std::nullopt;
    player.strName = std::move(*name);
    player.bComputer = fields[1] == kComputer;
    player.strSkill = std::move(*skill);
    for (std::size_t i = 0; i < kCounts; ++i) {
        const std::optional<std::int64_t> value = Count(fields[3 + i]);
        if (!value)
            return std::nullopt;
        player.*kCountFields[i] = *value;
    }
    if (!HoldsTogether(player))
        return std::nullopt;
    return player;
}

StatisticsFormat::Parsed Refused(StatisticsFormat::Verdict verdict)
{
    return {verdict, {}, {}};
}

constexpr std::string_view kRules = "rules ";

// A player's line has a tab between each of its fields; the rules' line one.
std::optional<StatisticsFormat::Book> BookOf(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    // A player whose name begins with these letters has 13 fields on the line, not two, and so is
    // not taken for the rules.
    if (!line.starts_with(kRules) || fields.size() != 2)
        return std::nullopt;
    std::optional<std::string> name = Unescaped(fields[0].substr(kRules.size()), PlayerStatistics::kLongestSkill);
    std::optional<std::string> rules = Unescaped(fields[1], StatisticsFormat::kLargestFile);
    if (!name || !rules || name->empty())
        return std::nullopt;
    return StatisticsFormat::Book{std::move(*name), std::move(*rules)};
}

} // namespace

namespace StatisticsFormat {

Parsed Parse(std::string_view bytes)
{
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return Refused(kMagic.starts_with(bytes) ? Verdict::Damaged : Verdict::Foreign); // cut short in the magic
    // Checked after the magic, so a huge file of another kind is Foreign and not Damaged, and
    // before the splitting, so the number of pieces stays bounded.
    if (bytes.size() > kLargestFile)
        return Refused(Verdict::Damaged);
    const std::size_t firstEnd = bytes.find('\n');
    if (firstEnd == std::string_view::npos)
        return Refused(Verdict::Damaged);
    const std::string_view version = bytes.substr(kMagic.size(), firstEnd - kMagic.size());
    // Version 2 gives Newer, while text that is no plain number, such as 1x, gives Damaged.
    if (version != kVersion)
        return Refused(Count(version) ? Verdict::Newer : Verdict::Damaged);

    std::vector<PlayerTotals> players;
    std::vector<std::string_view> lines = Split(bytes.substr(firstEnd + 1), '\n');
    // The text ends with a line feed, so the last piece is empty and the one before it the end line.
    if (lines.size() < 2 || !lines.back().empty())
        return Refused(Verdict::Damaged);
    lines.pop_back();
    const std::string_view endLine = lines.back();
    lines.pop_back();
    if (!endLine.starts_with(kEnd))
        return Refused(Verdict::Damaged);
    Book book;
    // The rules' line, where there is one, is not a player's.
    if (!lines.empty()) {
        if (std::optional<Book> rules = BookOf(lines.front())) {
            book = std::move(*rules);
            lines.erase(lines.begin());
        }
    }
    // The count is compared only after the rules' line is gone, because Serialize writes the
    // number of players, not of lines.
    const std::optional<std::int64_t> count = Count(endLine.substr(kEnd.size()));
    if (!count || std::size_t(*count) != lines.size())
        return Refused(Verdict::Damaged);
    std::set<std::pair<bool, std::string>> keys;
    for (std::string_view line : lines) {
        std::optional<PlayerTotals> player = PlayerOf(line);
        // Name and type together are the key: a person and a computer both called Ann may stand
        // side by side, but the same pair twice is refused.
        if (!player || !keys.emplace(player->bComputer, player->strName).second)
            return Refused(Verdict::Damaged);
        players.push_back(std::move(*player));
    }
    // Whole, but more than the game could hold and write back.
    if (players.size() > PlayerStatistics::kMostPlayers)
        return Refused(Verdict::TooManyPlayers);
    return {Verdict::Read, PlayerStatistics(std::move(players)), std::move(book)};
}

std::string Serialize(const PlayerStatistics& statistics, const Book& book)
{
    std::string out;
    out.append(kMagic).append(kVersion).append("\n");
    // BookOf refuses an empty name, so the line is written only with one; without the line Parse
    // gives back an empty Book.
    if (!book.strName.empty()) {
        out.append(kRules);
        AppendEscaped(out, book.strName);
        out.append("\t");
        AppendEscaped(out, book.strRules);
        out.append("\n");
    }
    for (const PlayerTotals& player : statistics.Players()) {
        AppendEscaped(out, player.strName);
        out.append("\t").append(player.bComputer ? kComputer : kHuman).append("\t");
        AppendEscaped(out, player.strSkill);
        for (std::int64_t PlayerTotals::*field : kCountFields)
            out.append("\t").append(std::to_string(player.*field));
        out.append("\n");
    }
    out.append(kEnd).append(std::to_string(statistics.Players().size())).append("\n");
    return out;
}

} // namespace StatisticsFormat
