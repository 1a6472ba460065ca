#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

// The commentator's line: text on white, so it sits inside the speech bubble.
class CWhiteStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CWhiteStatic(QWidget* parent = nullptr);

    // The lines text is drawn in, nWidth pixels wide, in this control's font.
    QStringList DrawnLines(const QString& text, int nWidth) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut(QTextLayout& layout, const QString& text, int nWidth) const;
};
