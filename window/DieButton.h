#pragma once

#include <QPushButton>

// A current die: a push-like check box showing the die's face, standing on a
// white background while it is selected, whatever the desktop's palette.
class CDieButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CDieButton(QWidget* parent = nullptr);

    // The area that turns white while the die is selected.
    QRect SelectionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
