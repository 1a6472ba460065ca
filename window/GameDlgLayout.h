#pragma once

#include <QtGlobal>

#include <array>

// The game window's layout in dialog units, with each control's id and help
// context number.
namespace GameDlgLayout {

enum class Kind { Line, Group, Die, Push, Held, Label, Field, Bubble, Commentator, Brain, List };

struct Item
{
    int id;
    Kind kind;
    const char* text;
    int x, y, cx, cy;
    quint32 helpId;
};

inline constexpr int kWidth = 377;
inline constexpr int kHeight = 181;

inline constexpr int kRoll = 1000;
inline constexpr int kEndTurn = 1001;
inline constexpr int kPlayers = 1002;
inline constexpr int kRollCount = 1003;
inline constexpr int kTurnScore = 1004;
inline constexpr int kTurnNumber = 1005;
inline constexpr int kCommentator = 1017;
inline constexpr std::array<int, 6> kDice = {1007, 1008, 1009, 1019, 1020, 1021};
inline constexpr std::array<int, 6> kHeldDice = {1013, 1022, 1023, 1024, 1025, 1026};

inline constexpr quint32 kStaticHelp = 0x8064FFFF;

// In tab order; group boxes come first among overlapping controls so they paint beneath.
inline constexpr Item kItems[] = {
    {-1, Kind::Line, "", 1, 0, 375, 1, kStaticHelp},
    {-1, Kind::Group, "Current Turn", 5, 5, 225, 170, kStaticHelp},
    {-1, Kind::Group, "Current Dice", 10, 15, 215, 45, kStaticHelp},
    {1007, Kind::Die, "", 15, 25, 30, 30, 0x806603EF},
    {1008, Kind::Die, "", 50, 25, 30, 30, 0x806603F0},
    {1009, Kind::Die, "", 85, 25, 30, 30, 0x806603F1},
    {1019, Kind::Die, "", 120, 25, 30, 30, 0x806603FB},
    {1020, Kind::Die, "", 155, 25, 30, 30, 0x806603FC},
    {1021, Kind::Die, "", 190, 25, 30, 30, 0x806603FD},
    {1000, Kind::Push, "&Roll", 15, 65, 145, 14, 0x806603E8},
    {1001, Kind::Push, "&End Turn", 170, 65, 50, 14, 0x806603E9},
    {-1, Kind::Group, "Held Dice", 10, 95, 215, 45, kStaticHelp},
    {1013, Kind::Held, "", 15, 105, 30, 30, 0x806603F5},
    {1022, Kind::Held, "", 50, 105, 30, 30, 0x806603FE},
    {1023, Kind::Held, "", 85, 105, 30, 30, 0x806603FF},
    {1024, Kind::Held, "", 120, 105, 30, 30, 0x80660400},
    {1025, Kind::Held, "", 155, 105, 30, 30, 0x80660401},
    {1026, Kind::Held, "", 190, 105, 30, 30, 0x80660402},
    {-1, Kind::Label, "Score", 15, 157, 20, 8, kStaticHelp},
    {1004, Kind::Field, "", 40, 155, 35, 12, 0x806603EC},
    {-1, Kind::Label, "Roll#", 165, 157, 16, 8, kStaticHelp},
    {1003, Kind::Field, "", 185, 155, 35, 12, 0x806603EB},
    {-1, Kind::Group, "Commentator", 235, 5, 135, 70, 0},
    {-1, Kind::Bubble, "", 240, 15, 128, 39, kStaticHelp},
    {1017, Kind::Commentator, "", 243, 18, 121, 27, 0x806603F9},
    {-1, Kind::Brain, "", 295, 50, 18, 20, kStaticHelp},
    {-1, Kind::Group, "Players", 235, 80, 135, 95, 0},
    {1002, Kind::List, "", 241, 90, 124, 80, 0x806603EA},
    {-1, Kind::Label, "Turn#", 85, 157, 20, 8, kStaticHelp},
    {1005, Kind::Field, "", 110, 155, 35, 12, 0x806603ED},
};

} // namespace GameDlgLayout
