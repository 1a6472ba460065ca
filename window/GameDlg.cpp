#include "GameDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "DieButton.h"
#include "GameChartDlg.h"
#include "GameDlgAccessibility.h"
#include "GameDlgControls.h"
#include "GameDlgLayout.h"
#include "GameHint.h"
#include "GameTexts.h"
#include "HighScoresDlg.h"
#include "HintText.h"
#include "HouseRulesDlg.h"
#include "HouseRulesSetting.h"
#include "HostNetworkGameDlg.h"
#include "JoinNetworkGameDlg.h"
#include "MessageBoxes.h"
#include "NewHighScoreDlg.h"
#include "PlayerList.h"
#include "RecordBooks.h"
#include "RecordSummary.h"
#include "RuleBooks.h"
#include "SelectPlayersDlg.h"
#include "ScreenFit.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"
#include "SvgLibrary.h"
#include "WhiteStatic.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

using GameDlgLayout::Kind;

} // namespace

CGameDlg::CGameDlg(const DialogServices& services, ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile,
                   QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services), m_profile(profile), m_scoreFile(scoreFile),
      m_pacer({[this] { OnTick(); }, [this] { OnPauseOver(); },
               [this](int slot, int face) { m_display.ShowDieFace(slot, face); },
               [this](bool bPausing) { ShowPausing(bPausing); }, [this] { m_controls.pAccessibility->RollEnded(); },
               [this](int nominalMs) { return PauseLength(nominalMs); }},
              nullptr),
      m_display(services.library, m_pacer, *this), m_notices(services, scoreFile, this), m_seeds(seeds),
      m_game(GameSeams{m_display, m_notices, m_pacer}, m_seeds, profile, scoreFile)
{
    m_game.SetEvents(&m_listeners);
    m_notices.SetGame(&m_game);
    m_notices.SetAllShownHandler([this] { ShowChartWhenDue(); });
    m_listeners.SetGameEndedHandler([this] { CountGameInStatistics(); });
    // The window takes the application's icon: setting it again here would have
    // the X11 plugin draw the SVG at every size a second time during start-up.
    m_pMenuBar = CGameDlgControls::CreateMenu(this);
    BuildControls();
    ConnectSignals();
    m_speed = ComputerSpeedSetting::Load(m_profile);
    const HouseRulesSetting::Loaded rules = HouseRulesSetting::Load(m_profile);
    UseRules(rules.rules);
    m_strRulesReport = HouseRulesSetting::Report(rules.refused);
    SpeedAction(m_speed)->setChecked(true);
    m_services.help.Attach(this, ContextMenuTable(GameDlgLayout::kTable), CContextHelp::TitleBarHelp::None);

    m_display.Attach(m_controls, m_game);
    for (int slot = 0; slot < kDice; ++slot)
        m_display.ShowDieFace(slot, m_display.Tray().FaceAt(slot));
    m_display.ShowFields(m_game.TurnScore(), m_game.RollCount(), m_game.Commentary(), m_game.TurnNumber());
    m_game.FillPlayerList();
    m_controls.pAccessibility->Refresh();
}

CGameDlg::~CGameDlg()
{
    // The chart follows the record, which goes before the window's children do.
    delete m_pChartDlg;
    // A game still running when the window goes ends unfinished.
    m_game.AbandonGame();
    BackToLocalPlay();
    m_pOwnedLobby.reset();
    m_game.Seats().SavePlayers(m_profile);
}

void CGameDlg::BuildControls()
{
    ScreenFit::FitFont(this, GameDlgLayout::kWidth, GameDlgLayout::kHeight, m_pMenuBar->sizeHint().height());
    const DialogUnits du(font());
    const int top = m_pMenuBar->sizeHint().height();
    m_pMenuBar->setGeometry(0, 0, du.X(GameDlgLayout::kWidth), top);
    setFixedSize(du.X(GameDlgLayout::kWidth), top + du.Y(GameDlgLayout::kHeight));

    std::size_t nDie = 0, nHeld = 0;
    ::BuildControls(this, du, top, GameDlgLayout::kTable, [&](const DialogRow& item, QRect& rect) {
        QWidget* w = CGameDlgControls::Create(m_services.library, item, rect, du, this);
        switch (item.kind) {
        case Kind::Die:
            m_controls.dice[nDie++] = static_cast<CDieButton*>(w);
            break;
        case Kind::Button:
            (item.id == GameDlgLayout::kRoll ? m_controls.btnRoll : m_controls.btnEndTurn) =
                static_cast<QPushButton*>(w);
            break;
        case Kind::Held:
            m_controls.held[nHeld++] = static_cast<QPushButton*>(w);
            break;
        case Kind::Field:
            (item.id == GameDlgLayout::kTurnScore   ? m_controls.editTurnScore
             : item.id == GameDlgLayout::kRollCount ? m_controls.editRollCount
                                                    : m_controls.editTurnNumber) = static_cast<QLineEdit*>(w);
            break;
        case Kind::Commentator:
            m_controls.wndCommentator = static_cast<CWhiteStatic*>(w);
            break;
        case Kind::PlayerList:
            m_controls.listPlayers = static_cast<CPlayerList*>(w);
            break;
        default:
            break;
        }
        return w;
    });
    // A longer text in the player's language may have widened the window.
    m_pMenuBar->resize(width(), top);
    // Pictures and groups only decorate: let the controls stack above them.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->lower();
    std::array<QAbstractButton*, kDice> dice{}, held{};
    std::copy(m_controls.dice.begin(), m_controls.dice.end(), dice.begin());
    std::copy(m_controls.held.begin(), m_controls.held.end(), held.begin());
    m_controls.pAccessibility = new CGameDlgAccessibility(dice, held, m_controls.wndCommentator, this);
}

