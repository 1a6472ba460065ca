/*
 * Runs a turn from roll to bank or loss. Each roll takes a fresh seed, stores the new faces and
 * then either ends the turn or waits for a selection. Rolling on or ending the turn first checks
 * that selection, adds its points and moves its dice to the held row, in that order, because the
 * move clears the selection being scored. EndTurn settles the player's score, and ResetTurn
 * restores six dice for the next turn. The m_bTurnInProgress flag, set by StartRoll and cleared by
 * EndTurn, decides whether a human's clicks count.
 */
#include "TurnSequence.h"

#include "GameEvents.h"
#include "SeedSource.h"

namespace {

// Shows the wait cursor for the life of the guard.
class WaitCursor
{
public:
    explicit WaitCursor(IGamePacing& pacing) : m_pacing(pacing) { m_pacing.SetWaitCursor(true); }
    ~WaitCursor() { m_pacing.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IGamePacing& m_pacing;
};

} // namespace

bool CTurnSequence::IsComputerTurn() const
{
    return m_pCurrentPlayer != nullptr && m_pCurrentPlayer->IsType(PlayerWords::kComputer);
}

bool CTurnSequence::IsHumanTurnInProgress() const
{
    // Before the first game there is no current player to roll for.
    return m_pCurrentPlayer != nullptr && !IsComputerTurn() && m_bTurnInProgress;
}

void CTurnSequence::StartRoll()
{
    // Set before the roll, since a bust inside RollDice ends the turn and clears it again.
    m_bTurnInProgress = true;
    RollDice();
}

void CTurnSequence::RollDice()
{
    {
        WaitCursor wait(m_pacing);
        m_nRollCount += 1;
        m_bBusy = true;
        m_strCommentator = "Rolling dice...";
        RefreshDisplay();

        RollInPlayDice();
        if (m_pEvents)
            m_pEvents->Rolled();

        auto prompt = [this] { return m_pCurrentPlayer->GetName() + ", please select your dice."; };
        if (!HasScoringDice()) {
            EndTurn(false);
        } else if (m_nRollCount >= 3 && !AllDiceScore()) {
            // With 200 in hand and 100 on the dice, even keeping everything leaves 300, below 350,
            // so the turn ends. EndTurn then sees only the 200 and banks nothing.
            if (m_nTurnScore + ScoreAllDice() < kMinimumBank) {
                EndTurn(true);
            } else {
                m_strCommentator = prompt();
                RefreshDisplay();
                SetRollEnabled(false);
            }
        } else {
            // Also reached on a third or later roll when every die scores, so the player may roll
            // on.
            SetRollEnabled(true);
            SetEndTurnEnabled(true);
            m_strCommentator = prompt();
            RefreshDisplay();
        }
    }
    m_bBusy = false;
}

void CTurnSequence::RollInPlayDice()
{
    RollSpin spin{m_seeds.NextSeed(), {}};
    for (std::size_t slot = 0; slot < kDice; ++slot)
        spin.inPlay[slot] = m_arrDice[slot].bInPlay;
    const std::array<int, kDice> faces = CDiceRoll::FacesOf(spin);
    for (std::size_t slot = 0; slot < kDice; ++slot)
        if (spin.inPlay[slot])
            m_arrDice[slot].value = faces[slot];
    m_display.ShowRoll(spin);
}

void CTurnSequence::DoRoll()
{
    if (!IsValidSelection()) {
        m_dialogs.MessageBox(kInvalidSelection, MessageIcon::Exclamation);
        return;
    }
    AddSelectionToTurn();
    SetAsideSelection();

    if (NoDieInPlay()) {
        // The six renewed dice: their roll does not count towards the third-roll rule.
        for (int slot = 0; slot < kDice; ++slot) {
            PutDieInPlay(slot, true);
            SetDieEnabled(slot, true);
            SetHeldDie(slot, m_arrHeldDice[static_cast<std::size_t>(slot)].value, false);
        }
        // RollDice adds one again, so a count of 2 goes to 1 and back to 2.
        m_nRollCount -= 1;
    }
    RefreshDisplay();
    StartRoll();
}

void CTurnSequence::DoEndTurn()
{
    if (!IsValidSelection()) {
        m_dialogs.MessageBox(kInvalidSelection, MessageIcon::Exclamation);
        return;
    }
    AddSelectionToTurn();
    SetAsideSelection();
    EndTurn(true);
    m_bTurnInProgress = false;
}

void CTurnSequence::EndTurn(bool bBank)
{
    WaitCursor wait(m_pacing);
    const std::string name = m_pCurrentPlayer->GetName();
    const std::string points = std::to_string(m_nTurnScore);
    bool bBanked = false;
    // The minimum is tested first, so a bust holding 300 reports the missed 350, while one holding
    // 500 reports the 500 lost.
    if (m_nTurnScore < kMinimumBank) {
        m_strCommentator = name + " did not get at least 350 points. Better luck next time.";
    } else if (!bBank) {
        m_strCommentator = name + " Lost " + points + " points.";
    } else {
        m_pCurrentPlayer->m_nScore += m_nTurnScore;
        const int row = RowOf(m_pCurrentPlayer);
        if (row >= 0)
            m_display.SetRowScore(row, m_pCurrentPlayer->m_nScore);
        m_strCommentator = name + " Scored " + points + " points.";
        bBanked = true;
    }
    // Raised before ResetTurn, while the turn score and roll count still hold the turn's final
    // values.
    if (m_pEvents)
        m_pEvents->TurnEnded(bBank, bBanked);
    RefreshDisplay();
    m_pacing.Pause(kEndTurnPauseMs);
    ResetTurn();
    m_bTurnInProgress = false;
}

void CTurnSequence::AddSelectionToTurn()
{
    m_nTurnScore += ScoreSelection();
    RefreshDisplay();
}

// Closes the gaps among the dice left. With 1 2 3 5 4 6 and slots 0 and 3 selected, the held row
// gains 5 then 1, and slots 0 to 3 become 2 3 4 6 while slots 4 and 5 leave play.
void CTurnSequence::SetAsideSelection()
{
    // Visiting downward fills the held row right to left in slot terms: the
    // selected die of the highest slot lands in the first free held slot.
    std::array<int, kDice> kept{};
    int nKept = 0;
    for (int slot = kDice - 1; slot >= 0; --slot) {
        DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
        if (d.bInPlay) {
            if (d.bSelected) {
                for (int h = 0; h < kDice; ++h) {
                    if (!m_arrHeldDice[static_cast<std::size_t>(h)].bOccupied) {
                        SetHeldDie(h, d.value, true);
                        break;
                    }
                }
            } else {
                kept[static_cast<std::size_t>(nKept++)] = d.value;
            }
        }
        // Every slot is cleared, since the dice left are about to change slots and a selection
        // must not pass to another die.
        SelectDie(slot, false);
    }
    // kept[] holds the remaining values from the highest slot down.
    for (int i = 0; i < nKept; ++i)
        SetDieFace(i, kept[static_cast<std::size_t>(nKept - 1 - i)]);
    for (int slot = 0; slot < kDice; ++slot)
        PutDieInPlay(slot, slot < nKept);
    m_display.RepaintNow();
}

void CTurnSequence::ResetTurn()
{
    for (int slot = 0; slot < kDice; ++slot) {
        PutDieInPlay(slot, true);
        SetDieEnabled(slot, true);
    }
    for (int slot = 0; slot < kDice; ++slot)
        SetHeldDie(slot, m_arrHeldDice[static_cast<std::size_t>(slot)].value, false);
    m_nRollCount = 0;
    m_nTurnScore = 0;
    RefreshDisplay();
}

int CTurnSequence::ScoreSelection()
{
    return CDiceRules::ScoreDice(CountDice(true));
}

int CTurnSequence::ScoreAllDice()
{
    return CDiceRules::ScoreDice(CountDice(false));
}

bool CTurnSequence::IsValidSelection()
{
    return CDiceRules::IsValidSelection(CountDice(true));
}

bool CTurnSequence::HasScoringDice()
{
    return CDiceRules::HasScoringDice(CountDice(false));
}

bool CTurnSequence::AllDiceScore()
{
    return CDiceRules::AllDiceScore(CountDice(false));
}

bool CTurnSequence::NoDieInPlay() const
{
    for (const DieSlot& d : m_arrDice)
        if (d.bInPlay)
            return false;
    return true;
}

void CTurnSequence::OnRoll()
{
    // DoRoll does not check whose turn it is, so the button is ignored here during a computer's
    // turn or between turns.
    if (IsHumanTurnInProgress())
        DoRoll();
}

void CTurnSequence::OnEndTurn()
{
    if (IsHumanTurnInProgress())
        DoEndTurn();
}

void CTurnSequence::OnDie(int slot)
{
    DieSlot& d = m_arrDice[static_cast<std::size_t>(slot)];
    SelectDie(slot, !d.bSelected);
    // Clicks outside a human's turn are undone. The second call reads the flag the first one
    // changed, and through SelectDie it also brings the button back to its old state.
    if (m_pCurrentPlayer != nullptr && (IsComputerTurn() || !m_bTurnInProgress))
        SelectDie(slot, !d.bSelected);
}
