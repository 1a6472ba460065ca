#include "GameDlgControls.h"

#include "ReadOnlyTextAccessible.h"

#include "DialogUnits.h"
#include "DieButton.h"
#include "GameDlgAccessibility.h"
#include "PlayerList.h"
#include "SvgLibrary.h"
#include "WhiteStatic.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWhatsThis>

#include <algorithm>

namespace {

using GameDlgLayout::Kind;

// Renders an SVG resource to a pixmap of the given logical size, sharp at the screen's scale.
QPixmap RenderSvg(CSvgLibrary& library, const QString& path, QSize size, qreal dpr)
{
    QPixmap pixmap = QPixmap::fromImage(library.Drawing(path, size * dpr));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// A die in play starts greyed until the first roll; a held die is a picture
// that takes no focus and shows only once a die is set aside.
QWidget* CreateDieSlot(Kind kind, const QRect& rect, QWidget* parent)
{
    QPushButton* button = nullptr;
    if (kind == Kind::Die) {
        button = new CDieButton(parent);
        button->setEnabled(false);
    } else {
        button = new QPushButton(parent);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    const int side = std::min(rect.width(), rect.height());
    button->setIconSize(QSize(side * 7 / 10, side * 7 / 10));
    return button;
}

// The speech bubble fills its place; the brain keeps square in the middle of its own.
QWidget* CreatePicture(CSvgLibrary& library, Kind kind, const QRect& rect, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    const qreal dpr = parent->devicePixelRatioF();
    if (kind == Kind::Bubble) {
        picture->setPixmap(RenderSvg(library, QStringLiteral(":/res/bubble.svg"), rect.size(), dpr));
    } else {
        const int side = std::min(rect.width(), rect.height());
        picture->setPixmap(RenderSvg(library, QStringLiteral(":/res/brain.svg"), QSize(side, side), dpr));
        picture->setAlignment(Qt::AlignCenter);
    }
    return picture;
}

QAction* AddCommand(QMenu* menu, const QString& text, const char* name, QKeySequence key = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    return action;
}

} // namespace

QWidget* CGameDlgControls::Create(CSvgLibrary& library, const DialogRow& item, QRect& rect, const DialogUnits& du,
                                  QWidget* parent)
{
    const QString text = DialogText(parent, item.text);
    QWidget* w = nullptr;
    switch (item.kind) {
    case Kind::Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        w = line;
        break;
    }
    case Kind::Group:
        w = new QGroupBox(text, parent);
        break;
    case Kind::Die:
    case Kind::Held:
        w = CreateDieSlot(item.kind, rect, parent);
        break;
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setEnabled(false);
        w = button;
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Linux fonts can be wider than the layout allowed: grow leftwards, towards the gap.
        rect.setLeft(std::min(rect.left(), rect.right() + 1 - label->sizeHint().width()));
        w = label;
        break;
    }
    case Kind::Field: {
        auto* field = new QLineEdit(parent);
        // Before any change that a listener hears of makes Qt's own interface for it.
        CReadOnlyTextAccessible::Mark(field);
        field->setReadOnly(true);
        // Read-only numbers: Tab goes from dice to buttons to the list without stopping here.
        field->setFocusPolicy(Qt::ClickFocus);
        w = field;
        break;
    }
    case Kind::Bubble:
    case Kind::Brain:
        w = CreatePicture(library, item.kind, rect, parent);
        break;
    case Kind::Commentator:
        w = new CWhiteStatic(parent);
        break;
    case Kind::PlayerList:
        w = new CPlayerList(library, du.BaseX(), parent);
        break;
    default:
        qFatal("game window row %d: a kind the window does not make", item.id);
    }
    CGameDlgAccessibility::Describe(w, item);
    return w;
}

QMenuBar* CGameDlgControls::CreateMenu(QWidget* window)
{
    auto* menuBar = new QMenuBar(window);
    // The menu titles share the window's Alt keys with its buttons; each menu's items have keys of their own,
    // and the commands games on this desktop share have their usual Ctrl keys.
    QMenu* file = menuBar->addMenu(QCoreApplication::translate("CGameDlg", "&File"));
    AddCommand(file, QCoreApplication::translate("FileMenu", "&New Game"), "actionNewGame", Qt::CTRL | Qt::Key_N);
    file->addSeparator();
    // Greyed until the window is given a network lobby to open them on.
    for (QAction* network :
         {AddCommand(file, QCoreApplication::translate("FileMenu", "Hos&t Network Game..."), "actionHostNetworkGame"),
          AddCommand(file, QCoreApplication::translate("FileMenu", "&Join Network Game..."), "actionJoinNetworkGame")})
        network->setEnabled(false);
    file->addSeparator();
    AddCommand(file, QCoreApplication::translate("FileMenu", "&High Scores"), "actionHighScores", Qt::CTRL | Qt::Key_H);
    AddCommand(file, QCoreApplication::translate("FileMenu", "Game &Chart"), "actionGameChart");
    file->addSeparator();
    AddCommand(file, QCoreApplication::translate("FileMenu", "E&xit"), "actionExit", Qt::CTRL | Qt::Key_Q);
    QMenu* options = menuBar->addMenu(QCoreApplication::translate("CGameDlg", "&Options"));
    options->addAction(QCoreApplication::translate("OptionsMenu", "&Select Players"))
        ->setObjectName(QStringLiteral("actionSelectPlayers"));
    options->addAction(QCoreApplication::translate("OptionsMenu", "&House Rules..."))
        ->setObjectName(QStringLiteral("actionHouseRules"));
    QAction* statistics = options->addAction(QCoreApplication::translate("OptionsMenu", "S&tatistics"));
    statistics->setObjectName(QStringLiteral("actionStatistics"));
    statistics->setEnabled(false); // until the window is given the statistics to show
    QMenu* speed = options->addMenu(QCoreApplication::translate("OptionsMenu", "Computer S&peed"));
    auto* speeds = new QActionGroup(speed);
    for (QAction* choice : {AddCommand(speed, QCoreApplication::translate("SpeedMenu", "&Normal"), "actionSpeedNormal"),
                            AddCommand(speed, QCoreApplication::translate("SpeedMenu", "&Fast"), "actionSpeedFast")}) {
        choice->setCheckable(true);
        speeds->addAction(choice);
    }
    QMenu* help = menuBar->addMenu(QCoreApplication::translate("CGameDlg", "&Help"));
    QAction* hint = help->addAction(QCoreApplication::translate("HelpMenu", "&Hint"));
    hint->setObjectName(QStringLiteral("actionHint"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    hint->setEnabled(false);
    help->addSeparator();
    help->addAction(QCoreApplication::translate("HelpMenu", "Help &Index"))
        ->setObjectName(QStringLiteral("actionHelpIndex"));
    // Then a click on any control shows its popup, as F1 does for the focused one.
    QAction* whatsThis = AddCommand(help, QCoreApplication::translate("HelpMenu", "&What's This?"), "actionWhatsThis",
                                    Qt::SHIFT | Qt::Key_F1);
    QObject::connect(whatsThis, &QAction::triggered, whatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    help->addSeparator();
    help->addAction(QCoreApplication::translate("HelpMenu", "&About..."))->setObjectName(QStringLiteral("actionAbout"));
    CGameDlgAccessibility::DescribeMenus(menuBar);
    return menuBar;
}
