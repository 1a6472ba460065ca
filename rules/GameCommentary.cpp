#include "GameCommentary.h"

#include "Game.h"
#include "Player.h"

std::string GameCommentary::Text() const
{
    using enum Line;
    switch (line) {
    case NewGamePrompt:
        return CGame::kNewGamePrompt;
    case Rolling:
        return "Rolling dice...";
    case SelectDice:
        return pPlayer->GetName() + ", please select your dice.";
    case TooFewPoints:
        return pPlayer->GetName() + " did not get at least 350 points. Better luck next time.";
    case Lost:
        return pPlayer->GetName() + " Lost " + std::to_string(nPoints) + " points.";
    case Scored:
        return pPlayer->GetName() + " Scored " + std::to_string(nPoints) + " points.";
    case GameOver:
        return "Game Over.\nWinner is " + pPlayer->GetName();
    }
    return {};
}
