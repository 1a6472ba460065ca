/*
 * Shows a game's record as a chart, a table and a log of turns, with a status line below. When the
 * record changes, its handler calls Refresh, which converts the record into chart data and hands
 * that to the chart; the table and the status line then read it back from there, so the three
 * agree. The turn log reads the record directly. Changes are passed over while the window is
 * hidden, and showEvent catches up before it appears.
 */
#include "GameChartDlg.h"

#include "ContextHelp.h"
#include "DialogItems.h"
#include "DialogServices.h"
#include "DialogUnits.h"
#include "DisplayNumbers.h"
#include "FittedColumns.h"
#include "HelpTables.h"
#include "GameRecord.h"
#include "ScoreChartData.h"
#include "ScoreChartView.h"
#include "ScreenFit.h"
#include "StoredText.h"
#include "TableCell.h"
#include "TurnLogTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The widgets are created without a parent. The tab widget adopts its pages and the window's
// layout adopts the rest, so they are all deleted along with the window.
CGameChartDlg::CGameChartDlg(const DialogServices& services, CGameRecord& record, QWidget* parent)
    // A dialog of the game window, so that the window manager keeps it above the game, which runs modal.
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_record(record)
{
    setWindowTitle(CGameChartDlg::tr("Game Chart"));
    setModal(false);
    const DialogUnits du(font());

    m_chart = new CScoreChartView;
    // Reached by Tab, it reads out the standing.
    m_chart->setFocusPolicy(Qt::TabFocus);
    m_table = new QTableWidget;
    m_table->setAccessibleName(CGameChartDlg::tr("Scores by round"));
    m_table->setAccessibleDescription(CGameChartDlg::tr("Each player's score after every round, one column each."));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows move between its figures.
    m_table->setTabKeyNavigation(false);
    // Whole names where the table has the room for them.
    m_tableColumns = new CFittedColumns(m_table);

    m_turnLog = new CTurnLogTable;
    m_turnLog->setAccessibleName(CGameChartDlg::tr("Turns, newest first"));
    m_turnLog->setAccessibleDescription(
        CGameChartDlg::tr("Every turn of the game: its round, its player, each roll's dice and what was kept, "
                          "and the points banked or lost."));

    m_pages = new QTabWidget;
    m_pages->setAccessibleName(CGameChartDlg::tr("Chart, table or turns"));
    m_pages->setAccessibleDescription(
        CGameChartDlg::tr("The scores drawn as a chart or listed in a table, or every turn as it was played."));
    m_pages->addTab(m_chart, CGameChartDlg::tr("C&hart"));
    m_pages->addTab(m_table, CGameChartDlg::tr("&Table"));
    m_pages->addTab(m_turnLog, CGameChartDlg::tr("T&urns"));

    m_labelStatus = new QLabel;
    // The status line can contain a player's name, which must show as typed even if it looks like
    // markup.
    m_labelStatus->setTextFormat(Qt::PlainText);
    m_btnClose = new QPushButton(CGameChartDlg::tr("E&xit"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed elsewhere in
    // the window could then close it.
    m_btnClose->setAutoDefault(false);
    m_btnClose->setAccessibleDescription(CGameChartDlg::tr("Closes the chart; the game goes on."));
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_labelStatus, 1);
    bottom->addWidget(m_btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(du.X(7), du.Y(7), du.X(7), du.Y(7));
    layout->setSpacing(du.Y(4));
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);
    AttachHelp(services);

    // Fills the views while the window is still hidden, so that Chart(), Table() and the other
    // accessors have something to give before the first show.
    Refresh();
    // Hidden, it has nothing to show: showing it catches up.
    m_record.SetChangeHandler([this] {
        if (isVisible())
            Refresh();
    });
}

CGameChartDlg::~CGameChartDlg()
{
    // The handler captures this window, and the record outlives it. Left in place, it would call
    // into a destroyed dialog at the next change.
    m_record.SetChangeHandler(nullptr);
}

// Each control's popup, found by F1 or a right-click, as in the other dialogs.
void CGameChartDlg::AttachHelp(const DialogServices& services)
{
    std::vector<HelpPair> table;
    // These controls are made by hand and not from a table of dialog rows, so they get their ids
    // here. The same help number goes to the control and into the table handed to the help
    // service.
    for (auto [control, id] : {std::pair<QWidget*, int>{m_pages, IDC_PAGES},
                               {m_chart, IDC_CHART},
                               {m_table, IDC_TABLE},
                               {m_turnLog, IDC_TURNS},
                               {m_btnClose, IDC_CLOSE}}) {
        const quint32 helpId = DialogHelpNumbers::Of(IDD, id);
        DialogItems::Set(control, id, helpId);
        table.push_back({id, helpId});
    }
    // The status line has no id of its own and shares the help number for static controls.
    DialogItems::Set(m_labelStatus, DialogRow::kNoId, kStaticControlHelp);
    table.push_back({DialogRow::kNoId, kStaticControlHelp});
    // Its title bar keeps the maximize button, so the help comes by F1 and a right-click.
    services.help.Attach(this, std::move(table), CContextHelp::TitleBarHelp::None);
}

void CGameChartDlg::showEvent(QShowEvent* event)
{
    Refresh();
    ScreenFit::Bound(this);
    QDialog::showEvent(event);
}

void CGameChartDlg::Refresh()
{
    // Has to come first: FillTable and StatusText take their figures from the chart, and would
    // otherwise show the state before the change.
    m_chart->SetData(ScoreChartData::FromRecord(m_record));
    FillTable();
    m_turnLog->Show(m_record);
    const QString status = StatusText();
    if (m_labelStatus->text() != status)
        m_labelStatus->setText(status);
}

// Works on the cells in place instead of clearing the table, so a refresh during play does not
// throw away the selection. When a new game has fewer seats or rounds, the smaller counts drop the
// surplus cells.
void CGameChartDlg::FillTable()
{
    const ScoreChartData& data = m_chart->Data();
    const int nColumns = int(data.series.size());
    if (m_table->columnCount() != nColumns)
        m_table->setColumnCount(nColumns);
    if (m_table->rowCount() != data.nRounds)
        m_table->setRowCount(data.nRounds);
    for (int column = 0; column < nColumns; ++column) {
        const QString& name = data.series[std::size_t(column)].name;
        QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
        // The item is null the first time a column is filled. Setting a new one deletes the old,
        // as the table owns its items.
        if (header == nullptr || header->text() != name)
            m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(name));
    }
    for (int row = 0; row < data.nRounds; ++row) {
        const QString round = CGameChartDlg::tr("Round %1").arg(row + 1);
        QTableWidgetItem* header = m_table->verticalHeaderItem(row);
        if (header == nullptr || header->text() != round)
            m_table->setVerticalHeaderItem(row, new QTableWidgetItem(round));
        for (int column = 0; column < nColumns; ++column) {
            const ScoreChartData::Series& s = data.series[std::size_t(column)];
            // Seats play one after another, so a series can be shorter than the number of rounds.
            // With 5 rounds and 4 scores, row 4 (round 5) gets an empty cell whose spoken text
            // says that the round has not been played. Writing the empty cell also wipes a figure
            // left from an earlier game.
            if (row < int(s.scores.size())) {
                const QString score = DisplayNumbers::Of(s.scores[std::size_t(row)]);
                SetTableCell(m_table, row, column, Qt::AlignRight | Qt::AlignVCenter, score,
                             CGameChartDlg::tr("%1 after round %2: %3")
                                 .arg(StoredText::Isolated(s.name))
                                 .arg(row + 1)
                                 .arg(score));
            } else {
                SetTableCell(
                    m_table, row, column, Qt::AlignRight | Qt::AlignVCenter, {},
                    CGameChartDlg::tr("%1 has not played round %2").arg(StoredText::Isolated(s.name)).arg(row + 1));
            }
        }
    }
    // Last, because the fitted widths depend on the texts just filled in.
    m_tableColumns->Refit();
}

