#pragma once

#include "GameDlgLayout.h"

class DialogUnits;
class QMenuBar;
class QWidget;

// Makes the game window's controls from its layout, one item at a time:
// placed below the menu bar, tagged with id and help number, named for
// assistive technology; and the menu bar with its commands and keys.
class CGameDlgControls
{
public:
    static QWidget* Create(const GameDlgLayout::Item& item, const DialogUnits& du, int top, QWidget* parent);
    // The commands are found by their object names ("actionNewGame", ...).
    static QMenuBar* CreateMenu(QWidget* window);
};
