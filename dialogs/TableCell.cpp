/*
 * Fills or refreshes one table cell with its visible text and the text given to screen readers.
 */
#include "TableCell.h"

#include <QTableWidgetItem>

void SetTableCell(QTableWidget* table, int row, int column, Qt::Alignment alignment, const QString& text,
                  const QString& spoken)
{
    QTableWidgetItem* item = table->item(row, column);
    // Flags and alignment are set when the cell is first made; later calls update just the two
    // texts. The table then owns the item.
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(alignment);
        table->setItem(row, column, item);
    }
    if (item->text() != text)
        item->setText(text);
    if (item->data(Qt::AccessibleTextRole).toString() != spoken)
        item->setData(Qt::AccessibleTextRole, spoken);
}
