#pragma once

#include "AboutDlg.h"
#include "DialogServices.h"
#include "GameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

// The game window on its own, shown: seeds scripted, settings and scores in
// memory (the given seats first, the rest inactive, or the default line-up),
// and Help > About opening the real About box over it as the application's does.
struct ShownGameWindow
{
    explicit ShownGameWindow(const DialogServices& services, const std::vector<const char*>& seats = {})
        : dlg(services, seeds, Seated(seats), scores)
    {
        dlg.SetAboutHandler([this, &services] {
            CAboutDlg about(services, &dlg);
            about.exec();
        });
        dlg.show();
    }

    bool WaitUntilExposed() { return QTest::qWaitForWindowExposed(&dlg); }

    // The modal dialogs the window opens by its commands, and the class of each.
    static QStringList ModalDialogs()
    {
        return {"Select Players", "House Rules", "High Scores", "New High Score", "About"};
    }
    static QString ClassOf(const QString& dialog)
    {
        static const QStringList kClasses = {"CSelectPlayersDlg", "CHouseRulesDlg", "CHighScoresDlg",
                                             "CNewHighScoreDlg", "CAboutDlg"};
        return kClasses.value(ModalDialogs().indexOf(dialog));
    }
    // Opens one of them as the player's command does; back once it is closed.
    void Open(const QString& dialog)
    {
        if (dialog == "Select Players")
            dlg.OnSelectPlayers();
        else if (dialog == "House Rules")
            dlg.OnHouseRules();
        else if (dialog == "High Scores")
            dlg.OnHighScores();
        else if (dialog == "New High Score")
            AskComment();
        else if (dialog == "About")
            dlg.OnAbout();
        else
            QFAIL(qPrintable("no such dialog: " + dialog));
    }

    // The game's question to a winner opens over the window without waiting:
    // back once the closer has closed it.
    void AskComment()
    {
        dlg.Notices().AskWinnerComment();
        QTRY_VERIFY(!dlg.Notices().IsShowing());
    }

    MemoryProfile& Seated(const std::vector<const char*>& seats)
    {
        if (!seats.empty())
            profile.WriteSeats(seats);
        return profile;
    }

    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    CGameDlg dlg;
};
