#pragma once

#include "DialogServices.h"
#include "NetworkLobby.h"

#include <QDialog>

struct DialogRow;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// File > Host Network Game: the invitation to copy, the port it names, the
// network seats filling with the joining players' names, and what becomes
// of a seat still empty when the host starts. The lobby runs the network;
// Cancel closes the seats again.
class CHostNetworkGameDlg : public QDialog, private INetworkLobbyListener
{
    Q_OBJECT

public:
    enum {
        IDD = 172,
        IDC_LINK = 1101,
        IDC_COPY = 1102,
        IDC_PORT = 1103,
        IDC_SEATS = 1104,
        IDC_EMPTY_COMPUTER = 1105,
        IDC_EMPTY_LEFT_OUT = 1106,
        IDC_START = 1107,
        IDC_CANCEL = 1108,
    };

    CHostNetworkGameDlg(const DialogServices& services, INetworkLobby& lobby, QWidget* pParent = nullptr);
    ~CHostNetworkGameDlg() override;

    EmptySeatChoice m_emptySeats = EmptySeatChoice::NormalComputer;

    void reject() override;

private:
    QWidget* CreateControl(const DialogRow& row);
    void OnInvitationChanged() override;
    void OnSeatsChanged() override;
    void OnGamesFoundChanged() override {}
    void OnCopy();
    void OnPortEdited();
    void OnStart();

    IMessageBoxes& m_boxes;
    INetworkLobby& m_lobby;
    QLineEdit* m_editLink = nullptr;
    QLineEdit* m_editPort = nullptr;
    QTreeWidget* m_listSeats = nullptr;
    QRadioButton* m_radioComputer = nullptr;
    QPushButton* m_btnCopy = nullptr;
};
