#include "PlayerList.h"

#include "Player.h"
#include "ColumnFit.h"
#include "PlayerRowDelegate.h"
#include "StoredText.h"
#include "SvgLibrary.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

// Image of a player's type: computer, people, a player at another computer, or the "no" sign.
QIcon TypeIcon(CSvgLibrary& library, const Player* p)
{
    if (p->Type() == SeatType::Computer)
        return library.Icon(QStringLiteral(":/res/seat-computer-16.svg"));
    if (p->Type() == SeatType::Human)
        return library.Icon(QStringLiteral(":/res/seat-people-16.svg"));
    if (p->Type() == SeatType::Network)
        return library.Icon(QStringLiteral(":/res/seat-network-16.svg"));
    return library.Icon(QStringLiteral(":/res/seat-none-16.svg"));
}

} // namespace

CPlayerList::CPlayerList(CSvgLibrary& library, int nBaseX, QWidget* parent)
    : QTreeWidget(parent), m_library(library), m_nNameWidth(105 * nBaseX / 6)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(2);
    setHeaderLabels({tr("Player"), tr("Score")});
    headerItem()->setTextAlignment(1, Qt::AlignCenter);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    // Qt measures header sections in a bold face, in case one is drawn
    // highlighted, which this list never does; loading that face alone costs a
    // millisecond of the game's start-up. Measured here in the header's own font.
    QStyleOptionHeader section;
    section.initFrom(header());
    for (int column = 0; column < columnCount(); ++column) {
        section.section = column;
        section.text = headerItem()->text(column);
        headerItem()->setSizeHint(
            column, header()->style()->sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), header()));
    }
    // The widths were set for a font whose base unit is 6 pixels.
    setColumnWidth(0, m_nNameWidth);
    setColumnWidth(1, 55 * nBaseX / 6);
    setIconSize(QSize(16, 16));
    setItemDelegate(new CPlayerRowDelegate(this));
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // The keyboard can move the selection too; the spoken rows follow what is shown.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CPlayerList::NameRows);
}

void CPlayerList::Show(const PlayersView& view)
{
    if (!IsLineUpShown(view))
        Rebuild(view);
    for (std::size_t row = 0; row < view.rows.size(); ++row)
        if (m_shown[row].nScore != view.rows[row]->m_nScore)
            SetRowScore(static_cast<int>(row), view.rows[row]->m_nScore);
    MarkRow(view.nMarkedRow);
}

// The seats' names and types may have changed under the same players.
bool CPlayerList::IsLineUpShown(const PlayersView& view) const
{
    if (view.rows.size() != m_shown.size())
        return false;
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        if (m_shown[row].strName != view.rows[row]->GetName() || m_shown[row].type != view.rows[row]->Type())
            return false;
    return true;
}

void CPlayerList::Rebuild(const PlayersView& view)
{
    const QSignalBlocker blocker(this);
    clear();
    m_shown.clear();
    for (const Player* p : view.rows) {
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, StoredText::ToIsolatedDisplay(p->GetName()));
        item->setIcon(0, TypeIcon(m_library, p));
        item->setText(1, QString::number(p->m_nScore));
        item->setTextAlignment(1, Qt::AlignCenter);
        m_shown.push_back({p->GetName(), p->Type(), p->m_nScore});
    }
    clearSelection();
    NameRows();
    FitColumns();
}

void CPlayerList::SetRowScore(int row, int nScore)
{
    m_shown[static_cast<std::size_t>(row)].nScore = nScore;
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setText(1, QString::number(nScore));
        NameRows();
    }
}

// The keyboard may have moved the selection: the mark is put back wherever it went.
void CPlayerList::MarkRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (item ? (selected.size() == 1 && selected.front() == item) : selected.isEmpty())
        return;
    clearSelection();
    if (item) {
        item->setSelected(true);
        scrollToItem(item);
    }
}

QString CPlayerList::RowName(const QString& name, const QString& score, bool bCurrent)
{
    const QString spoken = tr("%1, %2 points").arg(name, score);
    return bCurrent ? tr("%1, current player").arg(spoken) : spoken;
}

void CPlayerList::FitColumns()
{
    // Room in the Score column for its heading and a score of five digits.
    const int nMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int nScore =
        std::max(header()->sectionSizeHint(1), fontMetrics().horizontalAdvance(QStringLiteral("00000")) + nMargins);
    const int nName = ColumnFit::ContentWidth(this, header(), 0);
    const std::vector<int> widths =
        ColumnFit::Widths({{std::max(nName, m_nNameWidth), nName, m_nNameWidth, true}, {nScore, nScore, nScore, false}},
                          viewport()->width());
    // Score fills what is left; set, its width is also the least it is given.
    for (int column : {0, 1})
        if (columnWidth(column) != widths[std::size_t(column)])
            setColumnWidth(column, widths[std::size_t(column)]);
    ColumnFit::ShowCutCells(this, header(), 0);
}

void CPlayerList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    FitColumns();
}

void CPlayerList::NameRows()
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const QString spoken = RowName(item->text(0), item->text(1), item->isSelected());
        if (item->data(0, Qt::AccessibleTextRole).toString() != spoken)
            item->setData(0, Qt::AccessibleTextRole, spoken);
    }
}

void CPlayerList::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

// The frame goes round the whole of the rows' area: each change of focus or
// scroll position redraws all of it, so that no piece is left behind or moved.
void CPlayerList::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void CPlayerList::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void CPlayerList::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    if (hasFocus())
        viewport()->update();
}
