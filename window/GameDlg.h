#pragma once

#include "ComputerSpeed.h"
#include "DialogServices.h"
#include "Game.h"
#include "GameDisplay.h"
#include "GameListeners.h"
#include "GameNotices.h"
#include "GamePacer.h"
#include "GameRecord.h"
#include "GameSeams.h"
#include "LocalLineUp.h"
#include "NetworkPlay.h"
#include "SeedSource.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class CStatisticsStore;
class INetworkLobby;

class CDieButton;
class CGameChartDlg;
class QAction;
class QMenuBar;
class QPushButton;
class QTreeWidget;

// The game window: it owns the game and the objects behind the game's seams
// (its display, its notices, its pacer), and hands the player's clicks,
// commands and the timer's ticks to the game.
class CGameDlg : public QDialog, public INetworkWindow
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
    // A network game's link the program was started with or handed, kept for
    // File > Join Network Game; an empty one leaves the kept link as it is.
    void KeepJoinLink(const QString& link);
    QString JoinLink() const { return m_strJoinLink; }
    // Where network games are hosted and joined; File > Host Network Game and
    // Join Network Game are offered once there is one. Null takes them away.
    void SetNetworkLobby(INetworkLobby* pLobby);
    // Where the lobby comes from at the first Host or Join: the network's
    // module is loaded only then. None, or a source that gives none, greys them.
    using LobbySource = std::function<std::unique_ptr<INetworkLobby>(INetworkWindow&)>;
    void SetNetworkLobbySource(LobbySource source);
    // Where each game's end is counted; Options > Statistics is offered once there is one.
    void SetStatistics(CStatisticsStore* pStatistics);

    static constexpr int kFrameMs = CGamePacer::kFrameMs;
    static constexpr int kDice = CGame::kDice;

    CGame& Game() { return m_game; }
    const CGame& Game() const override { return m_game; }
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
    // Options > House Rules. Rules changed during a game end it, after asking, and a new game starts under them.
    void OnHouseRules();
    void OnStatistics();
    void OnHostNetworkGame();
    // The link field shows the link kept, if any.
    void OnJoinNetworkGame();
    void OnHelpIndex();
    // Picks the dice the expert would keep, and the commentator says the play.
    void OnHint();
    void OnDie(int slot);

    // The game as this window shows it.
    CGameDisplay& Display() { return m_display; }
    const CGameDisplay& Display() const { return m_display; }

    // Asks before a command ends a running game; true when the command may go on.
    bool ConfirmEndGame();

    QPushButton* RollButton() const { return m_controls.btnRoll; }
    QPushButton* EndTurnButton() const { return m_controls.btnEndTurn; }
    CDieButton* DieButton(int slot) const { return m_controls.dice[static_cast<std::size_t>(slot)]; }
    QPushButton* HeldButton(int slot) const { return m_controls.held[static_cast<std::size_t>(slot)]; }
    QTreeWidget* PlayerList() const;
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // The Game Chart once it has been opened.
    CGameChartDlg* GameChart() const { return m_pChartDlg; }
    bool IsTimerRunning() const { return m_pacer.IsTimerRunning(); }

    // Esc and the close box.
    void reject() override;

    // A network game on the window's game.
    SeatWords LocalSeats() const override;
    std::string PlayerName() const override;
    void PlayOnNetwork(INetworkPlay& play, const SeatWords& seats, bool bKeepsHighScores) override;
    void StartNetworkGame() override;
    void NetworkStepDue() override;
    void EndNetworkPlay(const QString& strWhy) override;
    void ShowNetworkNotice(const QString& strLine) override { m_display.ShowCommentator(strLine); }
    bool IsPlayingOnNetwork() const override { return m_pNetwork != nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool ConfirmQuit();
    void StartNewGame();
    // The rules of the next game, in the window's title at once.
    void UseRules(const RuleSet& rules);
    void SetComputerSpeed(ComputerSpeed speed);
    QAction* SpeedAction(ComputerSpeed speed) const;
    void BuildControls();
    void ConnectSignals();
    void OnTick();
    void OnPauseOver();
    void AfterGameStep(bool bWasPlaying);
    void ShowPausing(bool bPausing);
    // A won game's chart, once its last notice has closed.
    void ShowChartWhenDue();
    void CountGameInStatistics();
    bool TakeLobby();
    void OnRollOrEndTurn(bool bBank);
    void BackToLocalPlay();

    // The seeds of the window's game: the application's, or a network game's.
    class CSeedSwitch : public ISeedSource
    {
    public:
        explicit CSeedSwitch(ISeedSource& local) : m_local(local) {}
        void Use(ISeedSource* pNetwork) { m_pNetwork = pNetwork; }
        std::uint32_t NextSeed() override { return m_pNetwork ? m_pNetwork->NextSeed() : m_local.NextSeed(); }

    private:
        ISeedSource& m_local;
        ISeedSource* m_pNetwork = nullptr;
    };

    const DialogServices m_services;
    IProfile& m_profile;
    IDataFile& m_scoreFile;
    CGameRecord m_record; // before the game, which tells it what happens
    CGameListeners m_listeners{m_record};
    CStatisticsStore* m_pStatistics = nullptr;
    INetworkLobby* m_pLobby = nullptr;
    CGamePacer m_pacer;
    CGameDisplay m_display;
    CGameNotices m_notices;
    CSeedSwitch m_seeds;
    CGame m_game;

    QMenuBar* m_pMenuBar = nullptr;
    CGameDisplay::Controls m_controls;
    CGameChartDlg* m_pChartDlg = nullptr;
    bool m_bChartDue = false; // a game is won and its notices are still to close
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    QString m_strRulesReport; // what the settings' house rules refused, told once the window shows

    std::function<void()> m_aboutHandler;
    QString m_strJoinLink;

    LobbySource m_lobbySource;
    std::unique_ptr<INetworkLobby> m_pOwnedLobby;
    INetworkPlay* m_pNetwork = nullptr;
    CLocalLineUp m_localLineUp;
    bool m_bPauseOverWaiting = false; // a pause ended before the network brought what follows it
};