QString CGameChartDlg::StatusText() const
{
    const ScoreChartData& data = m_chart->Data();
    switch (m_record.GetOutcome()) {
    case CGameRecord::Outcome::NoGame:
        break;
    case CGameRecord::Outcome::InProgress: {
        // Once every seat has played the latest round, the next one is under way.
        const bool bRoundDone =
            std::all_of(data.series.begin(), data.series.end(),
                        [&](const ScoreChartData::Series& s) { return int(s.scores.size()) == data.nRounds; });
        // With 5 rounds on record and a seat that has only 4 scores, round 5 is still running.
        // Once every seat has 5, the text says round 6. Before the first score there are 0 rounds
        // and every series is empty, which counts as done and gives round 1.
        return CGameChartDlg::tr("Round %1: the game is in progress.").arg(data.nRounds + (bRoundDone ? 1 : 0));
    }
    case CGameRecord::Outcome::Finished: {
        // A finished game must come with a valid seat number in nWinner: at() throws for anything
        // else, -1 included.
        const ScoreChartData::Series& winner = data.series.at(std::size_t(data.nWinner));
        // The name and the points go in through a single arg() call, so a name that happens to
        // contain %3 is not taken for a placeholder.
        return CGameChartDlg::tr("Game over after round %1: %2 won with %3 points.")
            .arg(data.nRounds)
            .arg(StoredText::Isolated(winner.name),
                 DisplayNumbers::Of(winner.scores.empty() ? 0 : winner.scores.back()));
    }
    case CGameRecord::Outcome::Abandoned:
        return CGameChartDlg::tr("The game ended after round %1 without a winner.").arg(data.nRounds);
    }
    // Reached when there is no game; the other outcomes return from within the switch.
    return CGameChartDlg::tr("No game yet: start one with File, New Game.");
}
