/*
 * Turns a commentary line and its stored values into the English text shown to the player. Text
 * takes the pattern from Format and fills its placeholders one after another, changing only its
 * own copy.
 */
#include "GameCommentary.h"

#include "Game.h"
#include "GameText.h"
#include "Player.h"

namespace {

// Replaces one occurrence at most and leaves a text without the placeholder as it is, so Text can
// try each placeholder on any line.
void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& value)
{
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

} // namespace

const char* GameCommentary::Format(Line line)
{
    using enum Line;
    switch (line) {
    case NewGamePrompt:
        return CGame::kNewGamePrompt;
    case Rolling:
        return GAME_TEXT("GameCommentary", "Rolling dice...");
    case SelectDice:
        return GAME_TEXT("GameCommentary", "%1, please select your dice.");
    case TooFewPoints:
        return GAME_TEXT("GameCommentary", "%1 did not get at least %2 points. Better luck next time.");
    case Lost:
        return GAME_TEXT("GameCommentary", "%1 Lost %n points.");
    case Scored:
        return GAME_TEXT("GameCommentary", "%1 Scored %n points.");
    case GameOver:
        return GAME_TEXT("GameCommentary", "Game Over.\nWinner is %1");
    case BustPenalty:
        return GAME_TEXT("GameCommentary", "%1 has nothing to score for the third time in a row and loses %n points.");
    case NothingToScore:
        return GAME_TEXT("GameCommentary", "%1 rolled nothing to score. Better luck next time.");
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return "";
}

std::string GameCommentary::Text() const
{
    std::string text = Format(line);
    // The points first: a name is never searched for placeholders.
    ReplaceFirst(text, "%n", std::to_string(nPoints));
    // With nLeast at 300, TooFewPoints reads "at least 300 points"; lines without %2 pass through
    // unchanged.
    ReplaceFirst(text, "%2", std::to_string(nLeast));
    // Without a player, a %1 in the pattern stays in the text.
    if (pPlayer)
        ReplaceFirst(text, "%1", pPlayer->GetName());
    return text;
}
