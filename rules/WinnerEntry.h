#pragma once

#include "HighScoreTable.h"

#include <string>

class IDataFile;
class IGameDialogs;

// A won game's way into the high-score table: whether the result has a
// place, and its entry, with word to the player when the file could not be
// read, then the table shown.
class CWinnerEntry
{
public:
    CWinnerEntry(IDataFile& scoreFile, IGameDialogs& dialogs);

    HighScoreTable& Table() { return m_table; }
    bool HasPlace(int nScore, int nRounds) { return m_table.IsHighScore(nScore, nRounds); }
    void Enter(const std::string& strName, int nScore, int nRounds, const std::string& comment);

    // For a winner whose place in the table could not be saved, because the
    // file that holds the table could not be read.
    static std::string ScoreNotRecordedText(const std::string& fileName);

private:
    HighScoreTable m_table;
    IGameDialogs& m_dialogs;
};
