#pragma once

#include "AppMessageBox.h"
#include "ArtCache.h"
#include "ContextHelp.h"
#include "DialogServices.h"
#include "SettingsStorage.h"
#include "SvgLibrary.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

class CExitSignals;
class CGameDlg;
class CSingleInstance;

// The application: one copy per user, the startup screen, then the game
// window until it closes, however it closes. It also owns the settings.
class CGameApp : public QApplication, public CSettingsStorage
{
    Q_OBJECT

public:
    CGameApp(int& argc, char** argv);
    ~CGameApp() override;

    // Runs the whole program: nothing runs after it.
    void InitInstance();

    virtual void ShowAboutBox();

    // The network game's link this copy was started with or a later start
    // handed over, kept for the game window's Join; empty when none came.
    QString JoinLink() const { return m_strJoinLink; }

protected:
    const DialogServices& Services() const { return m_services; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Constructs the game window and runs it until it closes.
    virtual void RunGameWindow();
    // Brings the running game window forward, once there is one, with the
    // later start's activation token (empty when it had none).
    void OnRaiseRequested(const QString& activationToken);
    // The program's arguments, the program first: where a link it is started with is found.
    virtual QStringList CommandLine() const { return arguments(); }

private:
    // False when another copy runs and this start is to end.
    bool TakeSingleInstance();
    // The well-formed link of the command line, or empty; a malformed one is named, not shown.
    QString JoinLinkFromCommandLine() const;
    void KeepJoinLink(const QString& link);
    void OnExitRequested();
    void CloseWindowsForExit();

    AppMessageBox m_boxes;
    CContextHelp m_help{m_boxes};
    CArtCache m_artCache;
    CSvgLibrary m_library{m_artCache};
    const DialogServices m_services{m_help, m_library, m_boxes};
    std::unique_ptr<CSingleInstance> m_pInstance;
    std::unique_ptr<CExitSignals> m_pExitSignals;
    QTimer m_exitTimer;
    bool m_bExitRequested = false;
    QPointer<CGameDlg> m_pMainWnd;
    QString m_strJoinLink;
};
