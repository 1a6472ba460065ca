/*
 * Copies what the chart needs out of a game record into plain values, one series per row of the
 * line-up in the same order, so a seat's index means the same in both.
 */
#include "ScoreChartData.h"

#include "GameRecord.h"
#include "StoredText.h"

#include <algorithm>

ScoreChartData ScoreChartData::FromRecord(const CGameRecord& record)
{
    ScoreChartData data;
    const std::vector<CGameRecord::Seat>& lineUp = record.LineUp();
    for (std::size_t row = 0; row < lineUp.size(); ++row)
        data.series.push_back({StoredText::ToDisplay(lineUp[row].strName), record.ScoresByRound(int(row))});
    data.nRounds = record.RoundCount();
    data.nGoal = record.Rules().nGoal;
    data.bFinished = record.IsFinished();
    data.bAbandoned = record.GetOutcome() == CGameRecord::Outcome::Abandoned;
    data.nWinner = record.WinnerRow();
    return data;
}

int ScoreChartData::HighestScore() const
{
    // Starting at 0 covers a chart with no seats or no rounds played.
    int nHighest = 0;
    for (const Series& s : series)
        for (int score : s.scores)
            nHighest = std::max(nHighest, score);
    return nHighest;
}
