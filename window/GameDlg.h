#pragma once

#include "ComputerSpeed.h"
#include "DialogServices.h"
#include "Game.h"
#include "GameListeners.h"
#include "GameNotices.h"
#include "GamePacer.h"
#include "GameRecord.h"
#include "GameSeams.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <array>
#include <functional>

class CStatisticsStore;

class CDieButton;
class CGameChartDlg;
class CGameDlgAccessibility;
class CPlayerList;
class CWhiteStatic;
class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;

// The game window: it shows the game it owns and hands the player's clicks,
// commands and the timer's ticks to it.
class CGameDlg : public QDialog, public IGameDisplay
{
    Q_OBJECT

public:
    CGameDlg(const DialogServices& services, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile,
             QWidget* parent = nullptr);
    ~CGameDlg() override;

    // Pauses and roll frames are shortened for tests; 1.0 and the default frame are the real ones.
    void SetTimings(double pauseScale, int frameMs) { m_pacer.SetTimings(pauseScale, frameMs); }
    // Called at the start of every timed pause, with its nominal length (a test seam).
    void SetPauseHook(std::function<void(int)> hook) { m_pacer.SetPauseHook(std::move(hook)); }
    // The game's time: its tick and its pauses.
    CGamePacer& Pacer() { return m_pacer; }
    // What the game tells the player, shown one after another.
    CGameNotices& Notices() { return m_notices; }
    // Options > Computer Speed, kept in the settings as it is chosen.
    ComputerSpeed Speed() const { return m_speed; }
    // What a pause of the game lasts in this window, before SetTimings scales it.
    int PauseLength(int nominalMs) const;
    // What Help > About does; the application supplies it.
    void SetAboutHandler(std::function<void()> handler) { m_aboutHandler = std::move(handler); }
    // Where each game's end is counted; Options > Statistics is offered once there is one.
    void SetStatistics(CStatisticsStore* pStatistics);

    static constexpr int kFrameMs = CGamePacer::kFrameMs;
    static constexpr int kDice = CGame::kDice;

    CGame& Game() { return m_game; }
    const CGame& Game() const { return m_game; }
    // The game in progress, or the last one, as it was played.
    const CGameRecord& Record() const { return m_record; }

    // Menu commands. Exit, like Enter, Esc and the close box, asks before it
    // ends a game in progress with the program.
    void OnExit();
    void OnAbout();
    void OnHighScores();
    // Opens the Game Chart beside the game, or brings it forward.
    void OnGameChart();
    void OnSelectPlayers();
    void OnStatistics();
    void OnHelpIndex();
    // Picks the dice the expert would keep, and the commentator says the play.
    void OnHint();

    // IGameDisplay
    void ShowDice(const DiceView& view) override;
    void ShowRoll(const RollSpin& spin) override;
    // One face on one die: a frame of a roll's spin, or a die's new value.
    void ShowDieFace(int slot, int value);
    void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) override;
    // The commentator's line as its text.
    void ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber);
    void ShowPlayers(const PlayersView& view) override;

    // Asks before a command ends a running game; true when the command may go on.
    bool ConfirmEndGame();

    QPushButton* RollButton() const { return m_btnRoll; }
    QPushButton* EndTurnButton() const { return m_btnEndTurn; }
    CDieButton* DieButton(int slot) const { return m_arrDieButtons[static_cast<std::size_t>(slot)]; }
    QPushButton* HeldButton(int slot) const { return m_arrHeldButtons[static_cast<std::size_t>(slot)]; }
    QTreeWidget* PlayerList() const;
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // The Game Chart once it has been opened.
    CGameChartDlg* GameChart() const { return m_pChartDlg; }
    bool IsTimerRunning() const { return m_pacer.IsTimerRunning(); }

    // Esc and the close box.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ConfirmQuit();
    void SetComputerSpeed(ComputerSpeed speed);
    QAction* SpeedAction(ComputerSpeed speed) const;
    void ShowCommentary(int nTurnScore, int nRollCount, const QString& commentary, int nTurnNumber);
    void BuildControls();
    void ConnectSignals();
    void OnTick();
    void OnPauseOver();
    void AfterGameStep(bool bWasPlaying);
    void ShowPausing(bool bPausing);
    // A won game's chart, once its last notice has closed.
    void ShowChartWhenDue();
    void ShowDie(int slot, bool bShow);
    void CheckDie(int slot, bool bCheck);
    void ShowHeldDie(int slot, int value, bool bShow);
    void FocusBeforeDie(int slot);
    void ExplainRoll();
    void ShowTurnButtons();
    void UpdateHintCommand();
    void ShowCommentator(const QString& text);
    void CountGameInStatistics();
    QIcon FaceIcon(int value) const;

    const DialogServices m_services;
    IProfile& m_profile;
    IDataFile& m_scoreFile;
    CGameRecord m_record; // before the game, which tells it what happens
    CGameListeners m_listeners{m_record};
    CStatisticsStore* m_pStatistics = nullptr;
    CGamePacer m_pacer;
    CGameNotices m_notices;
    CGame m_game;

    QMenuBar* m_pMenuBar = nullptr;
    std::array<CDieButton*, 6> m_arrDieButtons{};
    std::array<QPushButton*, 6> m_arrHeldButtons{};
    QPushButton* m_btnRoll = nullptr;
    QPushButton* m_btnEndTurn = nullptr;
    CPlayerList* m_listPlayers = nullptr;
    QLineEdit* m_editTurnScore = nullptr;
    QLineEdit* m_editRollCount = nullptr;
    QLineEdit* m_editTurnNumber = nullptr;
    CWhiteStatic* m_wndCommentator = nullptr;
    QAction* m_actHint = nullptr;
    CGameDlgAccessibility* m_pAccessibility = nullptr;
    CGameChartDlg* m_pChartDlg = nullptr;
    bool m_bChartDue = false;                 // a game is won and its notices are still to close
    DiceView m_shown;                         // the dice as last shown, their faces as the spin left them
    QPointer<QWidget> m_pFocusBeforeComputer; // the turn's button the keyboard was on when it greyed
    ComputerSpeed m_speed = ComputerSpeed::Normal;

    std::function<void()> m_aboutHandler;
};