void CGameDlg::ConnectSignals()
{
    // The game is no QObject, so its handlers are reached through lambdas.
    connect(findChild<QAction*>(QStringLiteral("actionNewGame")), &QAction::triggered, this, [this] {
        if (ConfirmEndGame())
            StartNewGame();
    });
    connect(findChild<QAction*>(QStringLiteral("actionHostNetworkGame")), &QAction::triggered, this,
            &CGameDlg::OnHostNetworkGame);
    connect(findChild<QAction*>(QStringLiteral("actionJoinNetworkGame")), &QAction::triggered, this,
            &CGameDlg::OnJoinNetworkGame);
    connect(findChild<QAction*>(QStringLiteral("actionHighScores")), &QAction::triggered, this,
            &CGameDlg::OnHighScores);
    connect(findChild<QAction*>(QStringLiteral("actionGameChart")), &QAction::triggered, this, &CGameDlg::OnGameChart);
    connect(findChild<QAction*>(QStringLiteral("actionExit")), &QAction::triggered, this, &CGameDlg::OnExit);
    connect(findChild<QAction*>(QStringLiteral("actionSelectPlayers")), &QAction::triggered, this,
            &CGameDlg::OnSelectPlayers);
    connect(findChild<QAction*>(QStringLiteral("actionHouseRules")), &QAction::triggered, this,
            &CGameDlg::OnHouseRules);
    connect(findChild<QAction*>(QStringLiteral("actionStatistics")), &QAction::triggered, this,
            &CGameDlg::OnStatistics);
    connect(findChild<QAction*>(QStringLiteral("actionHelpIndex")), &QAction::triggered, this, &CGameDlg::OnHelpIndex);
    connect(findChild<QAction*>(QStringLiteral("actionAbout")), &QAction::triggered, this, &CGameDlg::OnAbout);
    for (ComputerSpeed speed : {ComputerSpeed::Normal, ComputerSpeed::Fast})
        connect(SpeedAction(speed), &QAction::triggered, this, [this, speed] { SetComputerSpeed(speed); });
    m_controls.actHint = findChild<QAction*>(QStringLiteral("actionHint"));
    connect(m_controls.actHint, &QAction::triggered, this, &CGameDlg::OnHint);
    // However a button is pressed (mouse, keyboard, an assistive tool's
    // Press), the game refuses it during a pause and in a computer's turn.
    connect(m_controls.btnRoll, &QPushButton::clicked, this, [this] { OnRollOrEndTurn(false); });
    connect(m_controls.btnEndTurn, &QPushButton::clicked, this, [this] { OnRollOrEndTurn(true); });
    // A click, Space and an assistive tool's Toggle all flip the button; the
    // flip, not the click, is what selects, so no way of ticking a die is missed.
    // The display's own changes (CGameDisplay::CheckDie) are made with the signal blocked.
    for (int slot = 0; slot < kDice; ++slot)
        connect(m_controls.dice[static_cast<std::size_t>(slot)], &QPushButton::toggled, this,
                [this, slot] { OnDie(slot); });
}

void CGameDlg::StartNewGame()
{
    const int nStarts = m_pacer.TimerStarts();
    m_game.OnNewGame();
    // The game counts as started only once its first roll is shown.
    m_display.UpdateHintCommand();
    // A new game's first move is the dice's, wherever the keyboard was before.
    if (m_pacer.TimerStarts() != nStarts)
        DieButton(0)->setFocus(Qt::OtherFocusReason);
}

void CGameDlg::OnExit()
{
    if (ConfirmQuit())
        accept();
}

