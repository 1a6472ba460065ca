/*
 * Gathers lines into one pending text and has a screen reader speak it by showing a renamed
 * widget. Say and the end of a hold start the timer, whose tick leads to Announce. A hold stops
 * the timer but keeps the text.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimerEvent>

namespace {

QAccessibleInterface* NotificationFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("CAnnouncer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

CAnnouncer::CAnnouncer(QWidget* parent) : QWidget(parent)
{
    static const bool bInstalled = [] {
        // Factories are registered for the whole process, so the static runs this once, however
        // many announcers are made.
        QAccessible::installFactory(NotificationFor);
        return true;
    }();
    Q_UNUSED(bInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Something to show, but nothing on the screen.
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void CAnnouncer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    // Each line restarts the wait: lines at 0 and 40 ms are said together at about 100 ms.
    m_strPending = m_strPending.isEmpty() ? text : m_strPending + QLatin1Char(' ') + text;
    if (!m_bHeld)
        m_gather.start(kGatherMs, this);
}

void CAnnouncer::HoldDuringRoll(bool bHold)
{
    m_bHeld = bHold;
    if (bHold)
        m_gather.stop();
    else if (!m_strPending.isEmpty())
        m_gather.start(kGatherMs, this);
}

void CAnnouncer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_gather.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped.
    m_gather.stop();
    Announce();
}

void CAnnouncer::Announce()
{
    const QString text = m_strPending.simplified();
    m_strPending.clear();
    hide();
    setAccessibleName(text);
    show();
}
