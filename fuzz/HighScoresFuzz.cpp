// Any bytes as "Tumbler.dat": the table keeps ten entries, what it writes
// back reads back the same, and a result added to it keeps the file's entries
// that it does not push out.

#include "FuzzCheck.h"
#include "HighScoreTable.h"
#include "MemoryDataFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What atoi would give if it saturated instead of overflowing.
int ClampedAtoi(const std::string& text)
{
    // strtoll already saturates at the ends of long long, and the clamp narrows that to int:
    // "99999999999" gives 2147483647. Text without leading digits gives 0, and c_str() ends the
    // number at a NUL byte.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void CheckTenLinesEndingInCrLf(const std::string& bytes)
{
    const auto lineFeeds = std::count(bytes.begin(), bytes.end(), '\n');
    FUZZ_CHECK(lineFeeds == HighScoreTable::kEntries, "the table wrote %ld lines", static_cast<long>(lineFeeds));
    FUZZ_CHECK(bytes.size() >= 2 && bytes.ends_with("\r\n"), "the last line does not end in CR LF");
    // Counting line feeds and looking at the last two bytes would miss a bare LF in the middle, so
    // each one is visited. The test at > 0 covers a LF as the very first byte.
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        FUZZ_CHECK(at > 0 && bytes[at - 1] == '\r', "a line written at byte %zu ends in a bare LF", at);
}

std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    // Text after the last CR LF is dropped, so "a\r\nb" gives only "a". Both strings passed in
    // have been through CheckTenLinesEndingInCrLf first, which rules out such a rest.
    for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

void CheckSameEntries(HighScoreTable& first, HighScoreTable& second)
{
    const auto& a = first.GetHighScores();
    const auto& b = second.GetHighScores();
    // Checked first because the loop indexes both tables by the size of the first.
    FUZZ_CHECK(a.size() == b.size(), "%zu entries read back as %zu", a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        FUZZ_CHECK(a[i]->GetName() == b[i]->GetName(), "rank %zu: name \"%s\" read back as \"%s\"", i + 1,
                   a[i]->GetName().c_str(), b[i]->GetName().c_str());
        FUZZ_CHECK(a[i]->m_nScore == b[i]->m_nScore, "rank %zu: score %d read back as %d", i + 1, a[i]->m_nScore,
                   b[i]->m_nScore);
        FUZZ_CHECK(a[i]->m_nTurns == b[i]->m_nTurns, "rank %zu: turns %d read back as %d", i + 1, a[i]->m_nTurns,
                   b[i]->m_nTurns);
        FUZZ_CHECK(a[i]->GetComment() == b[i]->GetComment(), "rank %zu: comment \"%s\" read back as \"%s\"", i + 1,
                   a[i]->GetComment().c_str(), b[i]->GetComment().c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const auto lines = HighScoreTable::SplitLines(bytes);
    const auto lineFeeds = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    // A last line without a line feed still counts: "a\nb" and "a\nb\n" both make 2 lines, and
    // empty input makes 0. back() may not be called on an empty string, hence the test before it.
    const size_t expectedLines = lineFeeds + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
    FUZZ_CHECK(lines.size() == expectedLines, "%zu lines split from bytes with %zu line feeds", lines.size(),
               lineFeeds);

    const int number = HighScoreTable::ParseNumber(bytes);
    FUZZ_CHECK(number == ClampedAtoi(bytes), "ParseNumber gave %d where atoi gives %d", number, ClampedAtoi(bytes));

    MemoryDataFile file(bytes);
    HighScoreTable table(file);
    table.LoadHighScores();
    FUZZ_CHECK(table.IsLoaded(), "a file that could be read left the table unloaded");
    FUZZ_CHECK(table.GetHighScores().size() == HighScoreTable::kEntries, "the table holds %zu entries",
               table.GetHighScores().size());

    // The reference for the comparisons that follow. The input itself would not do, as its layout
    // may differ from what the table writes; only from this text on must bytes stay equal.
    const std::string written = table.Serialize();
    CheckTenLinesEndingInCrLf(written);

    MemoryDataFile copy(written);
    HighScoreTable reread(copy);
    reread.LoadHighScores();
    CheckSameEntries(table, reread);
    FUZZ_CHECK(reread.Serialize() == written, "the written file does not write back byte for byte");

    // Saving goes through the file, not around it.
    FUZZ_CHECK(reread.SaveHighScores() && *copy.contents == written, "SaveHighScores wrote other bytes");

    // A result that beats everything goes first, into the table the file holds.
    HighScoreTable adder(file);
    // The adder is never told to load, so the earlier entries can survive only if AddHighScore
    // takes them from the file itself.
    FUZZ_CHECK(adder.AddHighScore("Top", INT_MAX, INT_MIN, "best") == HighScoreTable::AddResult::Saved,
               "adding to a readable file did not save");
    // Must precede CrLfLines, which relies on this layout.
    CheckTenLinesEndingInCrLf(*file.contents);
    std::vector<std::string> before = CrLfLines(written);
    const std::vector<std::string> after = CrLfLines(*file.contents);
    // The file may hold the same line already: the new one is whichever of them
    // leaves the others as they were.
    const std::string topLine = "Top;2147483647;-2147483648;best";
    // An unchanged file passes as well, as when all ten lines already equal the new one.
    bool bKept = after == before;
    if (std::find(after.begin(), after.end(), topLine) != after.end()) {
        // The new line pushes out the last rank, leaving nine lines to compare with the nine
        // others. The ten-line check on the written text guarantees there is one to remove.
        before.pop_back();
        for (std::size_t i = 0; i < after.size() && !bKept; ++i) {
            std::vector<std::string> others = after;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
            bKept = after[i] == topLine && others == before;
        }
    }
    FUZZ_CHECK(bKept, "adding a result changed the order or content of the file's entries");
    return 0;
}