bool CGameDlg::ConfirmEndGame()
{
    if (m_game.IsGameInProgress() && !m_services.boxes.AskYesNo(this, GameTexts::Message(CGame::kEndGameQuestion)))
        return false;
    // A command that ends the game ends the network game with it.
    if (m_pNetwork)
        m_pNetwork->Leave();
    EndNetworkPlay({});
    return true;
}

void CGameDlg::reject()
{
    if (ConfirmQuit())
        QDialog::reject();
}

// The question says that the program closes, not only the game, and Enter
// answers No: a second Esc or Enter meant for a box already gone loses nothing.
bool CGameDlg::ConfirmQuit()
{
    return !m_game.IsGameInProgress() ||
           m_services.boxes.AskYesNo(this, tr("A game is in progress.\nDo you want to end it and quit Tumbler?"),
                                     DefaultAnswer::No);
}

void CGameDlg::OnAbout()
{
    if (!ConfirmEndGame())
        return;
    m_game.EndGame();
    if (m_aboutHandler)
        m_aboutHandler();
}

void CGameDlg::OnHighScores()
{
    if (!ConfirmEndGame())
        return;
    m_game.EndGame();
    CHighScoresDlg dlg(m_services, &m_scoreFile, this);
    std::vector<RecordBook> found;
    for (const std::string& mark : m_scoreFile.MarksBeside())
        found.push_back(RecordBooks::OfMark(mark));
    dlg.OfferBooks(RecordBooks::List(m_game.NextRules(), found));
    dlg.exec();
    // Otherwise the next result would write the cleared entries back.
    if (dlg.HasClearedFile())
        m_game.ResetHighScores();
}

void CGameDlg::OnGameChart()
{
    if (m_pChartDlg == nullptr)
        m_pChartDlg = new CGameChartDlg(m_services, m_record, this);
    m_pChartDlg->show();
    m_pChartDlg->raise();
    m_pChartDlg->activateWindow();
}

void CGameDlg::SetStatistics(CStatisticsStore* pStatistics)
{
    m_pStatistics = pStatistics;
    findChild<QAction*>(QStringLiteral("actionStatistics"))->setEnabled(m_pStatistics != nullptr);
}

void CGameDlg::OnStatistics()
{
    if (!m_pStatistics || !ConfirmEndGame())
        return;
    m_game.EndGame();
    CStatisticsDlg dlg(m_services, *m_pStatistics, this);
    std::vector<RecordBook> found;
    for (const StatisticsFormat::Book& book : m_pStatistics->BooksBeside()) {
        RecordBook shown = RecordBooks::OfMark(RuleBooks::RecordsMark(book.strName, book.strRules));
        shown.strRules = book.strRules;
        found.push_back(std::move(shown));
    }
    dlg.OfferBooks(RecordBooks::List(m_game.NextRules(), found));
    dlg.exec();
}

// Also at a game cut short by the window closing, when no box is shown over it.
void CGameDlg::CountGameInStatistics()
{
    if (m_pStatistics)
        m_pStatistics->Record(SummaryOf(m_record), isVisible() ? this : nullptr);
}

void CGameDlg::OnSelectPlayers()
{
    if (!ConfirmEndGame())
        return;
    m_game.EndGame();
    CSelectPlayersDlg dlg(m_services, m_game.Seats(), this);
    dlg.exec();
    m_game.FillPlayerList();
}

