#pragma once

#include "DialogServices.h"
#include "GameDlg.h"
#include "MemoryDataFile.h"
#include "MemoryProfile.h"
#include "ScriptedSeeds.h"

// The game window of the default line-up, its seeds scripted and its settings and
// scores in memory; not shown until the test shows it.
struct MemoryGameWindow
{
    explicit MemoryGameWindow(const DialogServices& services) : dlg{services, seeds, profile, scores} {}

    ScriptedSeeds seeds;
    MemoryProfile profile;
    MemoryDataFile scores;
    CGameDlg dlg;
};
