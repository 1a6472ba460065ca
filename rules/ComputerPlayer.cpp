/*
 * Plays one step of a computer seat's turn: selects dice, pauses, then rolls or banks. The
 * strategy may name the exact dice through Choose; otherwise the fixed picking rules here select
 * some, and Decide says whether to go on with those or take all that score. A bank that wins at
 * once overrides both. The selection itself lives in the game, so the picking methods build on
 * what earlier ones selected.
 */
#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>

CComputerPlayer::CComputerPlayer(IGamePacing& pacing, std::unique_ptr<IComputerStrategy> pStrategy)
    : m_pacing(pacing), m_pStrategy(std::move(pStrategy))
{}

void CComputerPlayer::PlayStep(CGame& game) const
{
    // Choose is asked first even when its answer is then dropped because banking now would win.
    if (const std::optional<ComputerChoice> choice = m_pStrategy->Choose(game); choice && !CanWinNow(game)) {
        PlayChoice(game, *choice);
        return;
    }

    if (game.AllDiceScore()) {
        for (int slot = 0; slot < CGame::kDice; ++slot)
            if (game.Dice()[static_cast<std::size_t>(slot)].bInPlay)
                game.SelectDie(slot, true);
    } else {
        SelectComputerDice(game);
    }

    // From here on the picks are made. A winning bank, or a roll that is not enabled, leaves
    // Decide unasked.
    const bool bThreat = IsThreatened(game);
    if (CanWinNow(game) || !game.IsRollEnabled()) {
        KeepAllAndBank(game);
        return;
    }

    // Built after picking, so the dice count leaves out the selected ones and the points include
    // them.
    const ComputerPosition position{game.CountUnselectedDice(), game.TurnScore() + game.ScoreSelection(), bThreat};
    switch (m_pStrategy->Decide(game, position)) {
    case ComputerMove::KeepAllAndBank:
        KeepAllAndBank(game);
        break;
    case ComputerMove::KeepAllAndRoll:
        KeepAllAndRoll(game);
        break;
    // Rolls with the selection as it stands, where the two cases above first add the remaining
    // scoring dice.
    case ComputerMove::RollOn:
        m_pacing.Pause(kComputerPauseMs);
        game.DoRoll();
        break;
    }
}

bool CComputerPlayer::IsThreatened(const CGame& game)
{
    // Strictly above the limit, and the player's own score does not count.
    for (const Player* p : game.Rows())
        if (p != game.CurrentPlayer() && p->m_nScore > kThreatScore)
            return true;
    return false;
}

// Banking every scoring die now would win, unless a rival already leads.
bool CComputerPlayer::CanWinNow(const CGame& game)
{
    int nBestOther = 0;
    // The current player is in this loop too, but his own score cannot exceed the banked total
    // while the added points are not negative.
    for (const Player* p : game.Rows())
        nBestOther = std::max(nBestOther, p->m_nScore);
    const int nBest = game.ScoreAllDice();
    // With 9000 banked, 300 this turn and 800 on the dice this is 10100; a rival at 10200 makes
    // the answer no, one at 10100 does not. The minimum below is held against the turn's 1100
    // alone.
    const int nIfBanked = game.CurrentPlayer()->m_nScore + nBest + game.TurnScore();
    return nIfBanked >= CGame::kWinningScore && game.TurnScore() + nBest >= CGame::kMinimumBank &&
           nIfBanked >= nBestOther;
}

void CComputerPlayer::KeepAllAndBank(CGame& game) const
{
    SelectAllScoringDice(game);
    m_pacing.Pause(kComputerPauseMs);
    game.DoEndTurn();
}

void CComputerPlayer::KeepAllAndRoll(CGame& game) const
{
    SelectAllScoringDice(game);
    m_pacing.Pause(kComputerPauseMs);
    game.DoRoll();
}

void CComputerPlayer::PlayChoice(CGame& game, const ComputerChoice& choice) const
{
    // Bit n stands for slot n: 5 (binary 101) selects slots 0 and 2. Other dice in play are passed
    // false, so the choice replaces an earlier selection.
    for (int slot = 0; slot < CGame::kDice; ++slot)
        if (game.Dice()[static_cast<std::size_t>(slot)].bInPlay)
            game.SelectDie(slot, ((choice.nSetAsideSlots >> slot) & 1u) != 0);
    m_pacing.Pause(kComputerPauseMs);
    if (choice.bBank)
        game.DoEndTurn();
    else
        game.DoRoll();
}

