/*
 * Clears the focus flag after the base class has set the state.
 */
#include "PlayerRowDelegate.h"

void CPlayerRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}
