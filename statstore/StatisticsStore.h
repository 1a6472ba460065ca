#pragma once

#include "PlayerStatistics.h"
#include "StatisticsFormat.h"
#include "StatisticsFile.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class IMessageBoxes;
class QWidget;

// The players' statistics as the game keeps them: read whole from their file the
// first time they are needed, counted on at the end of each game and written back
// at once. Each write reads the file again under its lock and adds this run's games
// to what it holds, so another copy of the game sharing the file loses nothing. A
// file that cannot be used is kept aside, the player is told once, and a fresh
// record begins; one that cannot even be moved is left alone and not written.
// A game under other rules than the store's is counted in the store of its own
// rules beside it, whose file's name is marked with their book
// ("statistics-Farkle.txt"), so that no table counts games of two rule books.
class CStatisticsStore
{
    Q_DECLARE_TR_FUNCTIONS(CStatisticsStore)

public:
    CStatisticsStore(IMessageBoxes& boxes, QString filePath, StatisticsFormat::Book book = {});

    // Message boxes, when the file cannot be used, are shown over pParent.
    const PlayerStatistics& Statistics(QWidget* pParent);
    void Record(const GameSummary& game, QWidget* pParent);
    // Empties the statistics and the file; false when the file could not be written.
    bool Clear(QWidget* pParent);
    // The store of the games under that book's rules: this one, or one beside it.
    CStatisticsStore& OfBook(const StatisticsFormat::Book& book);
    // The books whose statistics files are beside this one's now, each file
    // named for its book and naming it inside.
    std::vector<StatisticsFormat::Book> BooksBeside() const;

private:
    void Load(QWidget* pParent);
    // The statistics the file holds now: none when it is left alone, none at all
    // after it was moved aside.
    std::optional<PlayerStatistics> ReadFile(QWidget* pParent);
    // No statistics after the file was moved aside, or nothing written this run if it could not be.
    std::optional<PlayerStatistics> SetAside(QWidget* pParent, const QString& problem);
    // Adds the game, telling the player once when a new player finds no room.
    void Count(PlayerStatistics& statistics, const GameSummary& game, QWidget* pParent);
    bool Save(QWidget* pParent);
    void Tell(QWidget* pParent, const QString& text);
    void TellNotSaved(QWidget* pParent);

    IMessageBoxes& m_boxes;
    CStatisticsFile m_file;
    StatisticsFormat::Book m_book;
    std::map<std::string, std::unique_ptr<CStatisticsStore>> m_besides; // by the records' mark
    PlayerStatistics m_statistics;
    std::vector<GameSummary> m_unsaved; // this run's games the file does not hold yet
    bool m_bClearUnsaved = false;       // a Clear the file has not taken yet
    bool m_bLoaded = false;
    bool m_bWritable = true;
    bool m_bToldNotSaved = false;
    bool m_bToldNoRoom = false;
};