// The rules are read without ending a game; only a change to them does, as New Game would.
void CGameDlg::OnHouseRules()
{
    CHouseRulesDlg dlg(m_services, m_game.NextRules(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const bool bNewGame = dlg.Rules() != m_game.Rules() && m_game.IsGameInProgress();
    if (bNewGame && !ConfirmEndGame())
        return;
    HouseRulesSetting::Save(m_profile, dlg.Rules());
    UseRules(dlg.Rules());
    if (bNewGame)
        StartNewGame();
}

void CGameDlg::UseRules(const RuleSet& rules)
{
    // A network game plays the game's own rules: the player's wait for their next game here.
    if (m_pNetwork)
        m_localLineUp.KeepRules(rules);
    else
        m_game.SetRules(rules);
    setWindowTitle(HouseRulesSetting::WindowTitle(rules));
}

void CGameDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Said once, over the window and without waiting, as the statistics' troubles are.
    if (!m_strRulesReport.isEmpty())
        QTimer::singleShot(0, this, [this, report = std::exchange(m_strRulesReport, QString())] {
            m_services.boxes.Open(this, report, QMessageBox::Warning, {});
        });
}

void CGameDlg::OnHint()
{
    const std::optional<GameHint> hint = GameHint::For(m_game);
    if (!hint)
        return;
    const CDiceTray& tray = m_display.Tray();
    const unsigned nKeepSlots = tray.SlotsOf(hint->keep);
    for (int slot = 0; slot < kDice; ++slot) {
        const bool bKeep = ((nKeepSlots >> slot) & 1u) != 0;
        if (tray.View().dice[static_cast<std::size_t>(slot)].bInPlay && tray.IsPicked(slot) != bKeep) {
            m_display.AimAt(slot);
            m_game.SelectDie(tray.FaceAt(slot), bKeep);
        }
    }
    m_display.ShowCommentator(CHintText::Of(*hint));
}

// The game hears which face the die shows and whether the click picked it;
// the tray places the pick on the die clicked.
void CGameDlg::OnDie(int slot)
{
    const CDiceTray& tray = m_display.Tray();
    m_display.AimAt(slot);
    m_game.OnDie(tray.FaceAt(slot), !tray.IsPicked(slot));
}

void CGameDlg::OnHelpIndex()
{
    m_services.help.HelpIndex(this);
}

void CGameDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter presses a focused Roll or End Turn and otherwise closes the window,
    // asking first during a game, as Exit does: a player who has just picked dice
    // with Space may press it to confirm them. The two buttons are not
    // auto-default, so neither looks as if Enter pressed it while a die has the focus.
    const bool bReturn = event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier;
    const bool bKeypadEnter = event->key() == Qt::Key_Enter &&
                              (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier);
    if (bReturn || bKeypadEnter) {
        QWidget* focus = focusWidget();
        if (focus == m_controls.btnRoll || focus == m_controls.btnEndTurn)
            static_cast<QPushButton*>(focus)->click();
        else
            OnExit();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CGameDlg::SetNetworkLobby(INetworkLobby* pLobby)
{
    m_pLobby = pLobby;
    for (const char* name : {"actionHostNetworkGame", "actionJoinNetworkGame"})
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(pLobby != nullptr);
}

void CGameDlg::OnHostNetworkGame()
{
    if (!TakeLobby() || !ConfirmEndGame())
        return;
    m_game.EndGame();
    CHostNetworkGameDlg dlg(m_services, *m_pLobby, this);
    dlg.exec();
}

void CGameDlg::OnJoinNetworkGame()
{
    if (!TakeLobby() || !ConfirmEndGame())
        return;
    m_game.EndGame();
    CJoinNetworkGameDlg dlg(m_services, *m_pLobby, m_strJoinLink, this);
    if (dlg.exec() == QDialog::Accepted)
        m_strJoinLink.clear(); // used: a later Join starts from an empty field
}

void CGameDlg::KeepJoinLink(const QString& link)
{
    if (!link.isEmpty())
        m_strJoinLink = link;
}

void CGameDlg::OnTick()
{
    if (m_pNetwork && !m_pNetwork->CanStep(m_game))
        return;
    const bool bWasPlaying = m_game.IsGameInProgress();
    m_game.OnTimer();
    AfterGameStep(bWasPlaying);
}

void CGameDlg::OnPauseOver()
{
    m_bPauseOverWaiting = m_pNetwork && !m_pNetwork->CanStep(m_game);
    if (m_bPauseOverWaiting)
        return;
    const bool bWasPlaying = m_game.IsGameInProgress();
    m_game.OnPauseOver();
    AfterGameStep(bWasPlaying);
}

// Through a pause the dice are not the player's to pick.
void CGameDlg::ShowPausing(bool bPausing)
{
    if (bPausing)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    m_display.UpdateHintCommand();
}

void CGameDlg::AfterGameStep(bool bWasPlaying)
{
    m_display.UpdateHintCommand();
    m_bChartDue = m_bChartDue || (bWasPlaying && !m_game.IsGameInProgress() && m_record.IsFinished());
    ShowChartWhenDue();
}

// A game just won: after the winner's message and the high-score dialogs, its story.
void CGameDlg::ShowChartWhenDue()
{
    if (!m_bChartDue || m_notices.IsShowing() || m_game.Phase() == GamePhase::AwaitingWinnerComment)
        return;
    m_bChartDue = false;
    OnGameChart();
}

QTreeWidget* CGameDlg::PlayerList() const
{
    return m_controls.listPlayers;
}

int CGameDlg::PauseLength(int nominalMs) const
{
    return ComputerSpeedSetting::PauseMs(m_speed, nominalMs, m_game.IsComputerTurn());
}

void CGameDlg::SetComputerSpeed(ComputerSpeed speed)
{
    m_speed = speed;
    SpeedAction(speed)->setChecked(true);
    ComputerSpeedSetting::Save(m_profile, speed);
}

QAction* CGameDlg::SpeedAction(ComputerSpeed speed) const
{
    return findChild<QAction*>(speed == ComputerSpeed::Fast ? QStringLiteral("actionSpeedFast")
                                                            : QStringLiteral("actionSpeedNormal"));
}
