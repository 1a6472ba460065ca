#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

// Closes every modal dialog but the game window as soon as it is shown, the
// way a player who dismisses it at once would, and counts them.
class DialogCloser : public QObject
{
public:
    explicit DialogCloser(QWidget* game) : m_game(game) { qApp->installEventFilter(this); }
    ~DialogCloser() override { qApp->removeEventFilter(this); }

    int nClosed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog != m_game && dialog->isModal()) {
            ++nClosed;
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }

private:
    QWidget* m_game;
};
