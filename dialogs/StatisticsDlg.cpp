/*
 * Fills a sortable tree with one row of totals a player, taken from the store of the rule book on
 * show. Control runs one way: OfferBooks sets the choice of books, ShowBook notes the index, and
 * FillList rebuilds the rows from the store for that index and then has FitColumns share out the
 * width. The constructor walks this whole path once, so the columns must be set up before a book
 * is offered. A column's position in kColumns is the index shared by the tree, the Sort by box and
 * FillRow.
 */
#include "StatisticsDlg.h"

#include "AccessibleTexts.h"
#include "ColumnFit.h"
#include "ContextHelp.h"
#include "DialogItems.h"
#include "DialogServices.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "DisplayNumbers.h"
#include "HelpTables.h"
#include "MessageBoxes.h"
#include "Player.h"
#include "ScreenFit.h"
#include "StatisticsStore.h"
#include "StoredText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Kind = DialogKind;

// clang-format off
constexpr DialogRow kRows[] = {
    // id, kind, text, x, y, cx, cy
    {CStatisticsDlg::IDC_STATISTICS_LIST, Kind::ListView, "", 5, 5, 460, 150},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CStatisticsDlg", "&Sort by:"), 5, 162, 32, 8},
    {CStatisticsDlg::IDC_SORT_BY, Kind::Field, "", 38, 160, 100, 60},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CStatisticsDlg", "Rule &book:"), 150, 162, 38, 8},
    {CStatisticsDlg::IDC_RULE_BOOK, Kind::Field, "", 190, 160, 100, 60},
    {CStatisticsDlg::IDC_CLEAR_STATISTICS, Kind::PushButton,
     QT_TRANSLATE_NOOP("CStatisticsDlg", "&Clear Statistics"), 332, 160, 78, 14},
    {CStatisticsDlg::IDC_EXIT, Kind::PushButton, QT_TRANSLATE_NOOP("CStatisticsDlg", "E&xit"), 415, 160, 50, 14},
};
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {CStatisticsDlg::IDC_STATISTICS_LIST, QT_TRANSLATE_NOOP("CStatisticsDlg", "Statistics"),
     QT_TRANSLATE_NOOP("CStatisticsDlg", "One row a player: games played, finished and won, points a turn, best "
                                         "turn, highest and average final score, and busts as a share of rolls.")},
    {CStatisticsDlg::IDC_SORT_BY, QT_TRANSLATE_NOOP("CStatisticsDlg", "Sort by"),
     QT_TRANSLATE_NOOP("CStatisticsDlg", "The column the players are sorted by.")},
    {CStatisticsDlg::IDC_RULE_BOOK, QT_TRANSLATE_NOOP("CStatisticsDlg", "Rule book"),
     QT_TRANSLATE_NOOP("CStatisticsDlg", "The rule book whose games the statistics count.")},
    {CStatisticsDlg::IDC_CLEAR_STATISTICS, "",
     QT_TRANSLATE_NOOP("CStatisticsDlg", "Forgets the statistics of every player, after asking.")},
    {CStatisticsDlg::IDC_EXIT, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Closes the dialog.")},
};
// clang-format on

constexpr DialogTable kTable{CStatisticsDlg::IDD, 470, 180, kRows};

// One flag settles three things for a column: how its cells compare, which direction it first
// sorts in, and whether its text may be cut when room is short.
enum class Order { Text, Number };

struct Column
{
    const char* header;
    // Also the heading's tooltip, where the short header may need explaining.
    const char* sortName; // as the Sort by box lists it
    Qt::Alignment alignment;
    int width; // pixels at a dialog base unit of 6 pixels
    Order order;
};

// FillRow writes its cells by literal column number, so moving, adding or removing an entry here
// means renumbering there as well.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Player"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Player"), Qt::AlignLeft, 88,
     Order::Text},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Plays as"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Plays as"), Qt::AlignLeft,
     112, Order::Text},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Games"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Games played"), Qt::AlignRight,
     46, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Finished"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Games finished"),
     Qt::AlignRight, 54, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Won"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Games won"), Qt::AlignRight, 40,
     Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Won %"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Share of games won"),
     Qt::AlignRight, 58, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Per turn"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Points per turn"),
     Qt::AlignRight, 54, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Best turn"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Best turn"), Qt::AlignRight,
     60, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Highest"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Highest final score"),
     Qt::AlignRight, 54, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Average"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Average final score"),
     Qt::AlignRight, 56, Order::Number},
    {QT_TRANSLATE_NOOP("CStatisticsDlg", "Busts %"), QT_TRANSLATE_NOOP("CStatisticsDlg", "Busts as a share of rolls"),
     Qt::AlignRight, 56, Order::Number},
};
constexpr int kColumnCount = int(std::size(kColumns));
constexpr double kDesignBaseX = 6.0;

