/*
 * Wraps QMessageBox in two ways. Show and AskYesNo go through Run, which waits in a nested event
 * loop until the player answers; Open returns at once and reports the closing through a callback.
 */
#include "AppMessageBox.h"

QMessageBox::StandardButton AppMessageBox::Run(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QString::fromLatin1(kTitle), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AppMessageBox::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    Run(parent, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

void AppMessageBox::Open(QWidget* parent, const QString& text, QMessageBox::Icon icon, std::function<void()> closed)
{
    auto* box = new QMessageBox(icon, QString::fromLatin1(kTitle), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is the connection's context, so the callback goes when the box is deleted on
    // closing. Calling an empty std::function would throw, hence the test.
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    box->open();
}

bool AppMessageBox::AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer)
{
    const QMessageBox::StandardButton defaultButton =
        defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    // Whatever ends the box other than the Yes button counts as no.
    return Run(parent, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, defaultButton) ==
           QMessageBox::Yes;
}
