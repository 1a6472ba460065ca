#pragma once

#include "PlayerStatistics.h"

#include <cstddef>
#include <string>
#include <string_view>

// The statistics file: text, a line of magic and version, one line per player
// with tab-separated fields, and an end line with the number of players, so a
// file cut short at a line's end is told from a whole one.
//
//     Tumbler statistics 1
//     rules <book> TAB <rules text>     (only for other rules than the game's own)
//     <name> TAB HUMAN|COMPUTER TAB <skill> TAB <games> <finished> <won> <turns> <points>
//         <best turn> <highest final> <sum of finals> <rolls> <busts>   (each after a TAB)
//     end <players>
//
// In the name and skill a backslash, a tab and a line feed are written \\, \t and \n.
namespace StatisticsFormat {

// Far above what the bounds of PlayerStatistics let the program write.
inline constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

enum class Verdict {
    Read,           // statistics hold the file's players
    Foreign,        // not a statistics file at all
    Newer,          // a statistics file of a later version than this program reads
    TooManyPlayers, // a whole statistics file of more players than PlayerStatistics keeps
    Damaged         // a statistics file that does not hold together: cut short, altered, too large
};

// The rules whose games a file counts: the book's name, and the rules' text
// for a set of no named book; both empty for the game's own rules.
struct Book
{
    std::string strName;
    std::string strRules;
    bool operator==(const Book&) const = default;
};

struct Parsed
{
    Verdict verdict = Verdict::Damaged;
    PlayerStatistics statistics; // empty unless Read
    Book book;
};

Parsed Parse(std::string_view bytes);
std::string Serialize(const PlayerStatistics& statistics, const Book& book = {});

} // namespace StatisticsFormat
