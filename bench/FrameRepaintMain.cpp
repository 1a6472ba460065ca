// What one frame of a roll's animation costs in the real game window: a die
// shows its next face and repaints at once, as each frame of the window's roll
// does, with the display delay between frames taken out.
//
//   bench_frame_repaint [--frames N] [--warmup N] [--aim MS] [--check]
//
// Prints the median, 90th percentile, slowest and mean of the timed frames in
// milliseconds and, apart from them, the very first frame (which renders the
// face's SVG for the first time). --check exits 1 when the median is above
// the aim (default 2 ms). The platform is Qt's: QT_QPA_PLATFORM=offscreen or
// xcb on an X display.

#include "DataFile.h"
#include "DieButton.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "MemoryProfile.h"
#include "PlayerSeats.h"
#include "ScriptedSeeds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

struct Options
{
    int frames = 3000;
    int warmup = 120;
    double aimMs = 2.0;
    bool check = false;
};

bool ParseOptions(const QStringList& args, Options& o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == "--frames" && hasValue)
            o.frames = args[++i].toInt(&ok);
        else if (a == "--warmup" && hasValue)
            o.warmup = args[++i].toInt(&ok);
        else if (a == "--aim" && hasValue)
            o.aimMs = args[++i].toDouble(&ok);
        else if (a == "--check")
            o.check = true;
        else
            ok = false;
        if (!ok || o.frames < 1 || o.warmup < 0) {
            std::fprintf(stderr, "usage: bench_frame_repaint [--frames N] [--warmup N] [--aim MS] [--check]\n");
            return false;
        }
    }
    return true;
}

double Percentile(std::vector<double> sorted, double p)
{
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[at];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), options))
        return 2;

    // The score file and anything else the window writes stay in a scratch folder.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    MemoryProfile profile;
    profile.WriteProfileString("", PlayerSeats::kValueNames[0], "Ann;HUMAN;NORMAL");
    profile.WriteProfileString("", PlayerSeats::kValueNames[1], "Cid;COMPUTER;NORMAL");
    for (std::size_t i = 2; i < PlayerSeats::kValueNames.size(); ++i)
        profile.WriteProfileString("", PlayerSeats::kValueNames[i], "-;INACTIVE;NORMAL");
    DataFile scores;
    ScriptedSeeds seeds;
    FakeDialogServices services;

    CGameDlg dlg(services, seeds, profile, scores);
    dlg.SetTimings(0.0, 0);
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg, 10000)) {
        std::fprintf(stderr, "bench_frame_repaint: the game window was never exposed\n");
        return 2;
    }
    // A game under way: all six dice in play and enabled, the human to choose.
    seeds.PushRoll({1, 2, 3, 4, 5, 6});
    dlg.findChild<QAction*>("actionNewGame")->trigger();
    QCoreApplication::processEvents();

    // The slots take turns, as in a roll of all six, and each shows a new face every time.
    auto frame = [&](int i) {
        const int face = (i * 5 + i / 6) % 6 + 1;
        QElapsedTimer timer;
        timer.start();
        dlg.Display().ShowDieFace(i % 6, face);
        dlg.DieButton(i % 6)->repaint();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };

    const double coldMs = frame(0);
    for (int i = 1; i <= options.warmup; ++i)
        frame(i);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(options.frames));
    for (int i = 0; i < options.frames; ++i) {
        ms.push_back(frame(i));
        // Events the window posts meanwhile are handled between frames, not timed.
        if (i % 64 == 0)
            QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    const double median = Percentile(ms, 0.5);
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());

    std::printf("platform %s, window %dx%d at scale %.2f, %d frames\n", qPrintable(QGuiApplication::platformName()),
                dlg.width(), dlg.height(), dlg.devicePixelRatioF(), options.frames);
    std::printf("frame_ms median %.3f p90 %.3f max %.3f mean %.3f first %.3f (aim %.1f)\n", median, Percentile(ms, 0.9),
                ms.back(), mean, coldMs, options.aimMs);
    return options.check && median > options.aimMs ? 1 : 0;
}
