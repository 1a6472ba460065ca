#include "GameDlg.h"

#include "AppMessageBox.h"
#include "ContextHelp.h"
#include "HelpTables.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "DieButton.h"
#include "GameDlgLayout.h"
#include "HighScoresDlg.h"
#include "NewHighScoreDlg.h"
#include "SelectPlayersDlg.h"
#include "WhiteStatic.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>

namespace {

using GameDlgLayout::Kind;

// Renders an SVG resource to a pixmap of the given logical size, sharp at the screen's scale.
QPixmap RenderSvg(const QString& path, QSize size, qreal dpr)
{
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}

// Image of a player's type in the list: computer, people, or the "no" sign.
QIcon TypeIcon(const Player* p)
{
    if (p->IsType(PlayerWords::kComputer))
        return QIcon(QStringLiteral(":/res/seat-computer-16.svg"));
    if (p->IsType(PlayerWords::kHuman))
        return QIcon(QStringLiteral(":/res/seat-people-16.svg"));
    return QIcon(QStringLiteral(":/res/seat-none-16.svg"));
}

} // namespace

CGameDlg::CGameDlg(ISeedSource& seeds, IProfile& profile, IDataFile& scoreFile, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      CGameFlow(*this, seeds, profile, scoreFile), m_scoreFile(scoreFile),
      m_hIcon(QStringLiteral(":/res/tumbler.svg"))
{
    setWindowTitle(QStringLiteral("Tumbler"));
    setWindowIcon(m_hIcon);
    BuildMenu();
    BuildControls();
    ConnectSignals();
    CContextHelp::Instance().Attach(this, kGameDlgHelp, CContextHelp::TitleBarHelp::None);

    for (int slot = 0; slot < kDice; ++slot)
        ShowDieFace(slot, Dice()[static_cast<std::size_t>(slot)].value);
    RefreshDisplay();
    FillPlayerList();
}

CGameDlg::~CGameDlg()
{
    SavePlayers();
}

void CGameDlg::SetTimings(double pauseScale, int frameMs)
{
    m_pauseScale = pauseScale;
    m_nFrameMs = frameMs;
}

QIcon CGameDlg::FaceIcon(int value)
{
    static const std::array<QIcon, 6> faces = [] {
        std::array<QIcon, 6> icons;
        for (int v = 1; v <= 6; ++v)
            icons[static_cast<std::size_t>(v - 1)] = QIcon(QStringLiteral(":/res/die%1.svg").arg(v));
        return icons;
    }();
    return (value >= 1 && value <= 6) ? faces[static_cast<std::size_t>(value - 1)] : QIcon();
}

void CGameDlg::BuildMenu()
{
    m_pMenuBar = new QMenuBar(this);
    QMenu* file = m_pMenuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"))->setObjectName(QStringLiteral("actionNewGame"));
    file->addSeparator();
    file->addAction(QStringLiteral("&High Scores"))->setObjectName(QStringLiteral("actionHighScores"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"))->setObjectName(QStringLiteral("actionExit"));
    QMenu* options = m_pMenuBar->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("&Select Players"))->setObjectName(QStringLiteral("actionSelectPlayers"));
    QMenu* help = m_pMenuBar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Help &Index"))->setObjectName(QStringLiteral("actionHelpIndex"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About..."))->setObjectName(QStringLiteral("actionAbout"));
}