// Sorts number columns by their values, not their text.
class StatisticsRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Figures compare by the number SetFigure stored under Qt::UserRole, since as text "1000"
    // would sort before "90". Text ignores case and follows the locale's order.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // A row outside a tree, or a negative sort column, falls back to column 0, which keeps the
        // index inside kColumns.
        const int nColumn = treeWidget() ? std::max(0, treeWidget()->sortColumn()) : 0;
        if (kColumns[nColumn].order == Order::Number)
            return data(nColumn, Qt::UserRole).toDouble() < other.data(nColumn, Qt::UserRole).toDouble();
        return text(nColumn).toCaseFolded().localeAwareCompare(other.text(nColumn).toCaseFolded()) < 0;
    }
};

// The match with the stored words is exact, case included. Any other word is lowered and given a
// capital, so "BOLD" is shown as "Bold".
QString SkillWord(const std::string& skill)
{
    // The skills the game offers in the player's language; any other word as it is written.
    static constexpr std::pair<const char*, const char*> kSkills[] = {
        {PlayerWords::kDaring, QT_TRANSLATE_NOOP("CStatisticsDlg", "Daring")},
        {PlayerWords::kNormal, QT_TRANSLATE_NOOP("CStatisticsDlg", "Normal")},
        {PlayerWords::kCautious, QT_TRANSLATE_NOOP("CStatisticsDlg", "Cautious")},
        {PlayerWords::kExpert, QT_TRANSLATE_NOOP("CStatisticsDlg", "Expert")},
    };
    for (const auto& [stored, shown] : kSkills)
        if (skill == stored)
            return CStatisticsDlg::tr(shown);
    const QString word = StoredText::ToDisplay(skill).toLower();
    // An empty word is returned as it is, because front() needs at least one character.
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

// The skill counts just for a computer player, giving "Computer, Daring" or plain "Computer" when
// there is no skill word; a person's stored skill is ignored.
QString PlaysAs(const PlayerTotals& player)
{
    if (!player.bComputer)
        return CStatisticsDlg::tr("Person");
    const QString skill = SkillWord(player.strSkill);
    return skill.isEmpty() ? CStatisticsDlg::tr("Computer") : CStatisticsDlg::tr("Computer, %1").arg(skill);
}

// Keeps the shown text and the value to sort by together. The value is unrounded, so averages of
// 311.6 and 312.4 both read 312 yet still sort in their true order.
void SetFigure(QTreeWidgetItem* row, int nColumn, double value, const QString& text)
{
    row->setText(nColumn, text);
    row->setData(nColumn, Qt::UserRole, value);
}

// The share is a fraction, so 0.25 is passed on as 25.0 with one decimal. nWhole is the count the
// share is taken of; when it is zero a dash is shown instead of a misleading 0%.
QString Percent(double share, std::int64_t nWhole)
{
    return nWhole > 0 ? DisplayNumbers::Percent(share * 100.0, 1) : QStringLiteral("\u2013");
}

// Rounds to the nearest whole number, halves away from zero: 312.5 becomes 313. As in Percent, a
// zero count gives a dash.
QString Whole(double value, std::int64_t nWhole)
{
    return nWhole > 0 ? DisplayNumbers::Of(std::llround(value)) : QStringLiteral("\u2013");
}

// Each derived figure is guarded by its own count: finished games for columns 5, 8 and 9, turns
// for 6, rolls for 10. A player with 3 games and none finished thus shows 3 and 0, but dashes for
// Won %, Highest and Average.
void FillRow(QTreeWidgetItem* row, const PlayerTotals& p)
{
    row->setText(0, StoredText::ToIsolatedDisplay(p.strName));
    row->setText(1, PlaysAs(p));
    SetFigure(row, 2, double(p.nGames), DisplayNumbers::Of(p.nGames));
    SetFigure(row, 3, double(p.nFinished), DisplayNumbers::Of(p.nFinished));
    SetFigure(row, 4, double(p.nWon), DisplayNumbers::Of(p.nWon));
    SetFigure(row, 5, p.WinShare(), Percent(p.WinShare(), p.nFinished));
    SetFigure(row, 6, p.PointsPerTurn(), Whole(p.PointsPerTurn(), p.nTurns));
    SetFigure(row, 7, double(p.nBestTurn), DisplayNumbers::Of(p.nBestTurn));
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
    setWindowTitle(CStatisticsDlg::tr("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The font must be settled before DialogUnits measures it, since the dialog's size and its
    // controls' places are worked out from those units.
    ScreenFit::FitFont(this, kTable.cx, kTable.cy);
    const DialogUnits units(font());
    setFixedSize(units.Size(kTable.cx, kTable.cy));
    // Labels and combo boxes are made here; a null return leaves the list and the buttons to
    // BuildControls.
    BuildControls(this, units, 0, kTable, [this](const DialogRow& row, QRect&) -> QWidget* {
        if (row.kind == Kind::Label)
            return new QLabel(DialogText(this, row.text), this);
        if (row.kind == Kind::Field)
            return new QComboBox(this);
        return nullptr;
    });
    m_listStatistics = qobject_cast<QTreeWidget*>(DialogItems::Find(this, IDC_STATISTICS_LIST));
    m_comboSortBy = qobject_cast<QComboBox*>(DialogItems::Find(this, IDC_SORT_BY));
    // The row's height of 60 units is replaced by the closed box's natural height; the width from
    // the table stays.
    m_comboSortBy->resize(m_comboSortBy->width(), m_comboSortBy->sizeHint().height());
    m_comboBook = qobject_cast<QComboBox*>(DialogItems::Find(this, IDC_RULE_BOOK));
    m_comboBook->resize(m_comboBook->width(), m_comboBook->sizeHint().height());
    // Children come back in the order they were created, which is that of kRows: Sort by first,
    // Rule book second. A label added before them would shift these indexes. OfferBooks later
    // finds the book's label through its buddy.
    const QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    labels[0]->setBuddy(m_comboSortBy);
    labels[1]->setBuddy(m_comboBook);
    AccessibleTexts::Apply(this, kAccessibleTexts);

    auto* exitButton = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_EXIT));
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_CLEAR_STATISTICS)), &QPushButton::clicked, this,
            &CStatisticsDlg::OnClearStatistics);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so ShowBook
    // can set the box without calling itself again.
    connect(m_comboBook, &QComboBox::activated, this, &CStatisticsDlg::ShowBook);
    services.help.Attach(this, ContextMenuTable(kTable));

    SetUpColumns();
    OfferBooks({m_books, 0});
}

