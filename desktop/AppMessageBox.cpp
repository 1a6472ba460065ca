#include "AppMessageBox.h"

namespace {
AppMessageBox::Responder& TheResponder()
{
    static AppMessageBox::Responder responder;
    return responder;
}
} // namespace

void AppMessageBox::SetResponder(Responder responder)
{
    TheResponder() = std::move(responder);
}

QMessageBox::StandardButton AppMessageBox::Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons)
{
    if (TheResponder())
        return TheResponder()(text, icon);
    QMessageBox box(icon, QString::fromLatin1(kTitle), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AppMessageBox::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    Run(parent, text, icon, QMessageBox::Ok);
}

bool AppMessageBox::AskYesNo(QWidget* parent, const QString& text)
{
    return Run(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
