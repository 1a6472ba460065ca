#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The answer Enter gives to a question. No where Yes would lose what the
// player cannot have back, so that a key pressed once too often loses nothing.
enum class DefaultAnswer { Yes, No };

// The questions and notices the program puts to the user, behind one seam so
// that tests answer them by script instead of on screen.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;

    virtual void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning) = 0;
    // The same notice without waiting: it stays over its parent until the
    // user closes it, then closed runs.
    virtual void Open(QWidget* parent, const QString& text, QMessageBox::Icon icon, std::function<void()> closed) = 0;
    // Yes/No with the question-mark icon; true for Yes. Esc answers No.
    virtual bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes) = 0;
};
