#include "GameDlgControls.h"

#include "DialogUnits.h"
#include "DieButton.h"
#include "GameDlgAccessibility.h"
#include "PlayerList.h"
#include "SvgLibrary.h"
#include "WhiteStatic.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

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

} // namespace

QWidget* CGameDlgControls::Create(CSvgLibrary& library, const DialogRow& item, QRect& rect, const DialogUnits& du,
                                  QWidget* parent)
{
    const QString text = QString::fromLatin1(item.text);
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
    case Kind::Die: {
        auto* die = new CDieButton(parent);
        const int side = std::min(rect.width(), rect.height());
        die->setIconSize(QSize(side * 7 / 10, side * 7 / 10));
        die->setEnabled(false);
        w = die;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setEnabled(false);
        w = button;
        break;
    }
    case Kind::Held: {
        auto* held = new QPushButton(parent);
        held->setFlat(true);
        held->setFocusPolicy(Qt::NoFocus);
        const int side = std::min(rect.width(), rect.height());
        held->setIconSize(QSize(side * 7 / 10, side * 7 / 10));
        held->hide();
        w = held;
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
        field->setReadOnly(true);
        // Read-only numbers: Tab goes from dice to buttons to the list without stopping here.
        field->setFocusPolicy(Qt::ClickFocus);
        w = field;
        break;
    }
    case Kind::Bubble: {
        auto* bubble = new QLabel(parent);
        bubble->setPixmap(RenderSvg(library, QStringLiteral(":/res/bubble.svg"), rect.size(), parent->devicePixelRatioF()));
        w = bubble;
        break;
    }
    case Kind::Commentator:
        w = new CWhiteStatic(parent);
        break;
    case Kind::Brain: {
        auto* brain = new QLabel(parent);
        const int side = std::min(rect.width(), rect.height());
        brain->setPixmap(RenderSvg(library, QStringLiteral(":/res/brain.svg"), QSize(side, side), parent->devicePixelRatioF()));
        brain->setAlignment(Qt::AlignCenter);
        w = brain;
        break;
    }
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
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"))->setObjectName(QStringLiteral("actionNewGame"));
    file->addSeparator();
    file->addAction(QStringLiteral("&High Scores"))->setObjectName(QStringLiteral("actionHighScores"));
    file->addAction(QStringLiteral("Game &Chart"))->setObjectName(QStringLiteral("actionGameChart"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"))->setObjectName(QStringLiteral("actionExit"));
    QMenu* options = menuBar->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("&Select Players"))->setObjectName(QStringLiteral("actionSelectPlayers"));
    QAction* statistics = options->addAction(QStringLiteral("S&tatistics"));
    statistics->setObjectName(QStringLiteral("actionStatistics"));
    statistics->setEnabled(false); // until the window is given the statistics to show
    // Its title shows no underlined letter, so Alt+O is the window's own key for it,
    // opening it as Alt+F opens File: its first item ready for Enter.
    auto* openOptions = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), window);
    QObject::connect(openOptions, &QShortcut::activated, menuBar, [menuBar, options] {
        menuBar->setActiveAction(options->menuAction());
        options->setActiveAction(options->actions().value(0));
    });
    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Help &Index"))->setObjectName(QStringLiteral("actionHelpIndex"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About..."))->setObjectName(QStringLiteral("actionAbout"));
    CGameDlgAccessibility::DescribeMenus(menuBar);
    return menuBar;
}
