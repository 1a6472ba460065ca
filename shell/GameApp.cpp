#include "GameApp.h"

#include "AboutDlg.h"
#include "ArtCache.h"
#include "ClockSeedSource.h"
#include "ContextHelp.h"
#include "DataFile.h"
#include "DialogStyle.h"
#include "HelpFile.h"
#include "GameDlg.h"
#include "SingleInstance.h"
#include "SvgIconEngine.h"

#include <QStandardPaths>

#include <cstdio>

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tumbler"));
    setOrganizationName(QStringLiteral("Corvane"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("com.example.Tumbler"));
    setStyle(new CDialogStyle);
    // The X11 plugin draws the window icon at four sizes up to 128 pixels and
    // hands them all to the server, some milliseconds of start-up: the icon
    // follows once the first window is painted.
    installEventFilter(this);
}

bool CGameApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(CSvgIconEngine::Icon(QStringLiteral(":/res/tumbler.svg"))); },
            Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

CGameApp::~CGameApp() = default;

CGameApp* CGameApp::Instance()
{
    return qobject_cast<CGameApp*>(QCoreApplication::instance());
}

bool CGameApp::InitInstance()
{
    if (!TakeSingleInstance())
        return false;

    CContextHelp::Instance().SetHelpFile(CHelpFile::HelpFilePathFor(applicationFilePath()));
    CArtCache::Instance().Open(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                               QStringLiteral("/art-cache"));
    if (GetProfileInt("", "ShowStartupScreen", 1) != 0)
        ShowAboutBox();
    RunGameWindow();
    // A cache that cannot be written only means drawing the art again next time.
    CArtCache::Instance().Save();
    return false;
}

bool CGameApp::TakeSingleInstance()
{
    m_pInstance.reset();
    m_pInstance = std::make_unique<CSingleInstance>();
    if (!m_pInstance->Acquire()) {
        if (!m_pInstance->AskFirstToRaise())
            std::fprintf(stderr, "tumbler: a running copy holds %s but did not answer\n",
                         qPrintable(m_pInstance->LockPath()));
        return false;
    }
    connect(m_pInstance.get(), &CSingleInstance::raiseRequested, this, &CGameApp::OnRaiseRequested);
    if (!m_pInstance->Problem().isEmpty())
        std::fprintf(stderr, "tumbler: %s: %s\n",
                     m_pInstance->HoldsLock() ? "later starts cannot bring this copy forward"
                                              : "starting without the check for a running copy",
                     qPrintable(m_pInstance->Problem()));
    return true;
}

void CGameApp::ShowAboutBox()
{
    CAboutDlg dlg(m_pMainWnd);
    dlg.exec();
}

void CGameApp::RunGameWindow()
{
    ClockSeedSource seeds;
    DataFile scores;
    CGameDlg dlg(seeds, *this, scores);
    dlg.SetAboutHandler([this] { ShowAboutBox(); });
    m_pMainWnd = &dlg;
    dlg.exec();
    m_pMainWnd = nullptr;
}

void CGameApp::OnRaiseRequested()
{
    if (!m_pMainWnd)
        return;
    m_pMainWnd->showNormal();
    m_pMainWnd->raise();
    m_pMainWnd->activateWindow();
}
