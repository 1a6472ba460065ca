/*
 * Writes a run's counts as text, either as a table for reading or as one line of JSON for
 * programs. The report holds its own copies of the totals, skills and rules, and both writers work
 * out their shares and means from the raw sums through Ratio(). The table rounds these figures,
 * while the JSON gives the counts as they are and the mean in its shortest exact form. Rules
 * appear in either only when they differ from the default rule set.
 */
#include "SimReport.h"

#include "RuleBooks.h"
#include "RuleSetText.h"

#include <charconv>
#include <cstdio>

namespace {

// A run with no games, or a number of dice that was never rolled, gives 0 rather than a division
// by zero.
double Ratio(std::uint64_t part, std::uint64_t whole)
{
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Text wider than the column is returned whole, so a large count pushes its row out of line but
// loses no digit.
std::string Pad(const std::string& text, std::size_t width, bool bRight = true)
{
    if (text.size() >= width)
        return text;
    const std::string fill(width - text.size(), ' ');
    return bRight ? fill + text : text + fill;
}

// count is passed apart from the list because wins has six slots, while only the seats that play
// are written.
template <typename List>
std::string JsonArray(const List& values, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

} // namespace

SimReport::SimReport(std::uint32_t seed, std::vector<std::string> skills, const SimTotals& totals, const RuleSet& rules)
    : m_seed(seed), m_skills(std::move(skills)), m_totals(totals), m_rules(rules)
{}

// to_chars ignores the locale, so the decimal mark is a point, as JSON needs.
std::string SimReport::Number(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string SimReport::JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // Unsigned, because the bytes of UTF-8 text are negative where char is signed and would
        // fall under the control test below; this way they pass through as they are.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void SimReport::WriteTable(std::ostream& out) const
{
    const SimTotals& t = m_totals;
    out << "tumbler-sim: " << t.nGames << " games, seed " << m_seed << "\n";
    if (!(m_rules == RuleSet{}))
        out << "rules: " << RuleBooks::NameOf(m_rules) << " (" << RuleSetText::Format(m_rules) << ")\n";
    out << "\n";
    out << "seat  skill       wins   share\n";
    // A seat with 523 wins in 1000 games shows a share of 52.3%.
    for (std::size_t i = 0; i < m_skills.size(); ++i)
        out << Pad(std::to_string(i + 1), 4) << "  " << Pad(m_skills[i], 10, false) << Pad(std::to_string(t.wins[i]), 6)
            << Pad(Fixed(100.0 * Ratio(t.wins[i], t.nGames), 1) + "%", 8) << "\n";
    out << "\nmean rounds per game:  " << Fixed(Ratio(t.nRounds, t.nGames), 2) << "\n";
    out << "mean points per turn:  " << Fixed(Ratio(t.nPointsBanked, t.nTurns), 1) << "  (" << t.nTurns << " turns, "
        << t.nBanked << " banked, " << t.nBusts << " busts)\n";
    out << "\nbust rate by dice rolled\n";
    out << "dice       rolls      busts    rate\n";
    for (std::size_t k = 0; k < 6; ++k)
        out << Pad(std::to_string(k + 1), 4) << Pad(std::to_string(t.rolls[k]), 12)
            << Pad(std::to_string(t.bustRolls[k]), 11)
            << Pad(Fixed(100.0 * Ratio(t.bustRolls[k], t.rolls[k]), 1) + "%", 8) << "\n";
}

void SimReport::WriteJson(std::ostream& out) const
{
    const SimTotals& t = m_totals;
    std::string seats = "[";
    for (std::size_t i = 0; i < m_skills.size(); ++i)
        seats += (i ? "," : "") + JsonString(m_skills[i]);
    seats += "]";
    std::string rules;
    if (!(m_rules == RuleSet{}))
        rules = ",\"rules\":{\"book\":" + JsonString(std::string(RuleBooks::NameOf(m_rules))) +
                ",\"text\":" + JsonString(RuleSetText::Format(m_rules)) + "}";
    out << "{\"seed\":" << m_seed << ",\"games\":" << t.nGames << rules << ",\"seats\":" << seats
        << ",\"wins\":" << JsonArray(t.wins, m_skills.size())
        << ",\"mean_rounds\":" << Number(Ratio(t.nRounds, t.nGames)) << ",\"turns\":" << t.nTurns
        << ",\"banked\":" << t.nBanked << ",\"busts\":" << t.nBusts << ",\"points_banked\":" << t.nPointsBanked
        << ",\"rolls\":" << JsonArray(t.rolls, 6) << ",\"bust_rolls\":" << JsonArray(t.bustRolls, 6) << "}\n";
}
