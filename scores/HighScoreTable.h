#pragma once

#include "DataFile.h"
#include "FileError.h"
#include "HighScore.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The ten best finished games, in rank order (index 0 is rank 1), and their
// data file: one line "name;score;turns;comment" per entry, ending in CR LF.
class HighScoreTable
{
public:
    static constexpr int kEntries = 10;

    HighScoreTable();                         // owns a DataFile for "Tumbler.dat"
    explicit HighScoreTable(IDataFile& file); // not owned
    virtual ~HighScoreTable();

    HighScoreTable(const HighScoreTable&) = delete;
    HighScoreTable& operator=(const HighScoreTable&) = delete;

    enum class AddResult {
        Saved,
        NotWritten,     // the entry is in the table, but the file could not be written
        FileUnreadable, // the file is there but could not be read: nothing changed, nothing written
    };

    bool IsHighScore(int nScore, int nTurns);
    // Reads the file again first, so the entry goes into the table the file
    // holds now, whatever happened to it since this table last read it.
    AddResult AddHighScore(const std::string& strName, int nScore, int nTurns, const std::string& strComment);
    const std::vector<std::unique_ptr<HighScore>>& GetHighScores();
    void LoadHighScores();
    bool SaveHighScores(); // true when the file was written
    FileError RemoveHighScoreFile();
    bool IsLoaded() const;
    // Back to the ten defaults, unloaded: for a table whose file was cleared.
    void ResetToDefaults();
    std::string FileName() const;

    // The file format.
    std::string Serialize() const;
    static std::vector<std::string_view> SplitLines(std::string_view bytes);
    static HighScore ParseLine(std::string_view line);
    static int ParseNumber(std::string_view text);

private:
    static bool Beats(int nScore, int nTurns, const HighScore& entry);
    static void StoreLines(std::string_view bytes, std::vector<std::unique_ptr<HighScore>>& entries);

    std::unique_ptr<IDataFile> m_pOwnedFile;
    IDataFile& m_file;
    std::vector<std::unique_ptr<HighScore>> m_arrHighScores;
    bool m_bLoaded = false;
};
