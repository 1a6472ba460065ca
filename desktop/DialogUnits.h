#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// Dialog units, the coordinates our dialog layouts are written in: a quarter
// of the font's average character width across, an eighth of its height down.
// Mapping through the dialog's own font keeps text from clipping whatever
// font and scale the desktop uses.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

    int X(int dlu) const { return (dlu * m_nBaseX + 2) / 4; }
    int Y(int dlu) const { return (dlu * m_nBaseY + 4) / 8; }
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const { return {X(cx), Y(cy)}; }

    // Sets the widget's geometry from a rectangle in dialog units.
    void Place(QWidget* widget, int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};
