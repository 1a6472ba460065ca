#pragma once

#include "ScoreChartData.h"

#include <QWidget>

// The score chart as a control: it paints the chart in its own palette and
// font, and tells a screen reader the standing in words.
class CScoreChartView : public QWidget
{
    Q_OBJECT

public:
    explicit CScoreChartView(QWidget* parent = nullptr);

    void SetData(ScoreChartData data);
    const ScoreChartData& Data() const { return m_data; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The standing in words: the round, then each seat's score.
    static QString Summary(const ScoreChartData& data);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScoreChartData m_data;
};
