#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>

// What a screen reader is to say aloud although no control with the focus
// changed: the commentator's lines and whose turn it is. Screen readers speak
// an object of the role Notification when it appears, so each announcement
// hides this invisible widget, names it with the text and shows it again.
// Lines that come during a roll, or right after one another, are said as one,
// so that the next does not cut the last one short.
class CAnnouncer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGatherMs = 60;

    explicit CAnnouncer(QWidget* parent);

    void Say(const QString& text);
    // A roll's frames are on show: lines wait until they end.
    void HoldDuringRoll(bool bHold);
    // What was said last, and whether more waits to be said.
    QString LastSaid() const { return accessibleName(); }
    bool IsGathering() const { return !m_strPending.isEmpty(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Announce();

    QString m_strPending;
    bool m_bHeld = false;
    QBasicTimer m_gather;
};
