#pragma once

#include <vector>

class QAbstractItemView;
class QHeaderView;

// Column widths for a list whose names should show whole. Each column takes
// the width it wants where the room allows; short of room, the columns first
// give up what they want beyond their contents, then the columns that may be
// cut (names, then elided at their end) share what the others leave, each
// keeping at least its least width. A cut name's whole text is its tooltip;
// assistive technology reads the cells' and headings' whole text anyway.
class ColumnFit
{
public:
    struct Column
    {
        int nWanted; // given the room
        int nWhole;  // shows every cell and the heading whole
        int nLeast;  // the least a column that may be cut keeps
        bool bMayCut;
    };

    static std::vector<int> Widths(const std::vector<Column>& columns, int nAvailable);

    // A heading's text with the header's margins, in pixels.
    static int HeadingWidth(const QHeaderView* header, int nColumn);
    // The wider of a column's heading and its widest cell, in pixels.
    static int ContentWidth(const QAbstractItemView* view, const QHeaderView* header, int nColumn);
    // Elides at the end, and gives each cut cell of the column its whole text as a tooltip.
    static void ShowCutCells(QAbstractItemView* view, const QHeaderView* header, int nColumn);
    // A cut heading's tooltip (the header's style draws the ellipsis).
    static void ShowCutHeading(QAbstractItemView* view, QHeaderView* header, int nColumn);
};
