#pragma once

#include "RecordBooks.h"

#include <QDialog>

struct DialogServices;
class CStatisticsStore;
class IMessageBoxes;
class QComboBox;
class QTreeWidget;

// Each player's figures over the games they played, one row a player, sorted by
// any column (a header click, or the Sort by box from the keyboard), and a button
// that clears them all once the player has said yes. The columns take the
// widths their contents need where the list has the room. Where it is offered more
// than the game's own rule book, a list chooses the book whose statistics are shown.
class CStatisticsDlg : public QDialog
{
    Q_OBJECT

public:
    enum {
        IDD = 171,
        IDC_EXIT = 1,
        IDC_STATISTICS_LIST = 1040,
        IDC_SORT_BY = 1042,
        IDC_CLEAR_STATISTICS = 1043,
        IDC_RULE_BOOK = 1044
    };

    CStatisticsDlg(const DialogServices& services, CStatisticsStore& store, QWidget* pParent = nullptr);

    QTreeWidget* m_listStatistics = nullptr;
    QComboBox* m_comboSortBy = nullptr;
    QComboBox* m_comboBook = nullptr;

    // The books whose statistics may be shown, that of nInPlay first; the list is
    // offered where there is a choice or the book shown is not the game's own.
    void OfferBooks(const RecordBookList& books);
    const RecordBook& BookShown() const { return m_books[std::size_t(m_nShown)]; }

    void FillList();
    void OnClearStatistics();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpColumns();
    void FitColumns();
    void SortBy(int nColumn);
    void ShowBook(int nBook);
    CStatisticsStore& StoreShown();

    IMessageBoxes& m_boxes;
    CStatisticsStore& m_store;
    std::vector<RecordBook> m_books{RecordBooks::Of(RuleSet{})};
    int m_nShown = 0;
};
