#include "GameHint.h"

#include "DiceRules.h"
#include "ExpertStrategy.h"
#include "Game.h"

#include <algorithm>

std::optional<GameHint> GameHint::For(const CGame& game)
{
    if (!game.CanPersonSelectDice())
        return std::nullopt;
    const CExpertStrategy::Advice advice = CExpertStrategy::Advise(game);
    if (advice.play.bTurnOver || advice.nSetAsideSlots == 0)
        return std::nullopt;

    GameHint hint;
    hint.nKeepSlots = advice.nSetAsideSlots;
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const auto& die = game.Dice()[static_cast<std::size_t>(slot)];
        if ((hint.nKeepSlots >> slot) & 1u)
            hint.keptValues.push_back(die.value);
        if (die.bInPlay)
            hint.rolledValues.push_back(die.value);
    }
    std::sort(hint.keptValues.begin(), hint.keptValues.end());
    std::sort(hint.rolledValues.begin(), hint.rolledValues.end());
    hint.bBank = advice.play.bBank || !game.IsRollEnabled();
    hint.nDiceToRoll = advice.play.nDiceToRoll;
    hint.nBankPoints = game.TurnScore() + game.Scoring().ScoreDice(FaceCounts::Of(hint.keptValues));
    hint.aim = advice.bForWin ? Aim::Win : Aim::Points;
    hint.dValue = hint.bBank && !advice.bForWin ? hint.nBankPoints : advice.play.dValue;
    return hint;
}
