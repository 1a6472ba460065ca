// How long the game window takes to answer its player while computers play:
// from a key press (Alt+F, sent through the X server by xdotool) to the File
// menu shown, at random moments of a game of four computer seats played at
// the real pace.
//
//   bench_menu_answer [--samples N] [--seed S] [--aim MS] [--check]
//
// Needs an X display (run it under xvfb-run) and xdotool. Prints the figures
// of the samples taken while the computers play and, apart from them, of a
// few taken with no game running, which show what starting xdotool and the
// window system's round trip cost by themselves. --check exits 1 when the
// slowest answer during play is above the aim (default 100 ms).

#include "DataFile.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "MemoryProfile.h"
#include "PlayerSeats.h"
#include "ScriptedSeeds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

struct Options
{
    int samples = 40;
    quint32 seed = 1;
    double aimMs = 100.0;
    bool check = false;
};

bool ParseOptions(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == "--samples" && hasValue)
            o.samples = args[++i].toInt(&ok);
        else if (a == "--seed" && hasValue)
            o.seed = args[++i].toUInt(&ok);
        else if (a == "--aim" && hasValue)
            o.aimMs = args[++i].toDouble(&ok);
        else if (a == "--check")
            o.check = true;
        else
            ok = false;
        if (!ok || o.samples < 1) {
            std::fprintf(stderr, "usage: bench_menu_answer [--samples N] [--seed S] [--aim MS] [--check]\n");
            return false;
        }
    }
    return true;
}

// Presses Alt+F at random moments, each from a timer of its own, so that the
// press comes wherever the game happens to be, and notes when the File menu
// shows (then closes it). Timers fire inside whatever the window is running,
// so the moment of a press never waits on the game.
class MenuSampler : public QObject
{
public:
    MenuSampler(CGameDlg& dlg, quint32 seed) : m_dlg(dlg), m_random(seed)
    {
        qApp->installEventFilter(this);
        m_clock.start();
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] { Answered(-1.0); });
    }

    // nSamples presses, each after a rest of restMs plus a random part of up
    // to spreadMs, with a game of computers kept going when bPlay.
    std::vector<double> Take(int nSamples, int restMs, int spreadMs, bool bPlay)
    {
        m_ms.clear();
        m_nLeft = nSamples;
        m_nRestMs = restMs;
        m_nSpreadMs = spreadMs;
        m_bPlay = bPlay;
        QEventLoop loop;
        m_pLoop = &loop;
        Next();
        loop.exec();
        m_pLoop = nullptr;
        return m_ms;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (event->type() == QEvent::Show && menu && m_nSentAt >= 0) {
            const double ms = static_cast<double>(m_clock.nsecsElapsed() - m_nSentAt) / 1e6;
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
            Answered(ms);
        }
        return false;
    }

private:
    void Next()
    {
        if (m_nLeft-- == 0) {
            m_pLoop->quit();
            return;
        }
        if (m_bPlay && !m_dlg.Game().IsGameInProgress())
            m_dlg.Game().OnNewGame();
        const int ms = m_nRestMs + static_cast<int>(m_random.bounded(static_cast<quint32>(m_nSpreadMs + 1)));
        QTimer::singleShot(ms, this, [this] { Press(); });
    }

    void Press()
    {
        m_nSentAt = m_clock.nsecsElapsed();
        m_timeout.start(15000);
        QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+f")});
    }

    // A negative figure: the menu never showed.
    void Answered(double ms)
    {
        m_timeout.stop();
        m_nSentAt = -1;
        m_ms.push_back(ms);
        QTimer::singleShot(0, this, [this] { Next(); });
    }

    CGameDlg& m_dlg;
    QRandomGenerator m_random;
    QElapsedTimer m_clock;
    QTimer m_timeout;
    QEventLoop* m_pLoop = nullptr;
    std::vector<double> m_ms;
    qint64 m_nSentAt = -1;
    int m_nLeft = 0, m_nRestMs = 0, m_nSpreadMs = 0;
    bool m_bPlay = false;
};

void Print(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::printf("%s: %zu samples, median %.1f ms, p90 %.1f ms, max %.1f ms, mean %.1f ms\n", what, ms.size(),
                ms[ms.size() / 2], ms[(ms.size() - 1) * 9 / 10], ms.back(), mean);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), options))
        return 2;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "bench_menu_answer: needs an X display (xvfb-run), not %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }

    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    MemoryProfile profile;
    const char* const seats[] = {"Dora;COMPUTER;DARING", "Nora;COMPUTER;NORMAL", "Cato;COMPUTER;CAUTIOUS",
                                 "Exa;COMPUTER;EXPERT"};
    for (std::size_t i = 0; i < PlayerSeats::kValueNames.size(); ++i)
        profile.WriteProfileString("", PlayerSeats::kValueNames[i], i < 4 ? seats[i] : "-;INACTIVE;NORMAL");
    DataFile scores;
    ScriptedSeeds seeds;
    FakeDialogServices services;
    CGameDlg dlg(services, seeds, profile, scores);
    dlg.show();
    dlg.activateWindow();
    if (!QTest::qWaitForWindowExposed(&dlg, 10000) || !QTest::qWaitForWindowActive(&dlg, 10000)) {
        std::fprintf(stderr, "bench_menu_answer: the game window was never shown and active\n");
        return 2;
    }
    MenuSampler sampler(dlg, options.seed);
    const std::vector<double> idle = sampler.Take(5, 200, 0, false);
    std::vector<double> playing = sampler.Take(options.samples, 100, 2400, true);
    const auto nLost = std::count_if(playing.begin(), playing.end(), [](double ms) { return ms < 0; });
    playing.erase(std::remove_if(playing.begin(), playing.end(), [](double ms) { return ms < 0; }), playing.end());

    std::printf("platform %s, four computer seats at the real pace\n", qPrintable(QGuiApplication::platformName()));
    if (std::all_of(idle.begin(), idle.end(), [](double ms) { return ms >= 0; }))
        Print("no game", idle);
    if (!playing.empty())
        Print("computers playing", playing);
    if (nLost > 0)
        std::printf("%ld presses never showed the menu within 15 s\n", static_cast<long>(nLost));
    const bool bMissed =
        playing.empty() || nLost > 0 || *std::max_element(playing.begin(), playing.end()) > options.aimMs;
    return options.check && bMissed ? 1 : 0;
}
