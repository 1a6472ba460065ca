/*
 * Gives screen readers names and descriptions for the game window's controls and keeps the
 * changing ones in step with play. Fixed texts come from the static functions, while faces and
 * selections reported by slot are stored first and then turned into button names. Storing happens
 * whether or not anyone listens, so every name can be rebuilt from the stored state when listening
 * starts. During a roll changed slots are only marked; the end of the roll names them and says the
 * faces in one sentence.
 */
#include "GameDlgAccessibility.h"

#include "Announcer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace {

using GameDlgLayout::Kind;

// A number field is named by the label that stands before it in the layout.
QString FieldLabel(int id)
{
    // Walks the layout in table order and remembers the latest label passed, so the result depends
    // on each label standing before its field in kItems.
    const char* label = "";
    for (const DialogRow& item : GameDlgLayout::kItems) {
        if (item.kind == Kind::Label)
            label = item.text;
        else if (item.id == id)
            break;
    }
    return QCoreApplication::translate("CGameDlg", label);
}

QString FieldDescription(int id)
{
    // A field with any id but the first two gets the round's text, so a new number field needs a
    // case of its own.
    switch (id) {
    case GameDlgLayout::kTurnScore:
        return CGameDlgAccessibility::tr("Points set aside in this turn so far.");
    case GameDlgLayout::kRollCount:
        return CGameDlgAccessibility::tr("Rolls made in this turn.");
    default:
        return CGameDlgAccessibility::tr("The round of the game being played.");
    }
}

// "Die 3: five"; a slot that shows no face yet has only its number.
QString SlotName(const QString& numbered, int value)
{
    const QString face = CGameDlgAccessibility::FaceWord(value);
    return face.isEmpty() ? numbered : CGameDlgAccessibility::tr("%1: %2", "a die and its face").arg(numbered, face);
}

// The texts are only marked for translation here; tr() looks them up at each use, when a
// translator can already be installed.
const char* const kRollDescription =
    QT_TRANSLATE_NOOP("CGameDlgAccessibility", "Sets the selected dice aside and rolls the others.");
const char* const kMustBank = QT_TRANSLATE_NOOP(
    "CGameDlgAccessibility", "From the third roll on, you may roll again only while every die in play scores.");

void Set(QWidget* control, const QString& name, const QString& description)
{
    // An empty name leaves the control's name alone. Dice and held dice rely on this, since
    // NameButton() gives them theirs.
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

} // namespace

CGameDlgAccessibility::CGameDlgAccessibility(const std::array<QAbstractButton*, kDice>& dice,
                                             const std::array<QAbstractButton*, kDice>& held, QLabel* commentator,
                                             QObject* parent)
    : QObject(parent), m_dice(dice), m_held(held), m_commentator(commentator), m_announcer(new CAnnouncer(commentator))
{
    QAccessible::installActivationObserver(this);
}

CGameDlgAccessibility::~CGameDlgAccessibility()
{
    // Qt keeps a plain pointer to the observer, which would dangle if it outlived this object.
    QAccessible::removeActivationObserver(this);
}

void CGameDlgAccessibility::Describe(QWidget* control, const DialogRow& item)
{
    switch (item.kind) {
    case Kind::Line:
        Set(control, tr("Separator"), tr("A line under the menu."));
        break;
    case Kind::Group:
    case Kind::Label:
        break; // their own text names them
    case Kind::Die:
        Set(control, {}, tr("A die in play. Space or a click selects it to be set aside."));
        break;
    case Kind::Button:
        // Every button row other than kRoll is described as End Turn.
        if (item.id == GameDlgLayout::kRoll)
            Set(control, tr("Roll"), tr(kRollDescription));
        else
            Set(control, tr("End Turn"), tr("Sets the selected dice aside and ends the turn, banking its points."));
        break;
    case Kind::Held:
        Set(control, {}, tr("A die set aside in this turn."));
        break;
    case Kind::Field:
        Set(control, FieldLabel(item.id), FieldDescription(item.id));
        break;
    case Kind::Bubble:
        Set(control, tr("Speech bubble"), tr("Picture: the bubble the commentator speaks in."));
        break;
    // Only the name is fixed here; the description is the current line, set by
    // DescribeCommentator().
    case Kind::Commentator:
        control->setAccessibleName(tr("Commentator"));
        break;
    case Kind::Brain:
        Set(control, tr("Commentator's brain"), tr("Picture: the brain behind the commentator."));
        break;
    case Kind::PlayerList:
        Set(control, tr("Players"), tr("Every player's score. The current player's row is selected."));
        break;
    default:
        break;
    }
}

