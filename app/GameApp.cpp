#include "GameApp.h"

#include "AboutDlg.h"
#include "AppTranslations.h"
#include "ArtCache.h"
#include "ClockSeedSource.h"
#include "ContextHelp.h"
#include "DialogStyle.h"
#include "ExitSignals.h"
#include "HelpFile.h"
#include "JoinLinkText.h"
#include "LobbyLoader.h"
#include "LobbyModule.h"
#include "NetworkLobby.h"
#include "ScoreFilePlace.h"
#include "GameDlg.h"
#include "SingleInstance.h"
#include "WindowActivation.h"
#include "StatisticsStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tumbler"));
    setOrganizationName(QStringLiteral("Corvane"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("com.example.Tumbler"));
    AppTranslations::Install(*this);
    setStyle(new CDialogStyle(m_library));
    // The X11 plugin draws the window icon at four sizes up to 128 pixels and
    // hands them all to the server, some milliseconds of start-up: the icon
    // follows once the first window is painted.
    installEventFilter(this);

    m_pExitSignals = std::make_unique<CExitSignals>();
    connect(m_pExitSignals.get(), &CExitSignals::exitRequested, this, &CGameApp::OnExitRequested);
    // A dialog opened while the window closes (a game's end) is closed in turn.
    m_exitTimer.setInterval(50);
    connect(&m_exitTimer, &QTimer::timeout, this, &CGameApp::CloseWindowsForExit);
}

bool CGameApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(m_library.Icon(QStringLiteral(":/res/tumbler.svg"))); }, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

CGameApp::~CGameApp() = default;

void CGameApp::InitInstance()
{
    m_bExitRequested = false;
    m_exitTimer.stop();
    if (!TakeSingleInstance())
        return;

    m_help.SetHelpFile(CHelpFile::FindHelpFile(applicationFilePath(), QStringLiteral(TUMBLER_DATA_FOLDER)));
    m_artCache.Open(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art-cache"));
    if (GetProfileInt("", "ShowStartupScreen", 1) != 0)
        ShowAboutBox();
    if (!m_bExitRequested)
        RunGameWindow();
    m_exitTimer.stop();
    // A cache that cannot be written only means drawing the art again next time.
    m_artCache.Save();
}

bool CGameApp::TakeSingleInstance()
{
    m_pInstance.reset();
    m_pInstance = std::make_unique<CSingleInstance>();
    const QString link = JoinLinkFromCommandLine();
    if (!m_pInstance->Acquire()) {
        if (!m_pInstance->AskFirstToRaise(CWindowActivation::LaunchToken(), link))
            std::fprintf(stderr, "tumbler: a running copy holds %s but did not answer\n",
                         qPrintable(m_pInstance->LockPath()));
        return false;
    }
    KeepJoinLink(link);
    connect(m_pInstance.get(), &CSingleInstance::joinRequested, this, &CGameApp::KeepJoinLink);
    connect(m_pInstance.get(), &CSingleInstance::raiseRequested, this, &CGameApp::OnRaiseRequested);
    if (!m_pInstance->Problem().isEmpty())
        std::fprintf(stderr, "tumbler: %s: %s\n",
                     m_pInstance->HoldsLock() ? "later starts cannot bring this copy forward"
                                              : "starting without the check for a running copy",
                     qPrintable(m_pInstance->Problem()));
    return true;
}

QString CGameApp::JoinLinkFromCommandLine() const
{
    const QString link = JoinLinkText::SchemeArgument(CommandLine());
    if (link.isEmpty() || JoinLinkText::IsWellFormed(link))
        return link;
    // The secret may be all but right: it stays out of the message.
    std::fprintf(stderr, "tumbler: the tumbler: link it was started with is not a network game's invitation "
                         "(tumbler://HOST:PORT/SECRET) and is left out\n");
    return {};
}

void CGameApp::KeepJoinLink(const QString& link)
{
    if (link.isEmpty())
        return;
    m_strJoinLink = link;
    if (m_pMainWnd)
        m_pMainWnd->KeepJoinLink(link);
}

void CGameApp::ShowAboutBox()
{
    CAboutDlg dlg(m_services, m_pMainWnd);
    dlg.exec();
}

void CGameApp::RunGameWindow()
{
    ClockSeedSource seeds;
    DataFile scores = ScoreFilePlace::Choose(
        GetMachineWideString("", "SharedHighScoreFile").value_or(std::string()),
        LocalPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), LocalPath(QDir::currentPath()));
    CStatisticsStore statistics(m_boxes, CStatisticsFile::DefaultPath());
    CGameDlg dlg(m_services, seeds, *this, scores);
    dlg.SetAboutHandler([this] { ShowAboutBox(); });
    dlg.SetStatistics(&statistics);
    dlg.SetNetworkLobbySource([](INetworkWindow& window) -> std::unique_ptr<INetworkLobby> {
        INetworkLobbyFactory* pFactory = CLobbyLoader::Load(QCoreApplication::applicationDirPath());
        return pFactory ? pFactory->Create(window) : nullptr;
    });
    // Read as soon as the window is up, so that a file that cannot be used is told
    // about before a game is played rather than at its end.
    QTimer::singleShot(0, &dlg, [&statistics, &dlg] { statistics.Statistics(&dlg); });
    m_pMainWnd = &dlg;
    dlg.KeepJoinLink(m_strJoinLink);
    dlg.exec();
    m_pMainWnd = nullptr;
}

void CGameApp::OnRaiseRequested(const QString& activationToken)
{
    if (m_pMainWnd)
        CWindowActivation::BringForward(*m_pMainWnd, activationToken);
}

// SIGTERM, SIGHUP or SIGINT: File > Exit with nobody there to answer its question.
// The window closes as at any close, so the seats are written as always.
void CGameApp::OnExitRequested()
{
    m_bExitRequested = true;
    CloseWindowsForExit();
    m_exitTimer.start();
}

void CGameApp::CloseWindowsForExit()
{
    // The dialogs over the game window first, topmost first: each runs in a
    // loop of its own that must end before the window's can.
    while (QWidget* modal = activeModalWidget()) {
        if (modal == m_pMainWnd)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (activeModalWidget() == modal)
            break; // it would not close; the timer tries again
    }
    if (m_pMainWnd && m_pMainWnd->isVisible())
        m_pMainWnd->accept();
}
