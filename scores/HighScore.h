/*
 * Keeps score and turns as plain public fields, while name and comment are private, copied out and
 * moved in through their accessors.
 */
#pragma once

#include <string>

// One finished game in the high-score table.
class HighScore
{
public:
    HighScore(std::string strName, int nScore, int nTurns, std::string strComment);
    virtual ~HighScore();

    std::string GetName() const;
    std::string GetComment() const;
    void SetName(std::string strName);
    void SetComment(std::string strComment);

    int m_nScore;
    int m_nTurns;

private:
    std::string m_strName;
    std::string m_strComment;
};
