/*
 * Sets a table's column widths itself: the constructor turns off the header's own stretching and
 * watches the viewport, and Refit measures the columns, has ColumnFit work out widths and shares
 * out the room left. A resized viewport refits without being asked; changed contents need a call.
 */
#include "FittedColumns.h"

#include "ColumnFit.h"
#include "ElidingHeaderStyle.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <numeric>

CFittedColumns::CFittedColumns(QTableView* table) : QObject(table), m_table(table), m_viewport(table->viewport())
{
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(false);
    auto* style = new CElidingHeaderStyle;
    // QWidget::setStyle takes no ownership, so the header becomes the style's parent and deletes
    // it.
    style->setParent(m_table->horizontalHeader());
    m_table->horizontalHeader()->setStyle(style);
    m_viewport->installEventFilter(this);
}

void CFittedColumns::Refit()
{
    QHeaderView* header = m_table->horizontalHeader();
    const int nColumns = header->count();
    if (nColumns == 0)
        return;
    // A cut heading keeps a few letters; the figures beneath it stay whole.
    const int nLetters = header->fontMetrics().averageCharWidth() * 4;
    std::vector<ColumnFit::Column> columns;
    for (int i = 0; i < nColumns; ++i) {
        const int nWhole = ColumnFit::ContentWidth(m_table, header, i);
        // QTableView makes sizeHintForColumn protected while its base has it public, hence the
        // cast.
        const int nFigures = static_cast<const QAbstractItemView*>(m_table)->sizeHintForColumn(i);
        columns.push_back({nWhole, nWhole, std::max(nFigures, std::min(nWhole, nLetters)), true});
    }
    const int nAvailable = m_table->viewport()->width();
    std::vector<int> widths = ColumnFit::Widths(columns, nAvailable);
    const int nSpare = nAvailable - std::accumulate(widths.begin(), widths.end(), 0);
    // The remainder goes to the first columns, a pixel each: 11 pixels over 4 columns add 3, 3, 3
    // and 2.
    for (int i = 0; i < nColumns && nSpare > 0; ++i)
        widths[std::size_t(i)] += nSpare / nColumns + (i < nSpare % nColumns ? 1 : 0);
    for (int i = 0; i < nColumns; ++i) {
        if (header->sectionSize(i) != widths[std::size_t(i)])
            header->resizeSection(i, widths[std::size_t(i)]);
        ColumnFit::ShowCutHeading(m_table, header, i);
    }
}

bool CFittedColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        Refit();
    return QObject::eventFilter(watched, event);
}
