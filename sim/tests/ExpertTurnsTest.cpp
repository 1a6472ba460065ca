#include "AddressSanitizer.h"
#include "ExpertStrategy.h"
#include "Game.h"
#include "GameEvents.h"
#include "MemoryProfile.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "PlayToEnd.h"
#include "RuleBooks.h"
#include "Player.h"
#include "SplitMixSeeds.h"
#include "TurnSolver.h"

#include <QTest>

#include <cmath>

namespace {

constexpr bool kSanitized = kUnderAddressSanitizer;

// Takes each turn's banked points and puts the score back to 0, so that the
// game never nears its end and every turn is played as a fresh turn.
class TurnPoints : public IGameEvents
{
public:
    explicit TurnPoints(CGame& game) : m_game(game) {}
    void TurnEnded(bool /*bBank*/, bool bBanked) override
    {
        Player* p = m_game.CurrentPlayer();
        const double x = bBanked ? p->m_nScore : 0;
        p->m_nScore = 0;
        sum += x;
        sumSquares += x * x;
        ++turns;
    }
    double sum = 0;
    double sumSquares = 0;
    long turns = 0;

private:
    CGame& m_game;
};

} // namespace

class ExpertTurnsTest : public QObject
{
    Q_OBJECT

private slots:
    void playedTurnsAverageTheSolvedValue_data();
    void playedTurnsAverageTheSolvedValue();
};

void ExpertTurnsTest::playedTurnsAverageTheSolvedValue_data()
{
    QTest::addColumn<QString>("book");
    for (const RuleBook& book : RuleBooks::Named())
        QTest::newRow(std::string(book.name).c_str())
            << QString::fromUtf8(book.name.data(), qsizetype(book.name.size()));
}

// An Expert seat, played by the game itself for a million turns under each
// named book, banks on average what the solver says a turn of a player on
// the board is worth, within three standard errors. The score put back to 0
// leaves a third bust in a row nothing to take.
void ExpertTurnsTest::playedTurnsAverageTheSolvedValue()
{
    QFETCH(QString, book);
    const RuleSet rules = *RuleBooks::Find(book.toStdString());
    const long kTurns = kSanitized ? 100000 : 1000000;
    MemoryProfile seats;
    seats.WriteSeats({"Exa;COMPUTER;EXPERT"});
    NullGameWindow window;
    SplitMixSeeds dice(20261225);
    NullDataFile scores;
    CGame game(window.Seams(), dice, seats, scores);
    game.SetRules(rules);
    TurnPoints points(game);
    game.SetEvents(&points);
    game.FillPlayerList();
    game.OnNewGame();
    while (points.turns < kTurns && game.IsGameInProgress())
        PlayStep(game);

    QCOMPARE(points.turns, kTurns);
    const double mean = points.sum / double(points.turns);
    const double standardError =
        std::sqrt((points.sumSquares / double(points.turns) - mean * mean) / double(points.turns));
    const double solved = CExpertStrategy::Solver(rules).ExpectedPointsOfTurn();
    qInfo("%ld turns: %.2f points a turn, solved %.2f, standard error %.2f", points.turns, mean, solved, standardError);
    QVERIFY2(
        std::abs(mean - solved) < 3 * standardError,
        qPrintable(QStringLiteral("played %1, solved %2, standard error %3").arg(mean).arg(solved).arg(standardError)));
}

QTEST_APPLESS_MAIN(ExpertTurnsTest)
#include "ExpertTurnsTest.moc"
