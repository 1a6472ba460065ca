#pragma once

#include <QStyledItemDelegate>

// Draws the player list's rows without the focus frame of the current row:
// some styles fill that frame with a tint of the selection colour, and the
// row then passed for the current player's while no row was selected. The
// list shows its focus around itself instead.
class CPlayerRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