void CGameDlgAccessibility::ExplainRoll(QWidget* roll, bool bMustBank)
{
    // An empty tip also clears the tooltip left from an earlier call once the rule no longer
    // applies.
    const QString tip = bMustBank ? tr(kMustBank) : QString();
    const QString description = bMustBank ? tip : tr(kRollDescription);
    // Qt tells listeners of every call, changed or not.
    if (roll->toolTip() != tip)
        roll->setToolTip(tip);
    if (roll->accessibleDescription() != description)
        roll->setAccessibleDescription(description);
}

void CGameDlgAccessibility::DescribeMenus(QMenuBar* menuBar)
{
    menuBar->setAccessibleName(tr("Menu"));
    // Actions without a menu are skipped. The mnemonic mark is taken out of a copy, so "&File" is
    // named "File" and the title keeps its Alt key.
    for (QAction* title : menuBar->actions())
        if (QMenu* menu = title->menu())
            menu->setAccessibleName(QString(title->text()).remove(QLatin1Char('&')));
}

QString CGameDlgAccessibility::FaceWord(int value)
{
    static const char* const kWords[] = {
        QT_TR_NOOP("one"),  QT_TR_NOOP("two"),  QT_TR_NOOP("three"),
        QT_TR_NOOP("four"), QT_TR_NOOP("five"), QT_TR_NOOP("six"),
    };
    // Faces count from 1 and the table from 0, so 5 reads kWords[4], "five". Anything outside 1 to
    // 6, such as the 0 each slot starts with, gives an empty word.
    return value >= 1 && value <= 6 ? tr(kWords[value - 1]) : QString();
}

QString CGameDlgAccessibility::DieName(int slot, int value, bool bSelected)
{
    // Slots count from 0 and spoken numbers from 1. Slot 2 with no face yet but selected becomes
    // "Die 3, selected".
    const QString name = SlotName(tr("Die %1").arg(slot + 1), value);
    return bSelected ? tr("%1, selected").arg(name) : name;
}

QString CGameDlgAccessibility::HeldDieName(int slot, int value)
{
    return SlotName(tr("Held die %1").arg(slot + 1), value);
}

void CGameDlgAccessibility::DieFaceShown(int slot, int value)
{
    m_dieFaces[static_cast<std::size_t>(slot)] = value;
    Rename(static_cast<std::size_t>(slot));
}

void CGameDlgAccessibility::DieSelectionChanged(int slot, bool bSelected)
{
    m_selected.set(static_cast<std::size_t>(slot), bSelected);
    Rename(static_cast<std::size_t>(slot));
}

void CGameDlgAccessibility::HeldDieShown(int slot, int value)
{
    m_heldFaces[static_cast<std::size_t>(slot)] = value;
    // Held dice follow the current ones in the shared index: held slot 2 is 6 + 2 = 8, which
    // NameButton() turns back into slot 2.
    Rename(kDice + static_cast<std::size_t>(slot));
}

// A name that lags behind the die's state would be read with it: "five, selected,
// not checked". Only a roll's passing faces wait, and all for the same last frame.
void CGameDlgAccessibility::Rename(std::size_t index)
{
    // The roll animation passes through here every frame: with nobody listening it costs one test.
    if (!QAccessible::isActive())
        return;
    // During a roll every rename waits, whatever caused it. Marking a slot repeatedly is harmless,
    // because its name is built later from the newest stored values.
    if (m_bRolling)
        m_unnamed.set(index);
    else
        NameButton(index);
}

