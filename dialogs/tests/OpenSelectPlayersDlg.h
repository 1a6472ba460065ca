/*
 * Opens the player selection dialog on seats parsed from stored text lines and waits until its
 * window is active, so that a test begins where a user would. A test then acts through real mouse
 * events and reads back both sides, the seats and the widgets, since a change has to reach both.
 * The radio helpers turn control ids into small indices that can be compared with a plain number.
 */
#pragma once

#include "DialogItems.h"
#include "FakeDialogServices.h"
#include "PlayerSeats.h"
#include "SelectPlayersDlg.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTest>

// Each line is name;type;skill. One human and one computer are active, just the two that Exit asks
// for, so making either inactive is enough to have it refused.
inline const QStringList kDefaultSeats = {
    "Human #1;HUMAN;NORMAL",         "ICBM Computer;COMPUTER;NORMAL",     "Compact Computer;INACTIVE;NORMAL",
    "Dill Computer;INACTIVE;NORMAL", "Packhard Computer;INACTIVE;NORMAL", "Chatty Computer;INACTIVE;NORMAL",
};

// The order fixes what Checked returns: 0 Inactive, 1 Human, 2 Computer, 3 Network.
inline constexpr int kTypeIds[] = {CSelectPlayersDlg::IDC_TYPE_INACTIVE, CSelectPlayersDlg::IDC_TYPE_HUMAN,
                                   CSelectPlayersDlg::IDC_TYPE_COMPUTER, CSelectPlayersDlg::IDC_TYPE_NETWORK};
// Here 0 is Daring, 1 Normal and 2 Cautious.
inline constexpr int kSkillIds[] = {CSelectPlayersDlg::IDC_SKILL_DARING, CSelectPlayersDlg::IDC_SKILL_NORMAL,
                                    CSelectPlayersDlg::IDC_SKILL_CAUTIOUS};

// Seats made from stored values and the dialog open on them, as the game window runs it;
// its message boxes are answered OK and kept as "text (icon n)".
class OpenSelectPlayersDlg
{
public:
    explicit OpenSelectPlayersDlg(const QStringList& stored = kDefaultSeats)
    {
        // The script holds this, so the object has to stay where it was built.
        services.boxes.script = [this](const QString& text, QMessageBox::Icon icon) {
            messages << QStringLiteral("%1 (icon %2)").arg(text).arg(icon);
            return QMessageBox::Ok;
        };
        // The dialog reads its seats only when first shown.
        for (const QString& s : stored)
            seats.AddPlayer(s.toStdString());
        dlg.show();
        dlg.activateWindow();
        // Focus and key presses depend on an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }

    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(DialogItems::Find(&dlg, id)); }
    QListWidgetItem* Item(int i) const { return dlg.m_listPlayers->item(i); }
    Player* Seat(int i) const { return seats.GetAt(i); }
    QString Name(int i) const { return QString::fromStdString(Seat(i)->GetName()); }
    QString Type(int i) const { return QString::fromStdString(Seat(i)->GetType()); }
    QString Skill(int i) const { return QString::fromStdString(Seat(i)->GetSkill()); }

    int SelectedRow() const
    {
        const auto selected = dlg.m_listPlayers->selectedItems();
        // -1 stands for no selection and for several.
        return selected.size() == 1 ? dlg.m_listPlayers->row(selected.first()) : -1;
    }
    bool ShowsPicture(int row, int image) const
    {
        // Cache keys match only for copies of the same icon, so the item must carry the dialog's
        // own picture and not an equal one drawn anew.
        return Item(row)->icon().cacheKey() == dlg.m_imageList[static_cast<std::size_t>(image)].cacheKey();
    }
    // Index of the checked radio among ids, -1 when none is.
    template <std::size_t N>
    int Checked(const int (&ids)[N]) const
    {
        int checked = -1;
        for (std::size_t i = 0; i < N; ++i)
            if (Button(ids[i])->isChecked())
                checked = checked == -1 ? static_cast<int>(i) : -2;
        return checked;
    }
    bool SkillsEnabled() const
    {
        // True needs the group box and its radios enabled together; a mixed state gives false.
        bool enabled = DialogItems::Find(&dlg, CSelectPlayersDlg::IDC_SKILL_GROUP)->isEnabled();
        for (int id : kSkillIds)
            if (Button(id)->isEnabled() != enabled)
                return false;
        return enabled;
    }

    void ClickItem(int row)
    {
        // Item rectangles are in viewport coordinates, and the viewport is what receives the
        // mouse.
        QTest::mouseClick(dlg.m_listPlayers->viewport(), Qt::LeftButton, {},
                          dlg.m_listPlayers->visualItemRect(Item(row)).center());
    }
    void ClickRadio(int id)
    {
        QAbstractButton* radio = Button(id);
        QStyleOptionButton option;
        option.initFrom(radio);
        // A radio takes clicks only on its indicator and text, so the middle of a wide one could
        // miss.
        const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, indicator.center());
    }

    FakeDialogServices services;
    QStringList messages;
    PlayerSeats seats;
    // Declared after the services and seats it refers to, so it is built last and destroyed first.
    CSelectPlayersDlg dlg{services, seats};
};
