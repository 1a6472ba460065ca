#include "StatisticsDlg.h"

#include "AccessibleTexts.h"
#include "ContextHelp.h"
#include "DialogItems.h"
#include "DialogServices.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "HelpTables.h"
#include "MessageBoxes.h"
#include "StatisticsStore.h"
#include "StoredText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

using Kind = DialogKind;

// clang-format off
constexpr DialogRow kRows[] = {
    // id                                     kind              text                 x    y    cx   cy
    {CStatisticsDlg::IDC_STATISTICS_LIST,     Kind::ListView,   "",                  5,   5,   460, 150},
    {DialogRow::kNoId,                        Kind::Label,      "&Sort by:",         5,   162, 32,  8},
    {CStatisticsDlg::IDC_SORT_BY,             Kind::Field,      "",                  38,  160, 100, 60},
    {CStatisticsDlg::IDC_CLEAR_STATISTICS,    Kind::PushButton, "&Clear Statistics", 332, 160, 78,  14},
    {CStatisticsDlg::IDC_EXIT,                Kind::PushButton, "E&xit",             415, 160, 50,  14},
};
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {CStatisticsDlg::IDC_STATISTICS_LIST,  "Statistics",
     "One row a player: games played, finished and won, points a turn, best turn, highest and average final "
     "score, and busts as a share of rolls."},
    {CStatisticsDlg::IDC_SORT_BY,          "Sort by",   "The column the players are sorted by."},
    {CStatisticsDlg::IDC_CLEAR_STATISTICS, "",          "Forgets the statistics of every player, after asking."},
    {CStatisticsDlg::IDC_EXIT,             "",          "Closes the dialog."},
};
// clang-format on

constexpr DialogTable kTable{CStatisticsDlg::IDD, 470, 180, kRows};

enum class Order { Text, Number };

struct Column
{
    const char* header;
    const char* sortName; // as the Sort by box lists it
    Qt::Alignment alignment;
    int width; // pixels at a dialog base unit of 6 pixels
    Order order;
};

constexpr Column kColumns[] = {
    {"Player", "Player", Qt::AlignLeft, 88, Order::Text},
    {"Plays as", "Plays as", Qt::AlignLeft, 112, Order::Text},
    {"Games", "Games played", Qt::AlignRight, 46, Order::Number},
    {"Finished", "Games finished", Qt::AlignRight, 54, Order::Number},
    {"Won", "Games won", Qt::AlignRight, 40, Order::Number},
    {"Won %", "Share of games won", Qt::AlignRight, 58, Order::Number},
    {"Per turn", "Points per turn", Qt::AlignRight, 54, Order::Number},
    {"Best turn", "Best turn", Qt::AlignRight, 60, Order::Number},
    {"Highest", "Highest final score", Qt::AlignRight, 54, Order::Number},
    {"Average", "Average final score", Qt::AlignRight, 56, Order::Number},
    {"Busts %", "Busts as a share of rolls", Qt::AlignRight, 56, Order::Number},
};
constexpr int kColumnCount = int(std::size(kColumns));
constexpr double kDesignBaseX = 6.0;

// Sorts number columns by their values, not their text.
class StatisticsRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int nColumn = treeWidget() ? std::max(0, treeWidget()->sortColumn()) : 0;
        if (kColumns[nColumn].order == Order::Number)
            return data(nColumn, Qt::UserRole).toDouble() < other.data(nColumn, Qt::UserRole).toDouble();
        return text(nColumn).toCaseFolded().localeAwareCompare(other.text(nColumn).toCaseFolded()) < 0;
    }
};

QString SkillWord(const std::string& skill)
{
    const QString word = StoredText::ToDisplay(skill).toLower();
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

QString PlaysAs(const PlayerTotals& player)
{
    if (!player.bComputer)
        return QStringLiteral("Person");
    const QString skill = SkillWord(player.strSkill);
    return skill.isEmpty() ? QStringLiteral("Computer") : QStringLiteral("Computer, %1").arg(skill);
}

void SetFigure(QTreeWidgetItem* row, int nColumn, double value, const QString& text)
{
    row->setText(nColumn, text);
    row->setData(nColumn, Qt::UserRole, value);
}

QString Percent(double share, std::int64_t nWhole)
{
    return nWhole > 0 ? QLocale().toString(share * 100.0, 'f', 1) + QStringLiteral(" %") : QStringLiteral("\u2013");
}

QString Whole(double value, std::int64_t nWhole)
{
    return nWhole > 0 ? QLocale().toString(std::llround(value)) : QStringLiteral("\u2013");
}

void FillRow(QTreeWidgetItem* row, const PlayerTotals& p)
{
    row->setText(0, StoredText::ToIsolatedDisplay(p.strName));
    row->setText(1, PlaysAs(p));
    const QLocale locale;
    SetFigure(row, 2, double(p.nGames), locale.toString(qlonglong(p.nGames)));
    SetFigure(row, 3, double(p.nFinished), locale.toString(qlonglong(p.nFinished)));
    SetFigure(row, 4, double(p.nWon), locale.toString(qlonglong(p.nWon)));
    SetFigure(row, 5, p.WinShare(), Percent(p.WinShare(), p.nFinished));
    SetFigure(row, 6, p.PointsPerTurn(), Whole(p.PointsPerTurn(), p.nTurns));
    SetFigure(row, 7, double(p.nBestTurn), locale.toString(qlonglong(p.nBestTurn)));
    SetFigure(row, 8, double(p.nHighestFinal), Whole(double(p.nHighestFinal), p.nFinished));
    SetFigure(row, 9, p.AverageFinal(), Whole(p.AverageFinal(), p.nFinished));
    SetFigure(row, 10, p.BustShare(), Percent(p.BustShare(), p.nRolls));
    for (int i = 0; i < kColumnCount; ++i)
        row->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
}

} // namespace

