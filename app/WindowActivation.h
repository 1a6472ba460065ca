#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Handing the focus from a later start to the running copy. X11 window
// managers take a raise as it comes; Wayland gives the focus only against a
// token the desktop issued, which a launcher hands the program it starts.
class CWindowActivation
{
public:
    // The token this start was launched with: Wayland's activation token, else
    // the start-up notification id, which Wayland desktops fill the same way.
    static QByteArray LaunchToken();

    // Shows the window and asks for the focus with the later start's token.
    // Qt's Wayland plugin reads XDG_ACTIVATION_TOKEN when a window asks to be
    // activated; without a token the desktop decides, and may only mark the
    // window as wanting attention.
    static void BringForward(QWidget& window, const QString& token);
};
