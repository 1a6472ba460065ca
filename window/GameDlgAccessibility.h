#pragma once

#include "GameDlgLayout.h"

#include <QAccessible>
#include <QObject>
#include <QString>

#include <array>
#include <bitset>

class CAnnouncer;
class QAbstractButton;
class QLabel;
class QMenuBar;
class QWidget;

// The game window as assistive technology sees it: the names and descriptions
// of its controls, the dice's names that follow their faces and selection, the
// commentator's lines, which are its description and are said aloud, and whose
// turn it is. While no assistive technology listens the live names are left
// alone; they catch up as soon as one starts listening.
class CGameDlgAccessibility : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    static constexpr int kDice = 6;

    CGameDlgAccessibility(const std::array<QAbstractButton*, kDice>& dice,
                          const std::array<QAbstractButton*, kDice>& held, QLabel* commentator, QObject* parent);
    ~CGameDlgAccessibility() override;
    CGameDlgAccessibility(const CGameDlgAccessibility&) = delete;
    CGameDlgAccessibility& operator=(const CGameDlgAccessibility&) = delete;

    // The fixed name and description of a control made from this layout item.
    static void Describe(QWidget* control, const DialogRow& item);
    // Roll held back by the third-roll rule says why, in its tooltip and its description;
    // greyed or not for any other reason it has no tooltip.
    static void ExplainRoll(QWidget* roll, bool bMustBank);
    // The menu bar, and each of its menus by its title.
    static void DescribeMenus(QMenuBar* menuBar);

    void DieFaceShown(int slot, int value);
    // Before the button's own state changes, so that a listener finds both new together.
    void DieSelectionChanged(int slot, bool bSelected);
    void HeldDieShown(int slot, int value);
    // A rolling die shows a new face every frame: its name waits for the roll's last one.
    void RollStarted();
    void RollEnded();
    void CommentatorChanged();
    // A new turn: the window says whose it is, and it is said aloud.
    void TurnStarted(const QString& player, bool bComputer);
    void GameEnded();
    // Names everything at once, when someone listens.
    void Refresh();
    const CAnnouncer& Announcer() const { return *m_announcer; }

    static QString FaceWord(int value);                          // "five"
    static QString DieName(int slot, int value, bool bSelected); // "Die 3: five, selected"
    static QString HeldDieName(int slot, int value);             // "Held die 1: one"

private:
    void accessibilityActiveChanged(bool active) override;
    void Rename(std::size_t index);
    void NameButton(std::size_t index);
    bool DescribeCommentator();

    std::array<QAbstractButton*, kDice> m_dice;
    std::array<QAbstractButton*, kDice> m_held;
    QLabel* m_commentator;
    CAnnouncer* m_announcer;
    std::array<int, kDice> m_dieFaces{};
    std::array<int, kDice> m_heldFaces{};
    std::bitset<kDice> m_selected;
    std::bitset<2 * kDice> m_unnamed; // current dice first, then the held ones
    bool m_bRolling = false;
};