// Replaces the choice of books and shows the one in play. Until ShowBook has run, m_nShown still
// holds the old index, which may lie beyond a shorter new list, so BookShown must not be called in
// between.
void CStatisticsDlg::OfferBooks(const RecordBookList& books)
{
    // An empty list is replaced by the book of a default RuleSet, so m_books has at least one
    // entry for front() and BookShown().
    m_books = books.books.empty() ? std::vector<RecordBook>{RecordBooks::Of(RuleSet{})} : books.books;
    m_comboBook->clear();
    for (const RecordBook& book : m_books)
        m_comboBook->addItem(book.strLabel);
    // A single book without a mark hides the box and its label; a single marked book shows them
    // with the box disabled, as a notice; two or more can be chosen from.
    const bool bOffered = m_books.size() > 1 || !m_books.front().strMark.empty();
    m_comboBook->setVisible(bOffered);
    m_comboBook->setEnabled(m_books.size() > 1);
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == m_comboBook)
            label->setVisible(bOffered);
    // An index out of range is drawn in: with three books, 5 becomes 2 and -1 becomes 0.
    ShowBook(std::clamp(books.nInPlay, 0, int(m_books.size()) - 1));
}

void CStatisticsDlg::ShowBook(int nBook)
{
    // BookShown indexes m_books without a check, so a bad index must not reach m_nShown.
    if (nBook < 0 || nBook >= int(m_books.size()))
        return;
    // Set before FillList, which finds its store through this index.
    m_nShown = nBook;
    m_comboBook->setCurrentIndex(nBook);
    FillList();
}

// Looked up afresh at each call, so that filling and clearing both act on the book now on show.
CStatisticsStore& CStatisticsDlg::StoreShown()
{
    return m_store.OfBook({BookShown().strBook, BookShown().strRules});
}

