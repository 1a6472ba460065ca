#pragma once

#include <QString>

#include <vector>

class CGameRecord;

// What the score chart and its table show: each seat's score after every
// round it has played, for the game in progress or the last one.
struct ScoreChartData
{
    struct Series
    {
        QString name;
        std::vector<int> scores; // after round 1, 2, ...
    };

    std::vector<Series> series; // one per row of the line-up
    int nRounds = 0;            // the most rounds any seat has played
    int nGoal = 10000;
    bool bFinished = false;
    bool bAbandoned = false;
    int nWinner = -1;

    static ScoreChartData FromRecord(const CGameRecord& record);
    int HighestScore() const;
    bool IsEmpty() const { return series.empty(); }
    bool IsInProgress() const { return !IsEmpty() && !bFinished && !bAbandoned; }
};
