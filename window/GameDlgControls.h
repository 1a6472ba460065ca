#pragma once

#include "GameDlgLayout.h"

class CSvgLibrary;
class DialogUnits;
class QMenuBar;
class QRect;
class QWidget;

// Makes the game window's controls for the table's builder, one row at a
// time, named for assistive technology; and the menu bar with its commands
// and keys.
class CGameDlgControls
{
public:
    static QWidget* Create(CSvgLibrary& library, const DialogRow& item, QRect& rect, const DialogUnits& du,
                           QWidget* parent);
    // The commands are found by their object names ("actionNewGame", ...).
    static QMenuBar* CreateMenu(QWidget* window);
};