void CGameDlgAccessibility::RollStarted()
{
    // Needs a matching RollEnded(); until then renames are only marked.
    m_bRolling = true;
    m_announcer->HoldDuringRoll(true);
}

// Screen readers do not say a die's new name, even on the die they are on:
// the roll's faces are said with the commentator's lines.
void CGameDlgAccessibility::RollEnded()
{
    m_bRolling = false;
    if (QAccessible::isActive()) {
        QStringList faces;
        // isHidden() tells of the die itself, not of its window. With faces 2 and 5 on the only
        // dice not hidden, the line is "Rolled: two, five."
        for (std::size_t i = 0; i < kDice; ++i)
            if (!m_dice[i]->isHidden())
                faces << FaceWord(m_dieFaces[i]);
        for (std::size_t i = 0; i < m_unnamed.size(); ++i)
            if (m_unnamed.test(i))
                NameButton(i);
        m_announcer->Say(tr("Rolled: %1.").arg(faces.join(tr(", ", "between the faces of a roll"))));
    }
    // Cleared even when nobody listens: if listening stopped during the roll, old marks would
    // otherwise carry over into the next one.
    m_unnamed.reset();
    // The hold ends only after the faces have been passed to Say().
    m_announcer->HoldDuringRoll(false);
}

void CGameDlgAccessibility::NameButton(std::size_t index)
{
    QAbstractButton* button = nullptr;
    QString name;
    if (index < kDice) {
        button = m_dice[index];
        name = DieName(static_cast<int>(index), m_dieFaces[index], m_selected.test(index));
    } else {
        const std::size_t slot = index - kDice;
        button = m_held[slot];
        name = HeldDieName(static_cast<int>(slot), m_heldFaces[slot]);
    }
    // Qt tells listeners of every call, changed or not.
    if (button->accessibleName() != name)
        button->setAccessibleName(name);
}

bool CGameDlgAccessibility::DescribeCommentator()
{
    const QString text = m_commentator->text();
    // The description doubles as the memory of the last line, so an unchanged line returns false
    // and CommentatorChanged() does not say it again.
    if (m_commentator->accessibleDescription() == text)
        return false;
    // Qt 6.4 has no announcement of its own; screen readers hear of the description's change.
    m_commentator->setAccessibleDescription(text);
    return true;
}

// A screen reader reads the description of the control it is on, never of a
// label elsewhere: the line is also said aloud.
void CGameDlgAccessibility::CommentatorChanged()
{
    if (QAccessible::isActive() && DescribeCommentator())
        m_announcer->Say(m_commentator->text());
}

void CGameDlgAccessibility::TurnStarted(const QString& player, bool bComputer)
{
    const QString turn = bComputer ? tr("%1's turn (computer player).").arg(player) : tr("%1's turn.").arg(player);
    QWidget* window = m_commentator->window();
    // Unlike the dice's names, this is kept current even with nobody listening, so Refresh() has
    // no need to restore it.
    if (window->accessibleDescription() != turn)
        window->setAccessibleDescription(turn);
    if (QAccessible::isActive())
        m_announcer->Say(turn);
}

void CGameDlgAccessibility::GameEnded()
{
    QWidget* window = m_commentator->window();
    if (!window->accessibleDescription().isEmpty())
        window->setAccessibleDescription(QString());
}

void CGameDlgAccessibility::Refresh()
{
    if (!QAccessible::isActive())
        return;
    // All names are about to be rebuilt, so pending marks are obsolete; in a running roll, later
    // faces mark their slots again.
    m_unnamed.reset();
    for (std::size_t i = 0; i < m_unnamed.size(); ++i)
        NameButton(i);
    // The result is ignored on purpose of order: the line becomes readable here without being said
    // aloud.
    DescribeCommentator();
}

void CGameDlgAccessibility::accessibilityActiveChanged(bool active)
{
    // When listening stops nothing is undone; the names stay as they are until the next activation
    // refreshes them.
    if (active)
        Refresh();
}
