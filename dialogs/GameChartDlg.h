#pragma once

#include <QDialog>

struct DialogServices;
class CFittedColumns;
class CGameRecord;
class CScoreChartView;
class CTurnLogTable;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The Game Chart window: each seat's score after every round, drawn as a
// chart and listed in a table, and every turn listed as it was played, for
// the game in progress or the last one.
// It stays open beside the game and follows it; it never holds the game up.
class CGameChartDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 170, IDC_CLOSE = 2, IDC_PAGES = 1030, IDC_CHART = 1031, IDC_TABLE = 1032, IDC_TURNS = 1033 };

    // Follows the record while open; the record must outlive the window.
    CGameChartDlg(const DialogServices& services, CGameRecord& record, QWidget* parent = nullptr);
    ~CGameChartDlg() override;

    // Shows the record as it is now.
    void Refresh();

    CScoreChartView* Chart() const { return m_chart; }
    QTableWidget* Table() const { return m_table; }
    CTurnLogTable* TurnLog() const { return m_turnLog; }
    QTabWidget* Pages() const { return m_pages; }
    QLabel* Status() const { return m_labelStatus; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AttachHelp(const DialogServices& services);
    void FillTable();
    QString StatusText() const;

    CGameRecord& m_record;
    QTabWidget* m_pages = nullptr;
    CScoreChartView* m_chart = nullptr;
    QTableWidget* m_table = nullptr;
    CFittedColumns* m_tableColumns = nullptr;
    CTurnLogTable* m_turnLog = nullptr;
    QLabel* m_labelStatus = nullptr;
    QPushButton* m_btnClose = nullptr;
};