void CGameDlg::BuildControls()
{
    const DialogUnits du(font());
    const int top = m_pMenuBar->sizeHint().height();
    m_pMenuBar->setGeometry(0, 0, du.X(GameDlgLayout::kWidth), top);
    setFixedSize(du.X(GameDlgLayout::kWidth), top + du.Y(GameDlgLayout::kHeight));
    const qreal dpr = devicePixelRatioF();

    std::size_t nDie = 0, nHeld = 0;
    for (const GameDlgLayout::Item& item : GameDlgLayout::kItems) {
        QRect rect = du.Rect(item.x, item.y, item.cx, item.cy).translated(0, top);
        const QString text = QString::fromLatin1(item.text);
        QWidget* w = nullptr;
        switch (item.kind) {
        case Kind::Line: {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        case Kind::Group:
            w = new QGroupBox(text, this);
            break;
        case Kind::Die: {
            auto* die = new CDieButton(this);
            const int side = std::min(rect.width(), rect.height());
            die->setIconSize(QSize(side * 7 / 10, side * 7 / 10));
            die->setEnabled(false);
            m_arrDieButtons[nDie++] = die;
            w = die;
            break;
        }
        case Kind::Push: {
            auto* button = new QPushButton(text, this);
            button->setEnabled(false);
            (item.id == GameDlgLayout::kRoll ? m_btnRoll : m_btnEndTurn) = button;
            w = button;
            break;
        }
        case Kind::Held: {
            auto* held = new QPushButton(this);
            held->setFlat(true);
            held->setFocusPolicy(Qt::NoFocus);
            const int side = std::min(rect.width(), rect.height());
            held->setIconSize(QSize(side * 7 / 10, side * 7 / 10));
            held->hide();
            m_arrHeldButtons[nHeld++] = held;
            w = held;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Linux fonts can be wider than the layout allowed: grow leftwards, towards the gap.
            rect.setLeft(std::min(rect.left(), rect.right() + 1 - label->sizeHint().width()));
            w = label;
            break;
        }
        case Kind::Field: {
            auto* field = new QLineEdit(this);
            field->setReadOnly(true);
            // Read-only numbers: Tab goes from dice to buttons to the list without stopping here.
            field->setFocusPolicy(Qt::ClickFocus);
            (item.id == GameDlgLayout::kTurnScore    ? m_editTurnScore
             : item.id == GameDlgLayout::kRollCount ? m_editRollCount
                                                     : m_editTurnNumber) = field;
            w = field;
            break;
        }
        case Kind::Bubble: {
            auto* bubble = new QLabel(this);
            bubble->setPixmap(RenderSvg(QStringLiteral(":/res/bubble.svg"), rect.size(), dpr));
            w = bubble;
            break;
        }
        case Kind::Commentator:
            m_wndCommentator = new CWhiteStatic(this);
            w = m_wndCommentator;
            break;
        case Kind::Brain: {
            auto* brain = new QLabel(this);
            const int side = std::min(rect.width(), rect.height());
            brain->setPixmap(RenderSvg(QStringLiteral(":/res/brain.svg"), QSize(side, side), dpr));
            brain->setAlignment(Qt::AlignCenter);
            w = brain;
            break;
        }
        case Kind::List: {
            m_listPlayers = new QTreeWidget(this);
            m_listPlayers->setRootIsDecorated(false);
            m_listPlayers->setSelectionMode(QAbstractItemView::SingleSelection);
            m_listPlayers->setColumnCount(2);
            m_listPlayers->setHeaderLabels({QStringLiteral("Player"), QStringLiteral("Score")});
            m_listPlayers->headerItem()->setTextAlignment(1, Qt::AlignCenter);
            m_listPlayers->header()->setSectionsClickable(false);
            m_listPlayers->header()->setSectionsMovable(false);
            // The widths were set for a font whose base unit is 6 pixels.
            m_listPlayers->setColumnWidth(0, 105 * du.BaseX() / 6);
            m_listPlayers->setColumnWidth(1, 55 * du.BaseX() / 6);
            m_listPlayers->setIconSize(QSize(16, 16));
            QPalette p = m_listPlayers->palette();
            p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
            p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       p.color(QPalette::Active, QPalette::HighlightedText));
            m_listPlayers->setPalette(p);
            w = m_listPlayers;
            break;
        }
        }
        w->setGeometry(rect);
        DialogItems::Set(w, item.id, item.helpId);
    }
    // Pictures and groups only decorate: let the controls stack above them.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->lower();
}

void CGameDlg::ConnectSignals()
{
    // The rules side is no QObject, so its handlers are reached through lambdas.
    connect(findChild<QAction*>(QStringLiteral("actionNewGame")), &QAction::triggered, this, [this] { OnNewGame(); });
    connect(findChild<QAction*>(QStringLiteral("actionHighScores")), &QAction::triggered, this,
            &CGameDlg::OnHighScores);
    connect(findChild<QAction*>(QStringLiteral("actionExit")), &QAction::triggered, this, &CGameDlg::OnExit);
    connect(findChild<QAction*>(QStringLiteral("actionSelectPlayers")), &QAction::triggered, this,
            &CGameDlg::OnSelectPlayers);
    connect(findChild<QAction*>(QStringLiteral("actionHelpIndex")), &QAction::triggered, this,
            &CGameDlg::OnHelpIndex);
    connect(findChild<QAction*>(QStringLiteral("actionAbout")), &QAction::triggered, this, &CGameDlg::OnAbout);
    connect(m_btnRoll, &QPushButton::clicked, this, [this] { OnRoll(); });
    connect(m_btnEndTurn, &QPushButton::clicked, this, [this] { OnEndTurn(); });
    for (int slot = 0; slot < kDice; ++slot)
        connect(m_arrDieButtons[static_cast<std::size_t>(slot)], &QPushButton::clicked, this,
                [this, slot] { OnDie(slot); });
}

void CGameDlg::OnExit()
{
    if (ConfirmEndGame())
        accept();
}

void CGameDlg::OnAbout()
{
    if (!ConfirmEndGame())
        return;
    EndGame();
    if (m_aboutHandler)
        m_aboutHandler();
}

void CGameDlg::OnHighScores()
{
    if (!ConfirmEndGame())
        return;
    EndGame();
    RunHighScoresDialog();
}

