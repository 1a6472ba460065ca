#pragma once

#include <string>
#include <vector>

// What the statistics take from one game: who sat at each row of the line-up,
// every turn played, and how the game ended.
struct GameSummary
{
    struct Seat
    {
        std::string strName;
        bool bComputer = false;
        std::string strSkill; // the skill word of a computer seat
        int nFinalScore = 0;
        // Played at another computer in a network game: counted there, not here.
        bool bElsewhere = false;
    };

    struct Turn
    {
        int nRow = 0;    // into seats
        int nPoints = 0; // banked: 0 after a bust or a turn ended below the minimum, less for a penalty
        int nRolls = 0;
        bool bBust = false;
    };

    static constexpr int kNoWinner = -1;

    std::vector<Seat> seats;
    std::vector<Turn> turns;
    // False for a game ended early (the window closed, a new game started).
    bool bFinished = false;
    int nWinnerRow = kNoWinner;
    // The rules' book, and their text for a set of no named book; both empty
    // for the game's own rules.
    std::string strBook = {};
    std::string strRules = {};
};
