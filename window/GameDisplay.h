#pragma once

#include "DiceTray.h"
#include "GameDisplayInterface.h"

#include <QPointer>
#include <QString>

#include <array>

class CDieButton;
class CGame;
class CGameDlgAccessibility;
class CGamePacer;
class CPlayerList;
class CSvgLibrary;
class CWhiteStatic;
class QAction;
class QIcon;
class QLineEdit;
class QPushButton;
class QWidget;

// The game as the window shows it: each state the game tells goes to the
// controls, only where it differs from what they show.
class CGameDisplay : public IGameDisplay
{
public:
    static constexpr int kDice = 6;

    // The window's controls the game is shown in.
    struct Controls
    {
        std::array<CDieButton*, kDice> dice{};
        std::array<QPushButton*, kDice> held{};
        QPushButton* btnRoll = nullptr;
        QPushButton* btnEndTurn = nullptr;
        CPlayerList* listPlayers = nullptr;
        QLineEdit* editTurnScore = nullptr;
        QLineEdit* editRollCount = nullptr;
        QLineEdit* editTurnNumber = nullptr;
        CWhiteStatic* wndCommentator = nullptr;
        QAction* actHint = nullptr;
        CGameDlgAccessibility* pAccessibility = nullptr;
    };

    // window: where the keyboard's focus is looked for.
    CGameDisplay(CSvgLibrary& library, CGamePacer& pacer, const QWidget& window);

    // Once the window has made its controls; nothing is shown before.
    void Attach(const Controls& controls, const CGame& game);

    void ShowDice(const DiceChange& change, const DiceState& state) override;
    void ShowRoll(const RollSpin& spin) override;
    void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) override;
    void ShowPlayers(const PlayersView& view) override;

    // Which slot shows which die.
    const CDiceTray& Tray() const { return m_tray; }
    // A click on the die of this slot, about to be told to the game.
    void AimAt(int slot) { m_tray.Aim(slot); }

    // One face on one die: a frame of a roll's spin, or a die's new value.
    void ShowDieFace(int slot, int value);
    // The commentator's line as its text.
    void ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber);
    void ShowCommentator(const QString& text);
    // Hint is offered while a person has dice to pick.
    void UpdateHintCommand();

private:
    void ShowTray(const DiceView& view);
    void ShowCommentary(int nTurnScore, int nRollCount, const QString& commentary, int nTurnNumber);
    void ShowDie(int slot, bool bShow);
    void CheckDie(int slot, bool bCheck);
    void ShowHeldDie(int slot, int value, bool bShow);
    void FocusBeforeDie(int slot);
    void ExplainRoll();
    void ShowTurnButtons();
    CDieButton* Die(int slot) const { return m_controls.dice[static_cast<std::size_t>(slot)]; }
    QIcon FaceIcon(int value) const;

    CSvgLibrary& m_library;
    CGamePacer& m_pacer;
    const QWidget& m_window;
    const CGame* m_pGame = nullptr;
    Controls m_controls;
    CDiceTray m_tray;
    DiceView m_shown;                         // the dice as last shown, their faces as the spin left them
    QPointer<QWidget> m_pFocusBeforeComputer; // the turn's button the keyboard was on when it greyed
};