void CStatisticsDlg::SetUpColumns()
{
    // Widths grow with the font: at a base unit of 7.5 the scale is 1.25, and a column of 88
    // pixels becomes 110.
    const double scale = DialogUnits(font()).BaseX() / kDesignBaseX;
    m_listStatistics->setColumnCount(kColumnCount);
    auto* header = m_listStatistics->headerItem();
    for (int i = 0; i < kColumnCount; ++i) {
        header->setText(i, tr(kColumns[i].header));
        header->setToolTip(i, tr(kColumns[i].sortName));
        header->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
        // A heading's first click sorts as the Sort by box does.
        header->setData(i, Qt::InitialSortOrderRole,
                        kColumns[i].order == Order::Text ? Qt::AscendingOrder : Qt::DescendingOrder);
        m_listStatistics->setColumnWidth(i, int(std::lround(kColumns[i].width * scale)));
        m_comboSortBy->addItem(tr(kColumns[i].sortName));
    }
    m_listStatistics->header()->setSectionsMovable(false);
    // A stretched last section would override the width FitColumns gives it.
    m_listStatistics->header()->setStretchLastSection(false);
    // Turning sorting on sorts at once by the indicator as it stands, so it is set first, to match
    // the box's first entry.
    m_listStatistics->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_listStatistics->setSortingEnabled(true);

    // Keep the selection visible while the focus is on a button.
    QPalette palette = m_listStatistics->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_listStatistics->setPalette(palette);

    connect(m_comboSortBy, &QComboBox::activated, this, &CStatisticsDlg::SortBy);
    // Header clicks and SortBy both end here, keeping the box in step. The box shows the column
    // but not the direction, and setting it does not set off SortBy.
    connect(m_listStatistics->header(), &QHeaderView::sortIndicatorChanged, this,
            [this](int nColumn) { m_comboSortBy->setCurrentIndex(nColumn); });
}

// Names from A, figures from the largest: what a player looks for first.
void CStatisticsDlg::SortBy(int nColumn)
{
    // Choosing an entry, even the current one, restores the column's own direction after a heading
    // click has reversed it.
    if (nColumn < 0 || nColumn >= kColumnCount)
        return;
    m_listStatistics->sortItems(nColumn,
                                kColumns[nColumn].order == Order::Text ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CStatisticsDlg::FillList()
{
    const PlayerStatistics& statistics = StoreShown().Statistics(this);
    // With sorting on, a row could move while its cells are still being filled. Turning it back on
    // below sorts once, by the column and direction already in use.
    m_listStatistics->setSortingEnabled(false);
    m_listStatistics->clear();
    for (const PlayerTotals& player : statistics.Players())
        FillRow(new StatisticsRow(m_listStatistics), player);
    m_listStatistics->setSortingEnabled(true);
    // Done after sorting, so the selected row is the one at the top of the list as seen.
    if (m_listStatistics->topLevelItemCount() > 0)
        m_listStatistics->setCurrentItem(m_listStatistics->topLevelItem(0));
    FitColumns();
}

void CStatisticsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns(); // the list's room is known once it is shown
}

// Names and skills may be cut, at their end; figures never are.
void CStatisticsDlg::FitColumns()
{
    const double scale = DialogUnits(font()).BaseX() / kDesignBaseX;
    QHeaderView* header = m_listStatistics->header();
    const int nGap = m_listStatistics->fontMetrics().averageCharWidth();
    std::vector<ColumnFit::Column> columns;
    for (int i = 0; i < kColumnCount; ++i) {
        const int nWhole = ColumnFit::ContentWidth(m_listStatistics, header, i);
        const int nLaidOut = int(std::lround(kColumns[i].width * scale));
        // A letter's room between neighbouring figures, while there is room.
        columns.push_back(
            {std::max(nWhole + nGap, nLaidOut), nWhole, std::min(nWhole, nLaidOut), kColumns[i].order == Order::Text});
    }
    // The viewport's width leaves out the frame and any vertical scroll bar, so the columns are
    // fitted to the room rows really have.
    const std::vector<int> widths = ColumnFit::Widths(columns, m_listStatistics->viewport()->width());
    for (int i = 0; i < kColumnCount; ++i) {
        if (m_listStatistics->columnWidth(i) != widths[std::size_t(i)])
            m_listStatistics->setColumnWidth(i, widths[std::size_t(i)]);
        if (kColumns[i].order == Order::Text)
            ColumnFit::ShowCutCells(m_listStatistics, header, i);
    }
}

void CStatisticsDlg::OnClearStatistics()
{
    // The wording depends on the book, as just the shown book's statistics are cleared. No is the
    // default answer because this can't be undone.
    const QString question = RecordBooks::ClearQuestion(
        BookShown(), tr("Clear the statistics of every player? This cannot be undone."),
        tr("Clear the statistics of every player under the %1 rules? This cannot be undone."));
    if (!m_boxes.AskYesNo(this, question, DefaultAnswer::No))
        return;
    StoreShown().Clear(this);
    // Reads the store again, so the list shows what it holds after clearing.
    FillList();
}
