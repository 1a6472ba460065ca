#pragma once

#include "GameRecord.h"

#include <QStringList>
#include <QTableWidget>

// Every turn of the game as it was played, newest first: the round, the
// player, each roll's dice with what was kept of them, and what the turn
// brought. The turn under way is the first row and grows roll by roll. Each
// cell reads out with its round and its player, for a screen reader.
class CTurnLogTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { RoundColumn, PlayerColumn, RollsColumn, ResultColumn, ColumnCount };

    explicit CTurnLogTable(QWidget* parent = nullptr);

    // Brings the rows up to the record: a new game starts the list afresh,
    // more of the same game adds rows at the top and rewrites only the turns
    // that can have changed.
    void Show(const CGameRecord& record);

    // The words of a turn's rolls, one line each, and what the turn brought
    // under the least that turn had to bank.
    static QString RollsText(const CGameRecord::Turn& turn, bool bInProgress);
    static QString ResultText(const CGameRecord::Turn& turn, bool bInProgress);

private:
    void Restart(int nGame);
    void FillRow(int row, const CGameRecord::Turn& turn, const QString& name, bool bInProgress);
    // The top nRows rows, measured in column, widen it where they need.
    void WidenToFit(int column, int nRows);
    static QStringList RollLines(const CGameRecord::Turn& turn, bool bInProgress);

    int m_nGameShown = -1;
    int m_nTurnsShown = 0;
};
