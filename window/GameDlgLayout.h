/*
 * Describes the game window as constant data: each row gives a control's id, kind, caption and
 * rectangle, and kTable joins the rows to the window's size and help base. Rows that code has to
 * find again carry one of the ids below, the rest kNoId. Captions are only marked for translation
 * here, in the CGameDlg context, so the English text is what the table holds.
 */
#pragma once

#include "DialogHelpNumbers.h"
#include "DialogTemplate.h"

#include <array>

// The game window's layout in dialog units, below the menu bar.
namespace GameDlgLayout {

using Kind = DialogKind;

// The groups reach 370 across and 175 down, which leaves a margin of 7 units at the right and 6 at
// the bottom.
inline constexpr int kWidth = 377;
inline constexpr int kHeight = 181;

inline constexpr int kRoll = 1000;
inline constexpr int kEndTurn = 1001;
// Taken from the help numbers so that the list and its help share one value.
inline constexpr int kPlayers = DialogHelpNumbers::kGamePlayersId;
inline constexpr int kRollCount = 1003;
inline constexpr int kTurnScore = 1004;
inline constexpr int kTurnNumber = 1005;
inline constexpr int kCommentator = 1017;
// Indexed by slot from 0, left to right. The ids have gaps (1009 is followed by 1019), so take a
// die's id from this array, not by adding the slot to the first id.
inline constexpr std::array<int, 6> kDice = {1007, 1008, 1009, 1019, 1020, 1021};
// Slots match kDice: slot i stands at x = 15 + 35 * i in both rows, so slot 3 is at 120.
inline constexpr std::array<int, 6> kHeldDice = {1013, 1022, 1023, 1024, 1025, 1026};

// In tab order; group boxes come first among overlapping controls so they paint beneath.
inline constexpr DialogRow kItems[] = {
    {DialogRow::kNoId, Kind::Line, "", 1, 0, 375, 1},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CGameDlg", "Current Turn"), 5, 5, 225, 170},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CGameDlg", "Current Dice"), 10, 15, 215, 45},
    {kDice[0], Kind::Die, "", 15, 25, 30, 30},
    {kDice[1], Kind::Die, "", 50, 25, 30, 30},
    {kDice[2], Kind::Die, "", 85, 25, 30, 30},
    {kDice[3], Kind::Die, "", 120, 25, 30, 30},
    {kDice[4], Kind::Die, "", 155, 25, 30, 30},
    {kDice[5], Kind::Die, "", 190, 25, 30, 30},
    {kRoll, Kind::Button, QT_TRANSLATE_NOOP("CGameDlg", "&Roll"), 15, 65, 145, 14},
    {kEndTurn, Kind::Button, QT_TRANSLATE_NOOP("CGameDlg", "&End Turn"), 170, 65, 50, 14},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CGameDlg", "Held Dice"), 10, 95, 215, 45},
    {kHeldDice[0], Kind::Held, "", 15, 105, 30, 30},
    {kHeldDice[1], Kind::Held, "", 50, 105, 30, 30},
    {kHeldDice[2], Kind::Held, "", 85, 105, 30, 30},
    {kHeldDice[3], Kind::Held, "", 120, 105, 30, 30},
    {kHeldDice[4], Kind::Held, "", 155, 105, 30, 30},
    {kHeldDice[5], Kind::Held, "", 190, 105, 30, 30},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CGameDlg", "Score"), 15, 157, 20, 8},
    {kTurnScore, Kind::Field, "", 40, 155, 35, 12},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CGameDlg", "Roll#"), 165, 157, 16, 8},
    {kRollCount, Kind::Field, "", 185, 155, 35, 12},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CGameDlg", "Commentator"), 235, 5, 135, 70},
    {DialogRow::kNoId, Kind::Bubble, "", 240, 15, 128, 39},
    {kCommentator, Kind::Commentator, "", 243, 18, 121, 27},
    {DialogRow::kNoId, Kind::Brain, "", 295, 50, 18, 20},
    {DialogRow::kNoId, Kind::Group, QT_TRANSLATE_NOOP("CGameDlg", "Players"), 235, 80, 135, 95},
    {kPlayers, Kind::PlayerList, "", 241, 90, 124, 80},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CGameDlg", "Turn#"), 85, 157, 20, 8},
    {kTurnNumber, Kind::Field, "", 110, 155, 35, 12},
};

// A right-click on a label, a group or a picture offers its help here, as on any control.
inline constexpr DialogTable kTable{DialogHelpNumbers::kGameBase, kWidth, kHeight, kItems, true};

} // namespace GameDlgLayout
