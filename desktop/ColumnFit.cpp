/*
 * Shares out a list's width among its columns and marks what ends up cut. HeadingWidth and
 * ContentWidth measure, and Widths is arithmetic alone. ShowCutCells and ShowCutHeading compare
 * with the header's current section sizes, so they belong after the new widths are set.
 */
#include "ColumnFit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QAbstractItemView>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Takes up to nExcess pixels from the widths, from each in proportion to what it can give.
int Take(std::vector<int>& widths, const std::vector<int>& giveable, int nExcess)
{
    const int nGiveable = std::accumulate(giveable.begin(), giveable.end(), 0);
    const int nTake = std::min(nExcess, nGiveable);
    // Also catches a negative excess, when there is room to spare, and keeps the division below
    // from a zero total.
    if (nTake <= 0)
        return 0;
    int nTaken = 0;
    int nGiveableBefore = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        nGiveableBefore += giveable[i];
        // Rounds the running total, not each share, so the shares add up to nTake exactly: 10
        // pixels from three columns that can give 10 each are taken as 3, 4 and 3.
        const int nUpTo = int(std::llround(double(nTake) * nGiveableBefore / nGiveable));
        widths[i] -= nUpTo - nTaken;
        nTaken = nUpTo;
    }
    return nTake;
}

} // namespace

std::vector<int> ColumnFit::Widths(const std::vector<Column>& columns, int nAvailable)
{
    std::vector<int> widths;
    std::vector<int> beyondWhole;
    std::vector<int> cuttable;
    for (const Column& c : columns) {
        const int nWhole = std::max(c.nWhole, 0);
        // A column never starts narrower than its contents, even if it wants less.
        widths.push_back(std::max(c.nWanted, nWhole));
        beyondWhole.push_back(widths.back() - nWhole);
        cuttable.push_back(c.bMayCut ? std::max(nWhole - c.nLeast, 0) : 0);
    }
    int nExcess = std::accumulate(widths.begin(), widths.end(), 0) - nAvailable;
    // Say A wants 120, needs 100 and may be cut to 50, B wants and needs 60, and 140 are
    // available. The excess is 40: A first gives its spare 20, then is cut by 20 more, which
    // leaves 80 and 60.
    nExcess -= Take(widths, beyondWhole, nExcess);
    // If this is not enough either, the widths still add up to more than nAvailable.
    Take(widths, cuttable, nExcess);
    return widths;
}

int ColumnFit::HeadingWidth(const QHeaderView* header, int nColumn)
{
    const QString text = header->model()->headerData(nColumn, header->orientation()).toString();
    return header->fontMetrics().horizontalAdvance(text) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

int ColumnFit::ContentWidth(const QAbstractItemView* view, const QHeaderView* header, int nColumn)
{
    return std::max(HeadingWidth(header, nColumn), view->sizeHintForColumn(nColumn));
}

void ColumnFit::ShowCutCells(QAbstractItemView* view, const QHeaderView* header, int nColumn)
{
    view->setTextElideMode(Qt::ElideRight);
    QAbstractItemModel* model = view->model();
    const int nShown = header->sectionSize(nColumn);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, nColumn);
        const bool bCut = view->sizeHintForIndex(index).width() > nShown;
        const QString tip = bCut ? index.data(Qt::DisplayRole).toString() : QString();
        // Writing only a changed tip spares the model needless change signals. A cell that fits
        // again has its old tip cleared.
        if (index.data(Qt::ToolTipRole).toString() != tip)
            model->setData(index, tip, Qt::ToolTipRole);
    }
}

void ColumnFit::ShowCutHeading(QAbstractItemView* view, QHeaderView* header, int nColumn)
{
    QAbstractItemModel* model = view->model();
    // Measured without a sort arrow or other decoration, by text and margins alone.
    const bool bCut = HeadingWidth(header, nColumn) > header->sectionSize(nColumn);
    const QString tip = bCut ? model->headerData(nColumn, Qt::Horizontal).toString() : QString();
    if (model->headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole).toString() != tip)
        model->setHeaderData(nColumn, Qt::Horizontal, tip, Qt::ToolTipRole);
}
