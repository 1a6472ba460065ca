#pragma once

#include <QDialog>

struct DialogServices;
class CStatisticsStore;
class IMessageBoxes;
class QComboBox;
class QTreeWidget;

// Each player's figures over the games they played, one row a player, sorted by
// any column (a header click, or the Sort by box from the keyboard), and a button
// that clears them all once the player has said yes. The columns take the
// widths their contents need where the list has the room.
class CStatisticsDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 171, IDC_EXIT = 1, IDC_STATISTICS_LIST = 1040, IDC_SORT_BY = 1042, IDC_CLEAR_STATISTICS = 1043 };

    CStatisticsDlg(const DialogServices& services, CStatisticsStore& store, QWidget* pParent = nullptr);

    QTreeWidget* m_listStatistics = nullptr;
    QComboBox* m_comboSortBy = nullptr;

    void FillList();
    void OnClearStatistics();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpColumns();
    void FitColumns();
    void SortBy(int nColumn);

    IMessageBoxes& m_boxes;
    CStatisticsStore& m_store;
};
