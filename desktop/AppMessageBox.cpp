/*
 * Builds both kinds of box through Run, which blocks in exec() until the player answers and
 * returns the button chosen.
 */
#include "AppMessageBox.h"

QMessageBox::StandardButton AppMessageBox::Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString::fromLatin1(kTitle), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AppMessageBox::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    Run(parent, text, icon, QMessageBox::Ok);
}

bool AppMessageBox::AskYesNo(QWidget* parent, const QString& text)
{
    // Anything but Yes counts as no, and Escape gives No.
    return Run(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
