#pragma once

#include "DialogServices.h"
#include "NetworkLobby.h"

#include <QDialog>

#include <vector>

struct DialogRow;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// File > Join Network Game: the games found on the local network, and a
// field for an invitation link. Join goes by the link when one is there,
// else asks the host of the game chosen in the list; Watch goes by the link
// without a seat.
class CJoinNetworkGameDlg : public QDialog, private INetworkLobbyListener
{
    Q_OBJECT

public:
    enum {
        IDD = 173,
        IDC_GAMES = 1121,
        IDC_STATE = 1122,
        IDC_LINK = 1123,
        IDC_JOIN = 1124,
        IDC_CANCEL = 1125,
        IDC_WATCH = 1128,
    };

    // link: shown in the link field to begin with (a link the program was started with or handed).
    CJoinNetworkGameDlg(const DialogServices& services, INetworkLobby& lobby, const QString& link = QString(),
                        QWidget* pParent = nullptr);
    ~CJoinNetworkGameDlg() override;

    void reject() override;

private:
    QWidget* CreateControl(const DialogRow& row);
    void OnInvitationChanged() override {}
    void OnSeatsChanged() override {}
    void OnGamesFoundChanged() override;
    void UpdateJoinButton();
    void OnJoin();
    void OnWatch();

    INetworkLobby& m_lobby;
    std::vector<NetworkGameListing> m_games;
    QTreeWidget* m_listGames = nullptr;
    QLabel* m_labelState = nullptr;
    QLineEdit* m_editLink = nullptr;
    QPushButton* m_btnJoin = nullptr;
    QPushButton* m_btnWatch = nullptr;
};
