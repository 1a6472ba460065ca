/*
 * Declares blocking and non-blocking message boxes behind the IMessageBoxes interface.
 */
#pragma once

#include "MessageBoxes.h"

// The program's message boxes: always titled "Tumbler", modal to their parent.
class AppMessageBox : public IMessageBoxes
{
public:
    static constexpr const char* kTitle = "Tumbler";

    // A default argument follows the static type of the call: a call through IMessageBoxes does
    // not use the one given here.
    void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning) override;
    void Open(QWidget* parent, const QString& text, QMessageBox::Icon icon, std::function<void()> closed) override;
    bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;

private:
    // Blocks until answered, so Open builds its own box.
    static QMessageBox::StandardButton Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
};
