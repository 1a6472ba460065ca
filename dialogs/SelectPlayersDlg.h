#pragma once

#include "DialogServices.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>

struct DialogRow;
class Player;
class PlayerSeats;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QShowEvent;

// Edits the game window's six seats in place: every type or skill click and
// every keystroke in the Name field goes into the selected seat's record at
// once, and nothing is undone on closing. Exit insists on two active seats;
// Esc and the close box leave without asking.
//
// The list is filled when the dialog is first shown (by exec() or show()),
// not in the constructor.
class CSelectPlayersDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 135 };

    static constexpr int IDC_PLAYERS = 1002;
    static constexpr int IDC_TYPE_INACTIVE = 1012;
    static constexpr int IDC_TYPE_HUMAN = 1013;
    static constexpr int IDC_TYPE_COMPUTER = 1014;
    static constexpr int IDC_NAME = 1015;
    static constexpr int IDC_SKILL_DARING = 1016;
    static constexpr int IDC_SKILL_NORMAL = 1017;
    static constexpr int IDC_SKILL_CAUTIOUS = 1018;
    static constexpr int IDC_SKILL_EXPERT = 1019;
    static constexpr int IDC_SKILL_GROUP = 1020;
    static constexpr int IDC_TYPE_NETWORK = 1021;
    static constexpr int IDC_EXIT = 1;
    static constexpr int IDC_HELP = 9;

    static constexpr int kMaxNameLength = 30;

    // Indexes into m_imageList, which are also the seat pictures' order.
    enum SeatImage { kImageComputer = 0, kImagePeople = 1, kImageNone = 2, kImageNetwork = 3 };

    CSelectPlayersDlg(const DialogServices& services, PlayerSeats& players, QWidget* pParent = nullptr);

    QLineEdit* m_editName = nullptr;
    QListWidget* m_listPlayers = nullptr;
    QString m_strName;
    int m_nType = -1;  // 0 inactive, 1 human, 2 computer, 3 network, -1 none checked
    int m_nSkill = -1; // 0 daring, 1 normal, 2 cautious, 3 expert, -1 none checked
    std::array<QIcon, 4> m_imageList;

    // true: controls into the fields; false: fields into the controls.
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    virtual bool OnInitDialog();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void OnClickList();
    void OnTypeChanged();
    void OnSkillChanged();
    void OnNameChanged();
    virtual void OnOK();
    void OnHelp();

private:
    void CreateControls();
    QWidget* CreateControl(const DialogRow& row);
    void SetTabOrder();
    static void MakeTabStop(QButtonGroup* group, QAbstractButton* stop);
    void ShowSelectedPlayer();
    QListWidgetItem* SelectedItem() const;
    Player* SelectedPlayer() const;
    void SelectFirstItem();
    void EnableSkills(bool bEnable);
    void FitNameLimit(const QString& strName);
    static void CheckRadio(QButtonGroup* group, int nIndex);

    const DialogServices m_services;
    PlayerSeats& m_players;
    QButtonGroup* m_groupType = nullptr;
    QButtonGroup* m_groupSkill = nullptr;
    QGroupBox* m_boxSkill = nullptr;
    bool m_bExchanging = false;
    bool m_bDeliveringClick = false;
    bool m_bInitialised = false;
};
