#pragma once

#include <QLabel>

// The commentator's line: text on white, so it sits inside the speech bubble.
class CWhiteStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CWhiteStatic(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
