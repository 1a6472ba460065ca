#include "GameDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "DiceArt.h"
#include "DieButton.h"
#include "GameChartDlg.h"
#include "GameDlgAccessibility.h"
#include "GameDlgControls.h"
#include "GameDlgLayout.h"
#include "GameHint.h"
#include "GameTexts.h"
#include "HighScoresDlg.h"
#include "HintText.h"
#include "MessageBoxes.h"
#include "NewHighScoreDlg.h"
#include "Player.h"
#include "PlayerList.h"
#include "RecordSummary.h"
#include "SelectPlayersDlg.h"
#include "ScreenFit.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"
#include "StoredText.h"
#include "SvgLibrary.h"
#include "WhiteStatic.h"

#include <QApplication>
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
      m_pacer({[this] { OnTick(); }, [this] { OnPauseOver(); }, [this](int slot, int face) { ShowDieFace(slot, face); },
               [this](bool bPausing) { ShowPausing(bPausing); }, [this] { m_pAccessibility->RollEnded(); },
               [this](int nominalMs) { return PauseLength(nominalMs); }},
              nullptr),
      m_notices(services, scoreFile, this), m_game(GameSeams{*this, m_notices, m_pacer}, seeds, profile, scoreFile)
{
    setWindowTitle(QStringLiteral("Tumbler"));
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
    SpeedAction(m_speed)->setChecked(true);
    m_services.help.Attach(this, ContextMenuTable(GameDlgLayout::kTable), CContextHelp::TitleBarHelp::None);

    for (int slot = 0; slot < kDice; ++slot)
        ShowDieFace(slot, m_game.Dice()[static_cast<std::size_t>(slot)].value);
    ShowFields(m_game.TurnScore(), m_game.RollCount(), m_game.Commentary(), m_game.TurnNumber());
    m_game.FillPlayerList();
    m_pAccessibility->Refresh();
}

CGameDlg::~CGameDlg()
{
    // The chart follows the record, which goes before the window's children do.
    delete m_pChartDlg;
    // A game still running when the window goes ends unfinished.
    m_game.AbandonGame();
    m_game.Seats().SavePlayers(m_profile);
}

QIcon CGameDlg::FaceIcon(int value) const
{
    return (value >= 1 && value <= 6) ? m_services.library.Icon(DieFacePicture(value)) : QIcon();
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
            m_arrDieButtons[nDie++] = static_cast<CDieButton*>(w);
            break;
        case Kind::Button:
            (item.id == GameDlgLayout::kRoll ? m_btnRoll : m_btnEndTurn) = static_cast<QPushButton*>(w);
            break;
        case Kind::Held:
            m_arrHeldButtons[nHeld++] = static_cast<QPushButton*>(w);
            break;
        case Kind::Field:
            (item.id == GameDlgLayout::kTurnScore   ? m_editTurnScore
             : item.id == GameDlgLayout::kRollCount ? m_editRollCount
                                                    : m_editTurnNumber) = static_cast<QLineEdit*>(w);
            break;
        case Kind::Commentator:
            m_wndCommentator = static_cast<CWhiteStatic*>(w);
            break;
        case Kind::PlayerList:
            m_listPlayers = static_cast<CPlayerList*>(w);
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
    std::copy(m_arrDieButtons.begin(), m_arrDieButtons.end(), dice.begin());
    std::copy(m_arrHeldButtons.begin(), m_arrHeldButtons.end(), held.begin());
    m_pAccessibility = new CGameDlgAccessibility(dice, held, m_wndCommentator, this);
}

