#pragma once

#include "ComputerSpeed.h"
#include "DialogServices.h"
#include "Game.h"
#include "GameListeners.h"
#include "GameRecord.h"
#include "GameSeams.h"

#include <QBasicTimer>
#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <array>
#include <functional>
#include <set>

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
class CGameDlg : public QDialog, public IGameDisplay, public IGameDialogs, public IGamePacing
{
    Q_OBJECT

public:
    CGameDlg(const DialogServices& services, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile,
             QWidget* parent = nullptr);
    ~CGameDlg() override;

    // Pauses and roll frames are shortened for tests; 1.0 and the default frame are the real ones.
    void SetTimings(double pauseScale, int frameMs);
    // Called at the start of every pause, with its nominal length (a test seam).
    void SetPauseHook(std::function<void(int)> hook) { m_pauseHook = std::move(hook); }
    // Options > Computer Speed, kept in the settings as it is chosen.
    ComputerSpeed Speed() const { return m_speed; }
    // What a pause of the game lasts in this window, before SetTimings scales it.
    int PauseLength(int nominalMs) const;
    // What Help > About does; the application supplies it.
    void SetAboutHandler(std::function<void()> handler) { m_aboutHandler = std::move(handler); }
    // Where each game's end is counted; Options > Statistics is offered once there is one.
    void SetStatistics(CStatisticsStore* pStatistics);

    static constexpr int kFrameMs = 12;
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
    void ShowDieFace(int slot, int value) override;
    void ShowDie(int slot, bool bShow) override;
    void EnableDie(int slot, bool bEnable) override;
    void CheckDie(int slot, bool bCheck) override;
    void ShowHeldDie(int slot, int value, bool bShow) override;
    void ShowRoll(const RollSpin& spin) override;
    void RepaintNow() override;
    void EnableRoll(bool bEnable) override;
    void EnableEndTurn(bool bEnable) override;
    void ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber) override;
    // The commentator's line as its text.
    void ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber);
    void RebuildPlayerRows(const std::vector<Player*>& rows) override;
    void DeselectAllRows() override;
    void SelectRow(int row) override;
    void SetRowScore(int row, int nScore) override;

    // IGameDialogs
    void MessageBox(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text) override;
    std::string RunNewHighScoreDialog() override;
    void RunHighScoresDialog() override;

    // IGamePacing
    void Pause(int ms) override;
    void SetWaitCursor(bool bWait) override;
    void StartTimer(int id, int ms) override;
    void StopTimer(int id) override;

    QPushButton* RollButton() const { return m_btnRoll; }
    QPushButton* EndTurnButton() const { return m_btnEndTurn; }
    CDieButton* DieButton(int slot) const { return m_arrDieButtons[static_cast<std::size_t>(slot)]; }
    QPushButton* HeldButton(int slot) const { return m_arrHeldButtons[static_cast<std::size_t>(slot)]; }
    QTreeWidget* PlayerList() const;
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // The Game Chart once it has been opened.
    CGameChartDlg* GameChart() const { return m_pChartDlg; }
    bool IsTimerRunning() const { return m_timer.isActive(); }

    // Esc and the close box.
    void reject() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ConfirmQuit();
    void SetComputerSpeed(ComputerSpeed speed);
    QAction* SpeedAction(ComputerSpeed speed) const;
    void ShowCommentary(int nTurnScore, int nRollCount, const QString& commentary, int nTurnNumber);
    void BuildControls();
    void ConnectSignals();
    void Wait(int ms);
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
    QPointer<QWidget> m_pFocusBeforeComputer; // the turn's button the keyboard was on when it greyed

    QBasicTimer m_timer;
    int m_nTimerStarts = 0; // the game timer starts with every new game
    int m_nPauseDepth = 0;
    double m_pauseScale = 1.0;
    int m_nFrameMs = kFrameMs;
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    std::set<QWidget*> m_dirty; // controls changed since the last repaint
    std::function<void(int)> m_pauseHook;
    std::function<void()> m_aboutHandler;
};
