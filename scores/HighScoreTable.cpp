/*
 * Keeps the ranked entries in memory and turns them into text lines and back. The vector starts as
 * ten defaults, and a successful read overwrites them line by line and sets m_bLoaded. While that
 * flag is false, each lookup tries the file again. Adding a game reads the file first, inserts by
 * rank into a fresh vector, trims it to ten and writes the whole table out.
 */
#include "HighScoreTable.h"

#include <climits>
#include <cstdint>

namespace {

constexpr int kDefaultScore = 10000;
// The defaults share one score, so turns alone rank them: these must ascend, as fewer turns win a
// tie.
constexpr int kDefaultTurns[HighScoreTable::kEntries] = {40, 45, 50, 55, 60, 65, 70, 75, 80, 90};

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text before the first ';', consuming it and the ';' from rest; without
// a ';' the field is empty and rest is left alone.
std::string_view TakeField(std::string_view& rest)
{
    const size_t separator = rest.find(';');
    if (separator == std::string_view::npos)
        return {};
    const std::string_view field = rest.substr(0, separator);
    rest.remove_prefix(separator + 1);
    return field;
}

std::vector<std::unique_ptr<HighScore>> MakeDefaultEntries()
{
    std::vector<std::unique_ptr<HighScore>> entries;
    for (int nTurns : kDefaultTurns)
        entries.push_back(std::make_unique<HighScore>("Computer", kDefaultScore, nTurns, "I won."));
    return entries;
}

} // namespace

// m_file refers to what m_pOwnedFile holds; this works because the header declares the pointer
// first, and members are built in that order.
HighScoreTable::HighScoreTable()
    : m_pOwnedFile(std::make_unique<DataFile>()), m_file(*m_pOwnedFile), m_arrHighScores(MakeDefaultEntries())
{}

// m_pOwnedFile stays null here, and the caller's file must outlive the table.
HighScoreTable::HighScoreTable(IDataFile& file) : m_file(file), m_arrHighScores(MakeDefaultEntries()) {}

HighScoreTable::~HighScoreTable() = default;

// Strict on both parts, so a game equal to an entry ranks behind it. With 10000 points, 44 turns
// beat the default with 45, but 45 do not.
bool HighScoreTable::Beats(int nScore, int nTurns, const HighScore& entry)
{
    return entry.m_nScore < nScore || (entry.m_nScore == nScore && entry.m_nTurns > nTurns);
}

bool HighScoreTable::IsHighScore(int nScore, int nTurns)
{
    if (!m_bLoaded)
        LoadHighScores();
    for (const auto& pEntry : m_arrHighScores) {
        if (Beats(nScore, nTurns, *pEntry))
            return true;
    }
    return false;
}

HighScoreTable::AddResult HighScoreTable::AddHighScore(const std::string& strName, int nScore, int nTurns,
                                                       const std::string& strComment)
{
    // A clear, a hand edit or another game may have changed the file since it
    // was read; and a file that cannot be read now must not be written over
    // with a table that never held its entries.
    std::string bytes;
    const ReadResult read = m_file.ReadLines(bytes, kEntries);
    if (read == ReadResult::Failed)
        return AddResult::FileUnreadable;
    // Fresh defaults, not the current entries: ranks the file does not fill fall back to defaults,
    // and entries held only in memory drop out.
    std::vector<std::unique_ptr<HighScore>> entries = MakeDefaultEntries();
    if (read == ReadResult::Read) {
        StoreLines(bytes, entries);
        m_bLoaded = true;
    }
    m_arrHighScores = std::move(entries);

    for (auto it = m_arrHighScores.begin(); it != m_arrHighScores.end(); ++it) {
        if (Beats(nScore, nTurns, **it)) {
            // insert() invalidates the iterator, so the loop must end here. Among the defaults,
            // 10000 points in 52 turns land at index 3, before the entry with 55.
            m_arrHighScores.insert(it, std::make_unique<HighScore>(strName, nScore, nTurns, strComment));
            break;
        }
    }
    // At most one entry was added, so dropping index 10 restores the ten.
    if (m_arrHighScores.size() > kEntries)
        m_arrHighScores.erase(m_arrHighScores.begin() + kEntries);
    return SaveHighScores() ? AddResult::Saved : AddResult::NotWritten;
}