void CGameDlg::ConnectSignals()
{
    // The game is no QObject, so its handlers are reached through lambdas.
    connect(findChild<QAction*>(QStringLiteral("actionNewGame")), &QAction::triggered, this, [this] {
        if (!ConfirmEndGame())
            return;
        const int nStarts = m_pacer.TimerStarts();
        m_game.OnNewGame();
        // The game counts as started only once its first roll is shown.
        UpdateHintCommand();
        // A new game's first move is the dice's, wherever the keyboard was before.
        if (m_pacer.TimerStarts() != nStarts)
            DieButton(0)->setFocus(Qt::OtherFocusReason);
    });
    connect(findChild<QAction*>(QStringLiteral("actionHighScores")), &QAction::triggered, this,
            &CGameDlg::OnHighScores);
    connect(findChild<QAction*>(QStringLiteral("actionGameChart")), &QAction::triggered, this, &CGameDlg::OnGameChart);
    connect(findChild<QAction*>(QStringLiteral("actionExit")), &QAction::triggered, this, &CGameDlg::OnExit);
    connect(findChild<QAction*>(QStringLiteral("actionSelectPlayers")), &QAction::triggered, this,
            &CGameDlg::OnSelectPlayers);
    connect(findChild<QAction*>(QStringLiteral("actionStatistics")), &QAction::triggered, this,
            &CGameDlg::OnStatistics);
    connect(findChild<QAction*>(QStringLiteral("actionHelpIndex")), &QAction::triggered, this, &CGameDlg::OnHelpIndex);
    connect(findChild<QAction*>(QStringLiteral("actionAbout")), &QAction::triggered, this, &CGameDlg::OnAbout);
    for (ComputerSpeed speed : {ComputerSpeed::Normal, ComputerSpeed::Fast})
        connect(SpeedAction(speed), &QAction::triggered, this, [this, speed] { SetComputerSpeed(speed); });
    m_actHint = findChild<QAction*>(QStringLiteral("actionHint"));
    connect(m_actHint, &QAction::triggered, this, &CGameDlg::OnHint);
    // However a button is pressed (mouse, keyboard, an assistive tool's
    // Press), the game refuses it during a pause and in a computer's turn.
    connect(m_btnRoll, &QPushButton::clicked, this, [this] { m_game.OnRoll(); });
    connect(m_btnEndTurn, &QPushButton::clicked, this, [this] { m_game.OnEndTurn(); });
    // A click, Space and an assistive tool's Toggle all flip the button; the
    // flip, not the click, is what selects, so no way of ticking a die is missed.
    // The rules' own changes come through CheckDie with the signal blocked.
    for (int slot = 0; slot < kDice; ++slot)
        connect(m_arrDieButtons[static_cast<std::size_t>(slot)], &QPushButton::toggled, this,
                [this, slot] { m_game.OnDie(slot); });
}

void CGameDlg::OnExit()
{
    if (ConfirmQuit())
        accept();
}

