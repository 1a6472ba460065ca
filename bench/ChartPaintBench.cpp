/*
 * Measures how long a score chart takes to paint at three display scales. One synthetic game is
 * built on first use and shared by all runs, and each iteration turns its record into chart data
 * and paints that into a reused in-memory image. The entry point sets up Qt before the benchmarks
 * run, because they read the application's palette and font.
 */
#include "GameRecord.h"
#include "Player.h"
#include "ScoreChartData.h"
#include "ScoreChartPainter.h"
#include "ScoreChartStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kSeats = 6;
constexpr int kRounds = 60;

// A long six-seat game, told to the record as the game would tell it.
const CGameRecord& LongGame()
{
    static const CGameRecord record = [] {
        CGameRecord r;
        std::vector<std::unique_ptr<Player>> players;
        std::vector<Player*> lineUp;
        for (int seat = 0; seat < kSeats; ++seat) {
            players.push_back(std::make_unique<Player>("Computer " + std::to_string(seat + 1), "COMPUTER", "NORMAL"));
            lineUp.push_back(players.back().get());
        }
        r.GameStarted(lineUp);
        // The fixed seed repeats the same draws on every run, so timings stay comparable.
        std::mt19937 draws(60);
        std::uniform_int_distribution<int> points(0, 7);
        for (int round = 1; round <= kRounds; ++round)
            for (int seat = 0; seat < kSeats; ++seat) {
                const int n = points(draws);
                r.Rolled(true);
                // A draw of 0 scores nothing and sets the last flag; 1 and 2 also score nothing; 3
                // to 7 give 150 to 350.
                r.TurnScored(seat, round, n < 3 ? 0 : n * 50, n == 0);
            }
        return r;
    }();
    return record;
}

// The chart of the whole game, from the record to the last pixel, into an
// image the size of the window at the given scale.
void BM_PaintChart(benchmark::State& state)
{
    const qreal scale = static_cast<qreal>(state.range(0)) / 100;
    QImage image(QSize(800, 500) * scale, QImage::Format_ARGB32_Premultiplied);
    // Keeps painting in 800 by 500 logical units: argument 150 gives scale 1.5 and 1200 by 750
    // real pixels.
    image.setDevicePixelRatio(scale);
    const CScoreChartStyle style(QApplication::palette(), QApplication::font());
    for (auto _ : state) {
        const ScoreChartData data = ScoreChartData::FromRecord(LongGame());
        QPainter painter(&image);
        CScoreChartPainter(data, style, QRectF(0, 0, 800, 500)).Paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintChart)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform when constructed; a caller's
    // own choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