void CGameDlg::OnSelectPlayers()
{
    if (!ConfirmEndGame())
        return;
    EndGame();
    CSelectPlayersDlg dlg(this);
    dlg.m_pPlayers = &Seats();
    dlg.exec();
    FillPlayerList();
}

void CGameDlg::OnHelpIndex()
{
    CContextHelp::Instance().HelpIndex(this);
}

void CGameDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter closes the window unless it presses the focused Roll or End Turn.
    const bool bEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (bEnter && event->modifiers() == Qt::NoModifier) {
        QWidget* focus = focusWidget();
        if (focus != m_btnRoll && focus != m_btnEndTurn) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CGameDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    // The design's pauses block the window, so no tick may run inside one.
    if (m_nPauseDepth == 0)
        OnTimer(kTimerId);
}

void CGameDlg::ShowDieFace(int slot, int value)
{
    CDieButton* die = DieButton(slot);
    die->setIcon(FaceIcon(value));
    m_dirty.insert(die);
}

void CGameDlg::ShowDie(int slot, bool bShow)
{
    DieButton(slot)->setVisible(bShow);
}

void CGameDlg::EnableDie(int slot, bool bEnable)
{
    DieButton(slot)->setEnabled(bEnable);
}

void CGameDlg::CheckDie(int slot, bool bCheck)
{
    const QSignalBlocker blocker(DieButton(slot));
    DieButton(slot)->setChecked(bCheck);
}

void CGameDlg::ShowHeldDie(int slot, int value, bool bShow)
{
    QPushButton* held = HeldButton(slot);
    held->setIcon(FaceIcon(value));
    held->setVisible(bShow);
}

void CGameDlg::EnableRoll(bool bEnable)
{
    m_btnRoll->setEnabled(bEnable);
}

void CGameDlg::EnableEndTurn(bool bEnable)
{
    m_btnEndTurn->setEnabled(bEnable);
}

void CGameDlg::ShowFields(int nTurnScore, int nRollCount, const std::string& strCommentator, int nTurnNumber)
{
    m_editTurnScore->setText(QString::number(nTurnScore));
    m_editRollCount->setText(QString::number(nRollCount));
    m_editTurnNumber->setText(QString::number(nTurnNumber));
    m_wndCommentator->setText(QString::fromStdString(strCommentator));
}

void CGameDlg::RebuildPlayerRows(const std::vector<Player*>& rows)
{
    m_listPlayers->clear();
    for (const Player* p : rows) {
        auto* item = new QTreeWidgetItem(m_listPlayers);
        item->setText(0, QString::fromStdString(p->GetName()));
        item->setIcon(0, TypeIcon(p));
        item->setText(1, QString::number(p->m_nScore));
        item->setTextAlignment(1, Qt::AlignCenter);
    }
    m_listPlayers->clearSelection();
}

void CGameDlg::DeselectAllRows()
{
    m_listPlayers->clearSelection();
}

void CGameDlg::SelectRow(int row)
{
    if (QTreeWidgetItem* item = m_listPlayers->topLevelItem(row)) {
        item->setSelected(true);
        m_listPlayers->scrollToItem(item);
    }
}

void CGameDlg::SetRowScore(int row, int nScore)
{
    if (QTreeWidgetItem* item = m_listPlayers->topLevelItem(row))
        item->setText(1, QString::number(nScore));
}

void CGameDlg::MessageBox(const std::string& text, MessageIcon icon)
{
    AppMessageBox::Show(this, QString::fromStdString(text), BoxIcon(icon));
}

bool CGameDlg::AskYesNo(const std::string& text)
{
    return AppMessageBox::AskYesNo(this, QString::fromStdString(text));
}

void CGameDlg::Wait(int ms)
{
    // Paint and timers go on; the player's input waits until the end.
    ++m_nPauseDepth;
    if (ms > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    --m_nPauseDepth;
}

void CGameDlg::Pause(int ms)
{
    if (m_pauseHook)
        m_pauseHook(ms);
    Wait(static_cast<int>(ms * m_pauseScale));
}

void CGameDlg::RepaintNow()
{
    bool bFaces = false;
    for (QWidget* w : m_dirty) {
        if (w->isVisible())
            w->repaint();
        bFaces = true;
    }
    m_dirty.clear();
    // One display frame per face, so the spin can be seen.
    if (bFaces && m_nFrameMs > 0)
        Wait(m_nFrameMs);
}

void CGameDlg::SetWaitCursor(bool bWait)
{
    if (bWait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CGameDlg::StartTimer(int, int ms)
{
    m_timer.start(ms, this);
}

void CGameDlg::StopTimer(int)
{
    m_timer.stop();
}

std::string CGameDlg::RunNewHighScoreDialog()
{
    CNewHighScoreDlg dlg(this);
    dlg.exec();
    return dlg.Comment();
}

void CGameDlg::RunHighScoresDialog()
{
    CHighScoresDlg dlg(&m_scoreFile, this);
    dlg.exec();
}