bool CGameDlg::ConfirmEndGame()
{
    return !m_game.IsGameInProgress() || m_services.boxes.AskYesNo(this, GameTexts::Message(CGame::kEndGameQuestion));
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
    dlg.exec();
    // Otherwise the next result would write the cleared entries back.
    if (dlg.HasClearedFile())
        m_game.HighScores().ResetToDefaults();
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

void CGameDlg::OnHint()
{
    const std::optional<GameHint> hint = GameHint::For(m_game);
    if (!hint)
        return;
    for (int slot = 0; slot < kDice; ++slot)
        if (m_game.Dice()[static_cast<std::size_t>(slot)].bInPlay)
            m_game.SelectDie(slot, ((hint->nKeepSlots >> slot) & 1u) != 0);
    ShowCommentator(CHintText::Of(*hint));
}

// Every change of the turn comes through the buttons or the fields.
void CGameDlg::UpdateHintCommand()
{
    if (m_actHint)
        m_actHint->setEnabled(m_game.CanPersonSelectDice());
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
        if (focus == m_btnRoll || focus == m_btnEndTurn)
            static_cast<QPushButton*>(focus)->click();
        else
            OnExit();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CGameDlg::OnTick()
{
    const bool bWasPlaying = m_game.IsGameInProgress();
    m_game.OnTimer();
    AfterGameStep(bWasPlaying);
}

void CGameDlg::OnPauseOver()
{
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
    UpdateHintCommand();
}

void CGameDlg::AfterGameStep(bool bWasPlaying)
{
    UpdateHintCommand();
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

void CGameDlg::ShowDieFace(int slot, int value)
{
    m_shown.dice[static_cast<std::size_t>(slot)].value = value;
    DieButton(slot)->setIcon(FaceIcon(value));
    m_pAccessibility->DieFaceShown(slot, value);
}

// The board tells one change at a time: whatever differs from what is shown
// is shown, in the order the controls' own changes always came.
void CGameDlg::ShowDice(const DiceView& view)
{
    for (int slot = 0; slot < kDice; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const DiceView::Die& die = view.dice[i];
        DiceView::Die& shown = m_shown.dice[i];
        if (die.value != shown.value)
            ShowDieFace(slot, die.value);
        if (DieButton(slot)->isHidden() == die.bInPlay)
            ShowDie(slot, die.bInPlay);
        if (DieButton(slot)->isEnabled() != die.bEnabled) {
            DieButton(slot)->setEnabled(die.bEnabled);
            UpdateHintCommand();
        }
        // A click's own toggle undone shows as much as a pick made.
        if (die.bSelected != shown.bSelected || DieButton(slot)->isChecked() != die.bSelected)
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
void CGameDlg::ShowRoll(const RollSpin& spin)
{
    m_pAccessibility->RollStarted();
    m_pacer.SetSpin(spin);
}

void CGameDlg::ShowDie(int slot, bool bShow)
{
    CDieButton* die = DieButton(slot);
    if (!bShow && focusWidget() == die)
        FocusBeforeDie(slot);
    die->setVisible(bShow);
}

// Dice leave play from the right. Left to Qt, the focus of a die taken out
// would walk the tab chain through each die about to follow it; it goes to
// the last die left in play instead, where the player chooses next.
void CGameDlg::FocusBeforeDie(int slot)
{
    for (int s = slot - 1; s >= 0; --s) {
        CDieButton* die = DieButton(s);
        if (!die->isHidden() && die->isEnabled()) {
            die->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (QWidget* next : {static_cast<QWidget*>(m_btnRoll), static_cast<QWidget*>(m_btnEndTurn),
                          static_cast<QWidget*>(m_listPlayers)}) {
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CGameDlg::CheckDie(int slot, bool bCheck)
{
    m_pAccessibility->DieSelectionChanged(slot, bCheck);
    const QSignalBlocker blocker(DieButton(slot));
    DieButton(slot)->setChecked(bCheck);
}

void CGameDlg::ShowHeldDie(int slot, int value, bool bShow)
{
    QPushButton* held = HeldButton(slot);
    held->setIcon(FaceIcon(value));
    held->setVisible(bShow);
    m_pAccessibility->HeldDieShown(slot, value);
}

// The computer plays through the same buttons' state as a person, but the
// buttons are not the player's to press then: they are greyed. The keyboard,
// sent on by the greyed button, comes back to it when a person's dice are in.
void CGameDlg::ShowTurnButtons()
{
    const bool bComputer = m_game.IsComputerTurn();
    QWidget* focus = focusWidget();
    for (QPushButton* button : {m_btnRoll, m_btnEndTurn}) {
        const bool bEnable = (button == m_btnRoll ? m_game.IsRollEnabled() : m_game.IsEndTurnEnabled()) && !bComputer;
        if (!bEnable && bComputer && focus == button)
            m_pFocusBeforeComputer = button;
        button->setEnabled(bEnable);
    }
    if (m_pFocusBeforeComputer && m_game.CanPersonSelectDice()) {
        QWidget* back = m_pFocusBeforeComputer->isEnabled() ? m_pFocusBeforeComputer.data() : DieButton(0);
        m_pFocusBeforeComputer = nullptr;
        if (focusWidget() == m_listPlayers || focusWidget() == nullptr)
            back->setFocus(Qt::OtherFocusReason);
    }
}

// From the third roll on, a die in play that does not score leaves End Turn
// alone: the greyed Roll then says why. The reason goes with the turn, when
// the turn's fields are reset.
void CGameDlg::ExplainRoll()
{
    // The computer's turn greys Roll for a reason of its own.
    const bool bMustBank = m_game.IsTurnInProgress() && !m_game.IsComputerTurn() && m_game.RollCount() >= 3 &&
                           !m_game.IsRollEnabled() && m_game.IsEndTurnEnabled();
    CGameDlgAccessibility::ExplainRoll(m_btnRoll, bMustBank);
}

void CGameDlg::ShowFields(int nTurnScore, int nRollCount, const GameCommentary& commentary, int nTurnNumber)
{
    // A turn's first roll; a roll of six renewed dice has points in the turn already.
    const bool bTurnStarts = commentary.line == GameCommentary::Line::Rolling && nRollCount == 1 && nTurnScore == 0;
    if (bTurnStarts && commentary.pPlayer)
        m_pAccessibility->TurnStarted(StoredText::ToDisplay(commentary.pPlayer->GetName()),
                                      commentary.pPlayer->Type() == SeatType::Computer);
    else if (commentary.line == GameCommentary::Line::NewGamePrompt ||
             commentary.line == GameCommentary::Line::GameOver)
        m_pAccessibility->GameEnded();
    ShowCommentary(nTurnScore, nRollCount, GameTexts::Commentary(commentary), nTurnNumber);
}

void CGameDlg::ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber)
{
    ShowCommentary(nTurnScore, nRollCount, StoredText::ToDisplay(strCommentator), nTurnNumber);
}

void CGameDlg::ShowCommentary(int nTurnScore, int nRollCount, const QString& commentary, int nTurnNumber)
{
    m_editTurnScore->setText(QString::number(nTurnScore));
    m_editRollCount->setText(QString::number(nRollCount));
    m_editTurnNumber->setText(QString::number(nTurnNumber));
    ShowTurnButtons();
    ExplainRoll();
    UpdateHintCommand();
    ShowCommentator(commentary);
}

void CGameDlg::ShowCommentator(const QString& text)
{
    if (text != m_wndCommentator->text()) {
        m_wndCommentator->setText(text);
        m_pAccessibility->CommentatorChanged();
    }
}

QTreeWidget* CGameDlg::PlayerList() const
{
    return m_listPlayers;
}

void CGameDlg::ShowPlayers(const PlayersView& view)
{
    m_listPlayers->Show(view);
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
