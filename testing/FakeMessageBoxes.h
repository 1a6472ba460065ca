#pragma once

#include "MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <functional>

// Message boxes answered by the test's script instead of on screen; with no
// script, every box is answered OK (and every question No). Every box is
// recorded, text and icon, whatever answers it.
class FakeMessageBoxes : public IMessageBoxes
{
public:
    using Script = std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon)>;

    void Show(QWidget*, const QString& text, QMessageBox::Icon icon) override { Answer(text, icon); }
    // Answered as it opens, like Show.
    void Open(QWidget*, const QString& text, QMessageBox::Icon icon, std::function<void()> closed) override
    {
        Answer(text, icon);
        if (closed)
            closed();
    }
    bool AskYesNo(QWidget*, const QString& text) override
    {
        return Answer(text, QMessageBox::Question) == QMessageBox::Yes;
    }

    void Clear()
    {
        texts.clear();
        icons.clear();
    }

    Script script;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QMessageBox::StandardButton Answer(const QString& text, QMessageBox::Icon icon)
    {
        texts << text;
        icons << icon;
        return script ? script(text, icon) : QMessageBox::Ok;
    }
};
