#pragma once

#include "GameDlgLayout.h"

class DialogUnits;
class QWidget;

// Makes the game window's controls from its layout, one item at a time:
// placed below the menu bar, tagged with id and help number, named for
// assistive technology.
class CGameDlgControls
{
public:
    static QWidget* Create(const GameDlgLayout::Item& item, const DialogUnits& du, int top, QWidget* parent);
};
