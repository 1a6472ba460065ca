/*
 * Moves the name and comment into the entry on construction and on every set, and hands out
 * copies, so no caller holds a reference to the strings kept here.
 */
#include "HighScore.h"

#include <utility>

HighScore::HighScore(std::string strName, int nScore, int nTurns, std::string strComment)
    : m_nScore(nScore), m_nTurns(nTurns), m_strName(std::move(strName)), m_strComment(std::move(strComment))
{}

HighScore::~HighScore() = default;

std::string HighScore::GetName() const
{
    return m_strName;
}

std::string HighScore::GetComment() const
{
    return m_strComment;
}

void HighScore::SetName(std::string strName)
{
    m_strName = std::move(strName);
}

void HighScore::SetComment(std::string strComment)
{
    m_strComment = std::move(strComment);
}
