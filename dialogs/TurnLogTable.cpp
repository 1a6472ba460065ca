/*
 * Keeps a table of a game's turns in step with its record, newest at the top, rewriting just the
 * rows that can have changed. Show compares the record with two remembered numbers, the game and
 * the count of turns on display, empties the table where they no longer fit, then inserts rows and
 * has them filled. The texts come from static functions given a turn and whether it is under way,
 * so the cell and its spoken form use the same words.
 */
#include "TurnLogTable.h"

#include "TableCell.h"

#include <QHeaderView>
#include <QLocale>

#include <algorithm>

namespace {

// Rolls run to several lines; every cell starts at the top.
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignTop;

// Takes the values by copy, so sorting leaves the record's own roll untouched: 5 1 1 sorted gives
// "1 1 5". No dice give an empty string.
QString Faces(std::vector<int> values, bool bSorted = false)
{
    // What was kept reads best in order; the roll itself as it lay in the tray.
    if (bSorted)
        std::sort(values.begin(), values.end());
    QStringList faces;
    for (int value : values)
        faces << QString::number(value);
    return faces.join(QLatin1Char(' '));
}

} // namespace

CTurnLogTable::CTurnLogTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    setHorizontalHeaderLabels({CTurnLogTable::tr("Round"), CTurnLogTable::tr("Player"), CTurnLogTable::tr("Rolls"),
                               CTurnLogTable::tr("Result")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the list; the arrows move between its turns.
    setTabKeyNavigation(false);
    setWordWrap(true);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(RollsColumn, QHeaderView::Stretch);
}

void CTurnLogTable::Show(const CGameRecord& record)
{
    const std::vector<CGameRecord::Turn>& turns = record.Turns();
    const CGameRecord::Turn* pPlaying = record.TurnInProgress();
    // The turn under way counts as one more, with an index equal to turns.size(): after 3 finished
    // turns it is index 3 of 4.
    const int nTurns = int(turns.size()) + (pPlaying != nullptr ? 1 : 0);
    // A turn cut short by the game's end leaves the list: start it again.
    if (record.GameNumber() != m_nGameShown || nTurns < m_nTurnsShown)
        Restart(record.GameNumber());
    // The last turn shown may have been under way; it and every later one are written.
    const int nFirstToFill = std::max(0, m_nTurnsShown - 1);
    // Each insert at row 0 pushes the older rows down with their items, so turn i ends up in row
    // nTurns - 1 - i.
    for (int i = m_nTurnsShown; i < nTurns; ++i)
        insertRow(0);
    m_nTurnsShown = nTurns;
    for (int i = nFirstToFill; i < nTurns; ++i) {
        const bool bInProgress = i == int(turns.size());
        const CGameRecord::Turn& turn = bInProgress ? *pPlaying : turns[std::size_t(i)];
        // A negative row becomes a huge index here, fails the bound check and gives an empty name.
        const std::size_t seat = std::size_t(turn.row);
        const QString name =
            seat < record.LineUp().size() ? QString::fromStdString(record.LineUp()[seat].strName) : QString();
        FillRow(nTurns - 1 - i, turn, name, bInProgress);
    }
    // Measured once a turn, when one ends, rather than at every roll, and only the
    // rows written now once the log is under way: a long game stays cheap.
    if (nFirstToFill >= int(turns.size()))
        return;
    // The Rolls column is left out because it stretches over the remaining width. While the fill
    // starts at turn 0 the columns are fitted outright and may shrink; later they can only grow,
    // so rows not measured again still fit.
    for (int column : {RoundColumn, PlayerColumn, ResultColumn}) {
        if (nFirstToFill == 0)
            resizeColumnToContents(column);
        else
            WidenToFit(column, nTurns - nFirstToFill);
    }
}

void CTurnLogTable::WidenToFit(int column, int nRows)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = columnWidth(column);
    for (int row = 0; row < nRows; ++row) {
        const QModelIndex index = model()->index(row, column);
        width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0));
    }
    if (width != columnWidth(column))
        setColumnWidth(column, width);
}

