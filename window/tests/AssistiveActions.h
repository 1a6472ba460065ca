#pragma once

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Turns on the accessibility the offscreen platform leaves off, so that actions reach the widgets.
inline void ActivateAccessibility()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

// What a screen reader's Press or Toggle does, as the AT-SPI bridge hands it on.
inline void DoAssistiveAction(QWidget* target, const QString& action)
{
    QAccessible::queryAccessibleInterface(target)->actionInterface()->doAction(action);
    // A press shows the button going down before it clicks.
    QTest::qWait(150);
}