CStatisticsDlg::CStatisticsDlg(const DialogServices& services, CStatisticsStore& store, QWidget* pParent)
    : QDialog(pParent), m_boxes(services.boxes), m_store(store)
{
    setWindowTitle(QStringLiteral("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) -> QWidget* {
        if (row.kind == Kind::Label)
            return new QLabel(QString::fromUtf8(row.text), this);
        if (row.kind == Kind::Field)
            return new QComboBox(this);
        return nullptr;
    });
    m_listStatistics = qobject_cast<QTreeWidget*>(DialogItems::Find(this, IDC_STATISTICS_LIST));
    m_comboSortBy = qobject_cast<QComboBox*>(DialogItems::Find(this, IDC_SORT_BY));
    m_comboSortBy->resize(m_comboSortBy->width(), m_comboSortBy->sizeHint().height());
    findChild<QLabel*>()->setBuddy(m_comboSortBy);
    AccessibleTexts::Apply(this, kAccessibleTexts);

    auto* exitButton = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_EXIT));
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_CLEAR_STATISTICS)), &QPushButton::clicked, this,
            &CStatisticsDlg::OnClearStatistics);
    services.help.Attach(this, ContextMenuTable(kTable));

    SetUpColumns();
    FillList();
}

void CStatisticsDlg::SetUpColumns()
{
    const double scale = DialogUnits(font()).BaseX() / kDesignBaseX;
    m_listStatistics->setColumnCount(kColumnCount);
    auto* header = m_listStatistics->headerItem();
    for (int i = 0; i < kColumnCount; ++i) {
        header->setText(i, QString::fromUtf8(kColumns[i].header));
        header->setToolTip(i, QString::fromUtf8(kColumns[i].sortName));
        header->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
        m_listStatistics->setColumnWidth(i, int(std::lround(kColumns[i].width * scale)));
        m_comboSortBy->addItem(QString::fromUtf8(kColumns[i].sortName));
    }
    m_listStatistics->header()->setSectionsMovable(false);
    m_listStatistics->header()->setStretchLastSection(false);
    m_listStatistics->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_listStatistics->setSortingEnabled(true);

    // Keep the selection visible while the focus is on a button.
    QPalette palette = m_listStatistics->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_listStatistics->setPalette(palette);

    connect(m_comboSortBy, &QComboBox::activated, this, &CStatisticsDlg::SortBy);
    connect(m_listStatistics->header(), &QHeaderView::sortIndicatorChanged, this,
            [this](int nColumn) { m_comboSortBy->setCurrentIndex(nColumn); });
}

// Names from A, figures from the largest: what a player looks for first.
void CStatisticsDlg::SortBy(int nColumn)
{
    if (nColumn < 0 || nColumn >= kColumnCount)
        return;
    m_listStatistics->sortItems(nColumn,
                                kColumns[nColumn].order == Order::Text ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CStatisticsDlg::FillList()
{
    const PlayerStatistics& statistics = m_store.Statistics(this);
    m_listStatistics->setSortingEnabled(false);
    m_listStatistics->clear();
    for (const PlayerTotals& player : statistics.Players())
        FillRow(new StatisticsRow(m_listStatistics), player);
    m_listStatistics->setSortingEnabled(true);
    if (m_listStatistics->topLevelItemCount() > 0)
        m_listStatistics->setCurrentItem(m_listStatistics->topLevelItem(0));
}

void CStatisticsDlg::OnClearStatistics()
{
    if (!m_boxes.AskYesNo(this, QStringLiteral("Clear the statistics of every player? This cannot be undone.")))
        return;
    m_store.Clear(this);
    FillList();
}