const std::vector<std::unique_ptr<HighScore>>& HighScoreTable::GetHighScores()
{
    if (!m_bLoaded)
        LoadHighScores();
    return m_arrHighScores;
}

void HighScoreTable::LoadHighScores()
{
    // The lines are read before any entry changes, so a read that fails
    // half-way leaves the table as it was.
    std::string bytes;
    if (m_file.ReadLines(bytes, kEntries) != ReadResult::Read)
        return;
    StoreLines(bytes, m_arrHighScores);
    m_bLoaded = true;
}

// Surplus lines are ignored, and entries without a line keep their values: a file of three lines
// sets ranks 1 to 3 only.
void HighScoreTable::StoreLines(std::string_view bytes, std::vector<std::unique_ptr<HighScore>>& entries)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    for (size_t i = 0; i < lines.size() && i < entries.size(); ++i) {
        const HighScore parsed = ParseLine(lines[i]);
        HighScore& entry = *entries[i];
        entry.SetName(parsed.GetName());
        entry.m_nScore = parsed.m_nScore;
        entry.m_nTurns = parsed.m_nTurns;
        entry.SetComment(parsed.GetComment());
    }
}

bool HighScoreTable::SaveHighScores()
{
    return m_file.ReplaceAll(Serialize());
}

FileError HighScoreTable::RemoveHighScoreFile()
{
    return m_file.Remove();
}

bool HighScoreTable::IsLoaded() const
{
    return m_bLoaded;
}

// Clearing m_bLoaded makes the next lookup read the file again. The old entry objects are
// destroyed, so pointers to them end here.
void HighScoreTable::ResetToDefaults()
{
    m_arrHighScores = MakeDefaultEntries();
    m_bLoaded = false;
}

std::string HighScoreTable::FileName() const
{
    return m_file.FileName();
}

std::string HighScoreTable::Serialize() const
{
    std::string bytes;
    for (const auto& pEntry : m_arrHighScores) {
        bytes += pEntry->GetName();
        bytes += ';';
        bytes += std::to_string(pEntry->m_nScore);
        bytes += ';';
        bytes += std::to_string(pEntry->m_nTurns);
        bytes += ';';
        bytes += pEntry->GetComment();
        bytes += "\r\n";
    }
    return bytes;
}

// The views point into the caller's bytes, which must outlive them. Empty lines count: "a\r\n\nb"
// gives "a", "" and "b".
std::vector<std::string_view> HighScoreTable::SplitLines(std::string_view bytes)
{
    // Lines end in LF or CR LF; a CR anywhere else belongs to the line.
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const size_t lineFeed = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineFeed);
        // The last line has no LF. Going on would remove npos + 1 characters, which wraps to 0,
        // and the loop would not end.
        if (lineFeed == std::string_view::npos) {
            lines.push_back(line);
            break;
        }
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(lineFeed + 1);
    }
    return lines;
}

// The comment is all that follows the third ';', further ones included. "Ann;20" gives name "Ann",
// score 0, turns 0 and comment "20".
HighScore HighScoreTable::ParseLine(std::string_view line)
{
    std::string_view rest = line;
    const std::string_view name = TakeField(rest);
    const std::string_view score = TakeField(rest);
    const std::string_view turns = TakeField(rest);
    return HighScore(std::string(name), ParseNumber(score), ParseNumber(turns), std::string(rest));
}

int HighScoreTable::ParseNumber(std::string_view text)
{
    // Like atoi, but a value out of range is clamped instead of overflowing.
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        bNegative = text[i++] == '-';
    const std::int64_t limit = bNegative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit product cannot overflow: "99999999999" stops at
        // its tenth digit and gives 2147483647. Text without digits gives 0.
        if (magnitude >= limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int>(bNegative ? -magnitude : magnitude);
}
