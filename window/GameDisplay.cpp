#include "GameDisplay.h"

#include "DiceArt.h"
#include "DieButton.h"
#include "Game.h"
#include "GameDlgAccessibility.h"
#include "GamePacer.h"
#include "GameTexts.h"
#include "Player.h"
#include "PlayerList.h"
#include "StoredText.h"
#include "SvgLibrary.h"
#include "WhiteStatic.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

CGameDisplay::CGameDisplay(CSvgLibrary& library, CGamePacer& pacer, const QWidget& window)
    : m_library(library), m_pacer(pacer), m_window(window)
{}

void CGameDisplay::Attach(const Controls& controls, const CGame& game)
{
    m_controls = controls;
    m_pGame = &game;
}

QIcon CGameDisplay::FaceIcon(int value) const
{
    return (value >= 1 && value <= 6) ? m_library.Icon(DieFacePicture(value)) : QIcon();
}

// Every change of the turn comes through the buttons or the fields.
void CGameDisplay::UpdateHintCommand()
{
    if (m_controls.actHint)
        m_controls.actHint->setEnabled(m_pGame->CanPersonSelectDice());
}

void CGameDisplay::ShowDieFace(int slot, int value)
{
    m_shown.dice[static_cast<std::size_t>(slot)].value = value;
    Die(slot)->setIcon(FaceIcon(value));
    m_controls.pAccessibility->DieFaceShown(slot, value);
}

void CGameDisplay::ShowDice(const DiceChange& change, const DiceState& state)
{
    m_tray.Apply(change, state);
    ShowTray(m_tray.View());
}

// The game tells one change at a time: whatever differs from what is shown
// is shown, in the order the controls' own changes always came.
void CGameDisplay::ShowTray(const DiceView& view)
{
    for (int slot = 0; slot < kDice; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const DiceView::Die& die = view.dice[i];
        DiceView::Die& shown = m_shown.dice[i];
        if (die.value != shown.value)
            ShowDieFace(slot, die.value);
        if (Die(slot)->isHidden() == die.bInPlay)
            ShowDie(slot, die.bInPlay);
        if (Die(slot)->isEnabled() != die.bEnabled) {
            Die(slot)->setEnabled(die.bEnabled);
            UpdateHintCommand();
        }
        // A click's own toggle undone shows as much as a pick made.
        if (die.bSelected != shown.bSelected || Die(slot)->isChecked() != die.bSelected)
            CheckDie(slot, die.bSelected);
        shown = die;
        const DiceView::Held& held = view.held[i];
        if (held.value != m_shown.held[i].value || held.bOccupied != m_shown.held[i].bOccupied)
            ShowHeldDie(slot, held.value, held.bOccupied);
        m_shown.held[i] = held;
    }
    if (view.bRollEnabled != m_shown.bRollEnabled || view.bEndTurnEnabled != m_shown.bEndTurnEnabled) {
        m_shown.bRollEnabled = view.bRollEnabled;
        m_shown.bEndTurnEnabled = view.bEndTurnEnabled;
        ShowTurnButtons();
        ExplainRoll();
        UpdateHintCommand();
    }
}

// The pacer plays the spin through the pause that follows.
void CGameDisplay::ShowRoll(const RollSpin& spin)
{
    m_controls.pAccessibility->RollStarted();
    m_pacer.SetSpin(m_tray.Roll(spin));
}

void CGameDisplay::ShowDie(int slot, bool bShow)
{
    CDieButton* die = Die(slot);
    if (!bShow && m_window.focusWidget() == die)
        FocusBeforeDie(slot);
    die->setVisible(bShow);
}

