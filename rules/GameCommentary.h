#pragma once

#include "RuleSet.h"

#include <cstdint>
#include <string>

class Player;

// The commentator's line kept as which line it is and what fills it in, so
// that its text is made only where it is shown or written down: a display
// that shows nothing never pays for the words.
struct GameCommentary
{
    enum class Line : std::uint8_t {
        NewGamePrompt,
        Rolling,
        SelectDice,
        TooFewPoints,
        Lost,
        Scored,
        GameOver,
        BustPenalty, // a third bust in a row took points off the score
        // A bust with nothing in hand where any turn may bank: only a minimum of 0 comes to it.
        NothingToScore,
    };

    Line line = Line::NewGamePrompt;
    // Whose turn or win the line speaks of; the seats' records outlive the game.
    const Player* pPlayer = nullptr;
    int nPoints = 0;                     // the turn's points, for Lost and Scored; taken off, for BustPenalty
    int nLeast = RuleSet{}.nMinimumBank; // the least the turn had to bank, for TooFewPoints

    // The line's English with %1 for the player's name, %n for the points and
    // %2 for the least a turn must be worth to count.
    static const char* Format(Line line);
    std::string Text() const;
};
