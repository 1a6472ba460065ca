#pragma once

#include <QObject>

class QTableView;
class QWidget;

// Keeps a table's columns sized to their contents, headings included, as the
// table's room changes: the room left over is shared out evenly, and short of
// room the widest columns give way and their headings are elided at the end,
// with the whole heading as a tooltip.
class CFittedColumns : public QObject
{
    Q_OBJECT

public:
    explicit CFittedColumns(QTableView* table);

    // After the table's contents change.
    void Refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_table;
    // Kept apart: its events still come while the table is being destroyed,
    // when the table can no longer be asked for it.
    QWidget* m_viewport;
};
