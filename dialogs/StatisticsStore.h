#pragma once

#include "PlayerStatistics.h"
#include "StatisticsFile.h"

#include <QCoreApplication>
#include <QString>

class IMessageBoxes;
class QWidget;

// The players' statistics as the game keeps them: read whole from their file the
// first time they are needed, counted on at the end of each game and written back
// at once. A file that cannot be used is kept aside, the player is told once, and a
// fresh record begins; one that cannot even be moved is left alone and not written.
class CStatisticsStore
{
    Q_DECLARE_TR_FUNCTIONS(CStatisticsStore)

public:
    CStatisticsStore(IMessageBoxes& boxes, QString filePath);

    const QString& FilePath() const { return m_file.Path(); }

    // Message boxes, when the file cannot be used, are shown over pParent.
    const PlayerStatistics& Statistics(QWidget* pParent);
    void Record(const GameSummary& game, QWidget* pParent);
    // Empties the statistics and the file; false when the file could not be written.
    bool Clear(QWidget* pParent);

private:
    void Load(QWidget* pParent);
    // A fresh record after the file was moved aside, or none written this run if it could not be.
    void SetAside(QWidget* pParent, const QString& problem);
    bool Save(QWidget* pParent);

    IMessageBoxes& m_boxes;
    CStatisticsFile m_file;
    PlayerStatistics m_statistics;
    bool m_bLoaded = false;
    bool m_bWritable = true;
    bool m_bToldNotSaved = false;
};
