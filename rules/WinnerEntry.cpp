/*
 * Puts a won game's result into the score table, warns the player when the table's file was
 * unreadable, and shows the table either way.
 */
#include "WinnerEntry.h"

#include "Game.h"
#include "GameDialogsInterface.h"

CWinnerEntry::CWinnerEntry(IDataFile& scoreFile, IGameDialogs& dialogs) : m_table(scoreFile), m_dialogs(dialogs) {}

void CWinnerEntry::Enter(const std::string& strName, int nScore, int nRounds, const std::string& comment)
{
    if (m_table.AddHighScore(strName, nScore, nRounds, comment) == HighScoreTable::AddResult::FileUnreadable)
        m_dialogs.ShowMessage(ScoreNotRecordedText(m_table.FileName()), MessageIcon::Exclamation);
    m_dialogs.ShowHighScores();
}

std::string CWinnerEntry::ScoreNotRecordedText(const std::string& fileName)
{
    std::string text = CGame::kScoreNotRecorded;
    // The text must contain %1: without it find gives npos and replace throws std::out_of_range.
    return text.replace(text.find("%1"), 2, fileName);
}