void CComputerPlayer::SelectTriple(CGame& game, int face)
{
    int n = 0;
    // Stops at three, so a fourth die of the same face is left as it was.
    for (int slot = 0; slot < CGame::kDice && n < 3; ++slot) {
        const CGame::DieSlot& d = game.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && d.value == face) {
            game.SelectDie(slot, true);
            ++n;
        }
    }
}

void CComputerPlayer::SelectEvery(CGame& game, int face)
{
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CGame::DieSlot& d = game.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && !d.bSelected && d.value == face)
            game.SelectDie(slot, true);
    }
}

void CComputerPlayer::SelectComputerDice(CGame& game) const
{
    // Picking dice moves none in or out of play, so one count serves a whole pick.
    const FaceCounts inPlay = game.InPlayCounts();
    const int c1 = inPlay.c[1];
    const int c5 = inPlay.c[5];
    // With three or more ones, all ones and fives go and nothing else is considered.
    if (c1 >= 3) {
        SelectEvery(game, 1);
        SelectEvery(game, 5);
        return;
    }
    // Three twos are taken only when no 1 or 5 is in play; the loop below stops at 3. From 2 2 2 5
    // just the 5 is picked.
    if (inPlay.c[2] >= 3 && c1 == 0 && c5 == 0) {
        SelectTriple(game, 2);
        return;
    }

    // Highest face first, and one triple at most.
    for (int face = 6; face >= 3; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            SelectTriple(game, face);
            break;
        }
    }

    bool bUnselectedOne = false;
    int nFirstUnselectedFive = -1;
    int nUnselected = 0;
    // Counts what the triple left over, so it has to run after the picks above.
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CGame::DieSlot& d = game.Dice()[static_cast<std::size_t>(slot)];
        if (!d.bInPlay || d.bSelected)
            continue;
        ++nUnselected;
        if (d.value == 1)
            bUnselectedOne = true;
        if (d.value == 5 && nFirstUnselectedFive < 0)
            nFirstUnselectedFive = slot;
    }
    if (bUnselectedOne) {
        SelectEvery(game, 1);
    } else if (nFirstUnselectedFive >= 0) {
        // The two totals agree only if no die has been selected yet; invalid dice are counted on
        // both sides.
        const bool bNothingSelected = nUnselected == inPlay.Total() + inPlay.nInvalid;
        // A single five is taken if there is nothing else or few dice remain: 4 4 4 5 2 leaves two
        // after the triple, so the 5 goes too. With a triple selected and three left over, it
        // stays.
        if (nUnselected <= 2 || bNothingSelected)
            game.SelectDie(nFirstUnselectedFive, true);
    }

    // Applies when all dice were in play and just two are unselected: any fives among them are
    // taken.
    if (inPlay.Total() + inPlay.nInvalid == CGame::kDice && game.CountUnselectedDice() == 2)
        SelectEvery(game, 5);
}

void CComputerPlayer::SelectAllScoringDice(CGame& game) const
{
    // Picking dice moves none in or out of play, so one count serves a whole pick.
    const FaceCounts inPlay = game.InPlayCounts();
    // A special combination uses the dice together, so all those in play are selected.
    if (CDiceRules::IsSpecialCombination(inPlay)) {
        for (int slot = 0; slot < CGame::kDice; ++slot)
            if (game.Dice()[static_cast<std::size_t>(slot)].bInPlay)
                game.SelectDie(slot, true);
        return;
    }
    // Goes down to 1, so twos and ones count as triples here whatever else lies there. 2 2 2 5 3
    // selects the twos and, in the last loop, the 5, and leaves the 3.
    for (int face = 6; face >= 1; --face) {
        if (inPlay.c[static_cast<std::size_t>(face)] >= 3) {
            SelectTriple(game, face);
            break;
        }
    }
    for (int slot = 0; slot < CGame::kDice; ++slot) {
        const CGame::DieSlot& d = game.Dice()[static_cast<std::size_t>(slot)];
        if (d.bInPlay && !d.bSelected && (d.value == 1 || d.value == 5))
            game.SelectDie(slot, true);
    }
}
