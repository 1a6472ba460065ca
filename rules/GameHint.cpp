/*
 * Turns the expert strategy's advice on the dice in play into a hint, or gives none when no person
 * may pick or the advice keeps no dice.
 */
#include "GameHint.h"

#include "DiceRules.h"
#include "ExpertStrategy.h"
#include "Game.h"

std::optional<GameHint> GameHint::For(const CGame& game)
{
    if (!game.CanPersonSelectDice())
        return std::nullopt;
    const CExpertStrategy::Advice advice = CExpertStrategy::Advise(game);
    if (advice.play.bTurnOver || advice.setAside.Total() == 0)
        return std::nullopt;

    GameHint hint;
    hint.keep = advice.setAside;
    const FaceCounts& inPlay = game.Board().CountDice(false);
    for (int face = 1; face <= 6; ++face) {
        const auto f = static_cast<std::size_t>(face);
        hint.keptValues.insert(hint.keptValues.end(), static_cast<std::size_t>(hint.keep.c[f]), face);
        hint.rolledValues.insert(hint.rolledValues.end(), static_cast<std::size_t>(inPlay.c[f]), face);
    }
    // With rolling disabled, banking is the only move left, so this overrides advice to roll.
    hint.bBank = advice.play.bBank || !game.IsRollEnabled();
    hint.nDiceToRoll = advice.play.nDiceToRoll;
    hint.nBankPoints = game.TurnScore() + game.Scoring().ScoreDice(hint.keep);
    hint.aim = advice.bForWin ? Aim::Win : Aim::Points;
    // Banking for points is worth exactly those points; otherwise the strategy's own estimate
    // stands.
    hint.dValue = hint.bBank && !advice.bForWin ? hint.nBankPoints : advice.play.dValue;
    return hint;
}
