#pragma once

#include "MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <functional>

// Message boxes answered by the test's script instead of on screen; with no
// script, every box is answered OK (and every question No). Every box is
// recorded, text, icon and the button Enter would press, whatever answers it.
class FakeMessageBoxes : public IMessageBoxes
{
public:
    using Script = std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon)>;

    void Show(QWidget*, const QString& text, QMessageBox::Icon icon) override { Answer(text, icon, QMessageBox::Ok); }
    // Answered as it opens, like Show.
    void Open(QWidget*, const QString& text, QMessageBox::Icon icon, std::function<void()> closed) override
    {
        Answer(text, icon, QMessageBox::Ok);
        if (closed)
            closed();
    }
    bool AskYesNo(QWidget*, const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override
    {
        const QMessageBox::StandardButton byEnter =
            defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
        return Answer(text, QMessageBox::Question, byEnter) == QMessageBox::Yes;
    }

    void Clear()
    {
        texts.clear();
        icons.clear();
        defaultButtons.clear();
    }

    Script script;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButton> defaultButtons;

private:
    QMessageBox::StandardButton Answer(const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButton defaultButton)
    {
        texts << text;
        icons << icon;
        defaultButtons << defaultButton;
        return script ? script(text, icon) : QMessageBox::Ok;
    }
};