void CTurnLogTable::Restart(int nGame)
{
    // Rows and count go back to zero together: Show inserts rows from m_nTurnsShown on, so a count
    // left above zero would stand for rows that are gone.
    setRowCount(0);
    m_nGameShown = nGame;
    m_nTurnsShown = 0;
}

void CTurnLogTable::FillRow(int row, const CGameRecord::Turn& turn, const QString& name, bool bInProgress)
{
    const QString round = QString::number(turn.nRound);
    const QString rolls = RollsText(turn, bInProgress);
    const QString result = ResultText(turn, bInProgress);
    const QString whose = CTurnLogTable::tr("Round %1, %2").arg(round, name);
    SetTableCell(this, row, RoundColumn, kCellAlignment, round, whose);
    SetTableCell(this, row, PlayerColumn, kCellAlignment, name, whose);
    SetTableCell(this, row, RollsColumn, kCellAlignment, rolls,
                 CTurnLogTable::tr("%1: %2").arg(whose, RollLines(turn, bInProgress).join(QStringLiteral("; "))));
    SetTableCell(this, row, ResultColumn, kCellAlignment, result, CTurnLogTable::tr("%1: %2").arg(whose, result));
    resizeRowToContents(row);
}

QStringList CTurnLogTable::RollLines(const CGameRecord::Turn& turn, bool bInProgress)
{
    const QLocale locale;
    QStringList lines;
    for (std::size_t i = 0; i < turn.rolls.size(); ++i) {
        const CGameRecord::Roll& roll = turn.rolls[i];
        const QString dice = Faces(roll.dice);
        const bool bLast = i + 1 == turn.rolls.size();
        // An empty keep reads as a bust only on the last roll of a finished turn marked as one;
        // otherwise the dice stand alone.
        if (!roll.kept.empty())
            lines << CTurnLogTable::tr("%1, kept %2 for %3")
                         .arg(dice, Faces(roll.kept, true), locale.toString(roll.nKeptPoints));
        else if (bLast && turn.bBust && !bInProgress)
            lines << CTurnLogTable::tr("%1, nothing scores").arg(dice);
        else
            lines << dice;
    }
    return lines;
}

QString CTurnLogTable::RollsText(const CGameRecord::Turn& turn, bool bInProgress)
{
    return RollLines(turn, bInProgress).join(QLatin1Char('\n'));
}

QString CTurnLogTable::ResultText(const CGameRecord::Turn& turn, bool bInProgress)
{
    const QLocale locale;
    // The order of the tests matters: a turn under way has no outcome yet, and a bust with
    // negative points must be caught before the plain bust. With nWorth 50 and nPoints -500 the
    // text is "Bust, 50 lost; the third in a row: 500 off the score".
    if (bInProgress)
        return CTurnLogTable::tr("Rolling");
    if (turn.bBust && turn.nPoints < 0) {
        const QString penalty = locale.toString(-turn.nPoints);
        return turn.nWorth > 0 ? CTurnLogTable::tr("Bust, %1 lost; the third in a row: %2 off the score")
                                     .arg(locale.toString(turn.nWorth), penalty)
                               : CTurnLogTable::tr("Bust; the third in a row: %1 off the score").arg(penalty);
    }
    if (turn.bBust)
        return turn.nWorth > 0 ? CTurnLogTable::tr("Bust, %1 lost").arg(locale.toString(turn.nWorth))
                               : CTurnLogTable::tr("Bust");
    if (turn.nPoints > 0)
        return CTurnLogTable::tr("Banked %1").arg(locale.toString(turn.nPoints));
    return CTurnLogTable::tr("%1, below %2: nothing banked")
        .arg(locale.toString(turn.nWorth), locale.toString(turn.nLeast));
}
