#include "ExitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
int s_nPipe[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> s_previous{};

void OnSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already has a byte waiting, which is all that is needed.
    (void)!::write(s_nPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

CExitSignals::CExitSignals(QObject* parent) : QObject(parent)
{
    Q_ASSERT(s_nPipe[0] < 0);
    if (::pipe2(s_nPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_nPipe[0] = s_nPipe[1] = -1;
        return; // the signals then end the program as they always did
    }
    m_pNotifier = new QSocketNotifier(s_nPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CExitSignals::OnPipeReadable);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &s_previous[i]);
        // A signal ignored by whoever started the game (nohup) stays ignored.
        if (s_previous[i].sa_handler == SIG_IGN)
            ::sigaction(kSignals[i], &s_previous[i], nullptr);
    }
}

CExitSignals::~CExitSignals()
{
    if (s_nPipe[0] < 0)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &s_previous[i], nullptr);
    delete m_pNotifier;
    ::close(s_nPipe[0]);
    ::close(s_nPipe[1]);
    s_nPipe[0] = s_nPipe[1] = -1;
}

void CExitSignals::OnPipeReadable()
{
    char bytes[64];
    while (::read(s_nPipe[0], bytes, sizeof bytes) > 0) {
    }
    emit exitRequested();
}
