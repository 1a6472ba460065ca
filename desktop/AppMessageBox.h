#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The program's message boxes: always titled "Tumbler", modal to their parent.
class AppMessageBox
{
public:
    static constexpr const char* kTitle = "Tumbler";

    static void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    // Yes/No with the question-mark icon; true for Yes.
    static bool AskYesNo(QWidget* parent, const QString& text);

    // Tests answer the boxes here instead of on screen. Returns the button pressed.
    using Responder = std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon)>;
    static void SetResponder(Responder responder);

private:
    static QMessageBox::StandardButton Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons);
};