// Dice leave play from the right. Left to Qt, the focus of a die taken out
// would walk the tab chain through each die about to follow it; it goes to
// the last die left in play instead, where the player chooses next.
void CGameDisplay::FocusBeforeDie(int slot)
{
    for (int s = slot - 1; s >= 0; --s) {
        CDieButton* die = Die(s);
        if (!die->isHidden() && die->isEnabled()) {
            die->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (QWidget* next : {static_cast<QWidget*>(m_controls.btnRoll), static_cast<QWidget*>(m_controls.btnEndTurn),
                          static_cast<QWidget*>(m_controls.listPlayers)}) {
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CGameDisplay::CheckDie(int slot, bool bCheck)
{
    m_controls.pAccessibility->DieSelectionChanged(slot, bCheck);
    const QSignalBlocker blocker(Die(slot));
    Die(slot)->setChecked(bCheck);
}

void CGameDisplay::ShowHeldDie(int slot, int value, bool bShow)
{
    QPushButton* held = m_controls.held[static_cast<std::size_t>(slot)];
    held->setIcon(FaceIcon(value));
    held->setVisible(bShow);
    m_controls.pAccessibility->HeldDieShown(slot, value);
}

// The computer (or a player at another computer) plays through the same
// buttons' state as a person, but the buttons are not the player's to press
// then: they are greyed. The keyboard, sent on by the greyed button, comes
// back to it when a person's dice are in.
void CGameDisplay::ShowTurnButtons()
{
    const bool bPlayedElsewhere = m_pGame->CurrentPlayer() != nullptr && !m_pGame->IsPlayedAtWindow();
    QWidget* focus = m_window.focusWidget();
    for (QPushButton* button : {m_controls.btnRoll, m_controls.btnEndTurn}) {
        const bool bEnable = (button == m_controls.btnRoll ? m_pGame->IsRollEnabled() : m_pGame->IsEndTurnEnabled()) &&
                             !bPlayedElsewhere;
        if (!bEnable && bPlayedElsewhere && focus == button)
            m_pFocusBeforeComputer = button;
        button->setEnabled(bEnable);
    }
    if (m_pFocusBeforeComputer && m_pGame->CanPersonSelectDice()) {
        QWidget* back = m_pFocusBeforeComputer->isEnabled() ? m_pFocusBeforeComputer.data() : Die(0);
        m_pFocusBeforeComputer = nullptr;
        if (m_window.focusWidget() == m_controls.listPlayers || m_window.focusWidget() == nullptr)
            back->setFocus(Qt::OtherFocusReason);
    }
}

// From the third roll on, a die in play that does not score leaves End Turn
// alone: the greyed Roll then says why. The reason goes with the turn, when
// the turn's fields are reset.
void CGameDisplay::ExplainRoll()
{
    // The computer's turn greys Roll for a reason of its own.
    const bool bPlayedElsewhere = m_pGame->CurrentPlayer() != nullptr && !m_pGame->IsPlayedAtWindow();
    const bool bMustBank = m_pGame->IsTurnInProgress() && !bPlayedElsewhere && m_pGame->RollCount() >= 3 &&
                           !m_pGame->IsRollEnabled() && m_pGame->IsEndTurnEnabled();
    CGameDlgAccessibility::ExplainRoll(m_controls.btnRoll, bMustBank);
}

void CGameDisplay::ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber)
{
    // A turn's first roll; a roll of six renewed dice has points in the turn already.
    const bool bTurnStarts = commentary.line == GameCommentary::Line::Rolling && nRollCount == 1 && nTurnScore == 0;
    if (bTurnStarts && commentary.pPlayer)
        m_controls.pAccessibility->TurnStarted(StoredText::ToDisplay(commentary.pPlayer->GetName()),
                                               commentary.pPlayer->Type() == SeatType::Computer);
    else if (commentary.line == GameCommentary::Line::NewGamePrompt ||
             commentary.line == GameCommentary::Line::GameOver)
        m_controls.pAccessibility->GameEnded();
    ShowCommentary(nTurnScore, nRollCount, GameTexts::Commentary(commentary), nTurnNumber);
}

void CGameDisplay::ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber)
{
    ShowCommentary(nTurnScore, nRollCount, StoredText::ToDisplay(strCommentator), nTurnNumber);
}

void CGameDisplay::ShowCommentary(int nTurnScore, int nRollCount, const QString& commentary, int nTurnNumber)
{
    m_controls.editTurnScore->setText(QString::number(nTurnScore));
    m_controls.editRollCount->setText(QString::number(nRollCount));
    m_controls.editTurnNumber->setText(QString::number(nTurnNumber));
    ShowTurnButtons();
    ExplainRoll();
    UpdateHintCommand();
    ShowCommentator(commentary);
}

void CGameDisplay::ShowCommentator(const QString& text)
{
    if (text != m_controls.wndCommentator->text()) {
        m_controls.wndCommentator->setText(text);
        m_controls.pAccessibility->CommentatorChanged();
    }
}

void CGameDisplay::ShowPlayers(const PlayersView& view)
{
    m_controls.listPlayers->Show(view);
}
