#include "WindowActivation.h"

#include <QLoggingCategory>
#include <QWidget>

namespace {

// Off unless asked for with QT_LOGGING_RULES="tumbler.activation.debug=true".
Q_LOGGING_CATEGORY(lcActivation, "tumbler.activation", QtInfoMsg)

constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

QByteArray CWindowActivation::LaunchToken()
{
    const QByteArray token = qgetenv(kTokenVariable);
    return token.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : token;
}

void CWindowActivation::BringForward(QWidget& window, const QString& token)
{
    if (token.isEmpty())
        qCDebug(lcActivation) << "bringing the window forward without a token";
    else
        qCDebug(lcActivation).noquote() << "bringing the window forward with the token" << token;
    window.showNormal();
    window.raise();
    if (!token.isEmpty())
        qputenv(kTokenVariable, token.toUtf8());
    window.activateWindow();
    // The plugin clears it only where the desktop takes tokens; a token is good
    // for one activation, and must not pass to programs this one starts.
    qunsetenv(kTokenVariable);
}
