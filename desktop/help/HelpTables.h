#pragma once

#include "HelpPair.h"

#include <vector>

// The context-help tables of the five dialogs, rows in their stored order.
// Most numbers are 0x8000'0000 + (template << 16) + control id; the OK-command
// buttons share the About box's 0x80640001, and the Select Players seat list
// shares the game window's Players list topic.

inline constexpr quint32 kOkButtonHelp = 0x80640001;
inline constexpr quint32 kStaticControlHelp = 0x8064FFFF;

// The Select Players topic that the dialog's Help button opens: 0x20000 + template 135.
inline constexpr quint32 kSelectPlayersTopic = 0x20087;

// Game window, template 102.
inline const std::vector<HelpPair> kGameDlgHelp = {
    {1001, 0x806603E9}, // "&End Turn"
    {1000, 0x806603E8}, // "&Roll"
    {1017, 0x806603F9}, // commentator text
    {1007, 0x806603EF}, // current dice 1 to 6
    {1008, 0x806603F0},
    {1009, 0x806603F1},
    {1019, 0x806603FB},
    {1020, 0x806603FC},
    {1021, 0x806603FD},
    {1013, 0x806603F5}, // held dice 1 to 6
    {1022, 0x806603FE},
    {1023, 0x806603FF},
    {1024, 0x80660400},
    {1025, 0x80660401},
    {1026, 0x80660402},
    {1003, 0x806603EB}, // "Roll#"
    {1004, 0x806603EC}, // "Score"
    {1005, 0x806603ED}, // "Turn#"
    {1002, 0x806603EA}, // Players list
    {-1, kStaticControlHelp}, // labels, groups and pictures without an id
};

// Select Players, template 135.
inline const std::vector<HelpPair> kSelectPlayersDlgHelp = {
    {1015, 0x808703F7}, // Name field
    {1002, 0x806603EA}, // seat list
    {1018, 0x808703FA}, // "Cautious"
    {1014, 0x808703F6}, // "Computer"
    {1016, 0x808703F8}, // "Daring"
    {1013, 0x808703F5}, // "Human"
    {1012, 0x808703F4}, // "Inactive"
    {1017, 0x808703F9}, // "Normal"
    {1020, 0x808703FC}, // "Computer Skill Level" group
    {9, 0x80870009},    // "&Help"
    {1, kOkButtonHelp}, // "E&xit"
};

// About box, template 100.
inline const std::vector<HelpPair> kAboutDlgHelp = {
    {1021, 0x806403FD}, // die animation
    {1011, 0x806403F3}, // logo animation
    {1048, 0x80640418}, // postal address
    {1047, 0x80640417}, // maker's name
    {1041, 0x80640411}, // mail link
    {1044, 0x80640414}, // name and version
    {1043, 0x80640413}, // logo picture
    {1040, 0x80640410}, // web link
    {1, kOkButtonHelp}, // "OK"
};

// High Scores, template 161.
inline const std::vector<HelpPair> kHighScoresDlgHelp = {
    {1022, 0x80A103FE}, // score list
    {1023, 0x80A103FF}, // "&Clear High Scores"
    {1, kOkButtonHelp}, // "E&xit"
};

// New High Score, template 162.
inline const std::vector<HelpPair> kNewHighScoreDlgHelp = {
    {1015, 0x80A203F7}, // comment field
    {1, kOkButtonHelp}, // "&Done"
};
