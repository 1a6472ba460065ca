#pragma once

#include "MessageBoxes.h"

#include <functional>

// Message boxes answered by the test's script instead of on screen; with no
// script, every box is answered OK (and every question No).
class FakeMessageBoxes : public IMessageBoxes
{
public:
    using Script = std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon)>;

    void Show(QWidget*, const QString& text, QMessageBox::Icon icon) override { Answer(text, icon); }
    bool AskYesNo(QWidget*, const QString& text) override
    {
        return Answer(text, QMessageBox::Question) == QMessageBox::Yes;
    }

    Script script;

private:
    QMessageBox::StandardButton Answer(const QString& text, QMessageBox::Icon icon)
    {
        return script ? script(text, icon) : QMessageBox::Ok;
    }
};
