#pragma once

#include <QString>
#include <QTableWidget>

// A read-only cell of a table that is filled again and again as a game goes on: made
// when missing, and its text and what a screen reader says of it set only where they
// differ, so a refill leaves unchanged cells (and a reader's place in them) alone.
void SetTableCell(QTableWidget* table, int row, int column, Qt::Alignment alignment, const QString& text,
                  const QString& spoken);
