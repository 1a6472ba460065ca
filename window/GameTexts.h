#pragma once

#include <QString>

#include <string>

struct GameCommentary;

// The rules' texts in the player's language. The rules keep them in English
// (the simulator's trace writes them so); the window translates each one
// where it shows it, by its English in the context the rules marked it in.
class GameTexts
{
public:
    // A line that names the least a turn had to bank says the least of that turn.
    static QString Commentary(const GameCommentary& commentary);
    // A message or question of the game.
    static QString Message(const std::string& text);
};
