#pragma once

#include "DataFile.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "MemoryProfile.h"
#include "PlayToEnd.h"
#include "ScriptedSeeds.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <string>

// The game window of two computer seats over the high-score file at a path,
// its pauses cut to nothing and its message boxes kept by the fake services;
// the dialogs it opens are the test's to close.
struct ScoreFileGame
{
    // What the file holds before the first game: one result no game here beats.
    static constexpr char kOldLine[] = "Old;99999;99;kept\r\n";

    explicit ScoreFileGame(const QString& path)
        : scores(QFile::encodeName(path).toStdString()), dlg(services, seeds, Seated(), scores)
    {
        dlg.SetTimings(0.0, 0);
    }

    // New Game, played by the computers to its end; the table it shows opens
    // over the window without waiting, and is back once closed.
    void PlayToTheEnd()
    {
        dlg.Game().OnNewGame();
        PlayToEnd(dlg.Game());
        QVERIFY(!dlg.Game().IsGameInProgress());
        QTRY_VERIFY(!dlg.Notices().IsShowing());
    }

    FakeDialogServices services;
    MemoryProfile profile;
    ScriptedSeeds seeds;
    DataFile scores;
    CGameDlg dlg;

private:
    MemoryProfile& Seated()
    {
        profile.WriteSeats({"Dora;COMPUTER;DARING", "Cato;COMPUTER;CAUTIOUS"});
        return profile;
    }
};
