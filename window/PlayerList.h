#pragma once

#include "PlayersView.h"
#include "Player.h"

#include <QTreeWidget>

#include <string>
#include <vector>

class CSvgLibrary;

// The game window's player list: a row per player of the line-up with the
// player's picture, name and score, the current player's row selected. Each
// row also carries the name a screen reader speaks for it, which says all of
// that in words and follows every change of score or selection. Its focus is
// a dotted frame around the rows, never a mark on one of them. A long name
// takes what room the Score column can spare before it is cut short.
class CPlayerList : public QTreeWidget
{
    Q_OBJECT

public:
    // nBaseX: the horizontal dialog base unit the columns are sized by.
    CPlayerList(CSvgLibrary& library, int nBaseX, QWidget* parent);

    // Shows what differs from the rows on show: a new line-up, a score, the mark.
    void Show(const PlayersView& view);

    // "Human #1, 350 points, current player".
    static QString RowName(const QString& name, const QString& score, bool bCurrent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct ShownRow
    {
        std::string strName;
        SeatType type;
        int nScore;
    };

    bool IsLineUpShown(const PlayersView& view) const;
    void Rebuild(const PlayersView& view);
    void SetRowScore(int row, int nScore);
    void MarkRow(int row);
    void NameRows();
    void FitColumns();

    CSvgLibrary& m_library;
    int m_nNameWidth; // the Player column's width when every name fits it
    std::vector<ShownRow> m_shown;
};
