#pragma once

#include "ComputerStrategy.h"
#include "DiceBoard.h"
#include "SeatController.h"

#include <memory>
#include <vector>

class CGame;
class CPick;

// The computer at one seat. Asked for its move, it works out its pick on the
// side, as a person would pick them one by one, and answers with
// the dice to set aside and whether to roll on or bank; the game shows the
// pick for a while before it plays the rest. What it weighs before rolling
// on, or the whole move, is its skill's strategy.
class CComputerPlayer : public ISeatController
{
public:
    // A rival above this share of the goal is close to winning.
    static constexpr int kThreatTenths = 9;

    explicit CComputerPlayer(std::unique_ptr<IComputerStrategy> pStrategy);

    std::optional<TurnMove> MoveFor(const CGame& game) const override;

private:
    // The common pick for a set of dice in play, then every scoring die of
    // them, and what each is worth.
    struct SetPick
    {
        FaceCounts pick;
        DiceWorth pickWorth;
        int nUnpicked = 0;
        FaceCounts scoring;
        DiceWorth scoringWorth;
    };

    // The skill's own move, if it makes one; out of line, as the working out below.
    [[gnu::noinline]] std::optional<TurnMove> OwnMove(const CGame& game) const;
    // The common pick, and the threat, under the rules of the board's scoring.
    const SetPick& PickOf(const CDiceBoard& board) const;
    // Out of line: the look-up's frame carries none of the working out.
    [[gnu::noinline]] void MakePicks(const CScoring& scoring) const;
    [[gnu::noinline]] const SetPick& OtherPick(const CDiceBoard& board) const;
    static SetPick WorkOutPick(const CScoring& scoring, const FaceCounts& inPlay, const FaceCounts& picked);
    static void SelectComputerDice(CPick& pick);
    static void SelectAllScoringDice(CPick& pick);
    // The highest score of the other rows; a rival above the goal's kThreatTenths is close to winning.
    static int BestOtherScore(const CGame& game);
    static bool CanWinNow(const CGame& game, int nBestOther);

    std::unique_ptr<IComputerStrategy> m_pStrategy;
    bool m_bOwnMoves;
    // The picks of every set of dice under the scoring of the last game asked about.
    mutable const CScoring* m_pPicksScoring = nullptr;
    mutable std::vector<SetPick> m_arrPicks;
    mutable int m_nThreatAbove = 0; // a rival's score above this is close to winning
    mutable SetPick m_otherPick;    // a pick begun already, or dice out of 1..6
};
