/*
 * Plays whole games without a user and checks how they end. Seats are written into a profile, a
 * game is built on it with seeded dice, and PlayToEnd drives it until it is over or its tick bound
 * is reached. One test looks at the final scores, one at the bound itself, and one compares the
 * traces of the same games on a hidden and a shown display. Fixed seeds make a failure repeatable.
 */
#include "FakeGameWindow.h"
#include "Game.h"
#include "GameRecorder.h"
#include "RuleBooks.h"
#include "MemoryProfile.h"
#include "NullDataFile.h"
#include "NullGameWindow.h"
#include "PlayToEnd.h"
#include "SplitMixSeeds.h"
#include "Tournament.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

// Games per row of everyGameEnds, so one row covers game numbers 0 to 999.
constexpr std::uint64_t kGames = 1000;

} // namespace

// A watchdog over the game flow: whatever the seats and the dice, every game
// reaches a single winner with 10,000 points or more in a bounded number of
// timer ticks.
class GamesEndTest : public QObject
{
    Q_OBJECT

private slots:
    void everyGameEnds_data();
    void everyGameEnds();
    void playingStopsAtItsBound();
    void aShownGamePlaysAsOneNobodySees_data();
    void aShownGamePlaysAsOneNobodySees();
};

// Rows range from one seat to six. A seat playing alone has nobody to pass the dice to, and
// cautious seats bank early, which makes for many turns.
void GamesEndTest::everyGameEnds_data()
{
    QTest::addColumn<QStringList>("skills");
    QTest::newRow("mixed four") << QStringList{"DARING", "NORMAL", "CAUTIOUS", "NORMAL"};
    QTest::newRow("six cautious") << QStringList(6, "CAUTIOUS");
    QTest::newRow("daring alone") << QStringList{"DARING"};
    QTest::newRow("experts among the others") << QStringList{"EXPERT", "CAUTIOUS", "EXPERT", "DARING"};
    QTest::newRow("expert alone") << QStringList{"EXPERT"};
    // Neither word is a skill word, yet a profile can hold such text, so the game has to play on
    // with it.
    QTest::newRow("unknown skill words") << QStringList{"daring", ""};
}

void GamesEndTest::everyGameEnds()
{
    QFETCH(QStringList, skills);
    constexpr std::uint32_t kSeed = 20240601;
    MemoryProfile seats;
    // The value names count seats from 0 and SeatString from 1. Seats beyond the row's list are
    // written as inactive, so that no default line-up can slip in.
    for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        seats.WriteProfileString("", PlayerSeats::kValueNames[i],
                                 seat < skills.size() ? Tournament::SeatString(seat + 1, skills[seat].toStdString())
                                                      : "-;INACTIVE;NORMAL");
    }

    long nLongest = 0;
    for (std::uint64_t g = 0; g < kGames; ++g) {
        NullGameWindow window;
        // The same seed layout as TournamentTable::Play, so game g here has the seed of game g in
        // a run with seed 20240601.
        SplitMixSeeds seeds((std::uint64_t(kSeed) << 32) | g);
        NullDataFile scores;
        // A copy for each game: whatever a game might write to its profile stays out of the next
        // one.
        MemoryProfile profile = seats;
        CGame game(window.Seams(), seeds, profile, scores);
        game.OnNewGame();
        // PlayToEnd also returns when it runs out of ticks, so its return alone does not show that
        // the game ended; the check below does.
        const long nTicks = PlayToEnd(game);
        QVERIFY2(!game.IsGameInProgress(),
                 qPrintable(QString("game %1 of seed %2 still runs after %3 ticks").arg(g).arg(kSeed).arg(nTicks)));
        // Once the game is over, the current player is still the one who won it.
        const Player* winner = game.CurrentPlayer();
        QVERIFY(winner->m_nScore >= 10000);
        // The comparison is strict, so a tie for the highest score fails too.
        for (const Player* p : game.Rows())
            QVERIFY(p == winner || p->m_nScore < winner->m_nScore);
        nLongest = std::max(nLongest, nTicks);
    }
    qInfo("%llu games, the longest %ld ticks", static_cast<unsigned long long>(kGames), nLongest);
}

// A person's turn never ends on the timer: the play gives up after the ticks it
// was allowed, with the game still on.
void GamesEndTest::playingStopsAtItsBound()
{
    // Ann is the only person; a computer seat and four inactive ones fill the table.
    MemoryProfile seats;
    seats.WriteProfileString("", PlayerSeats::kValueNames[0], "Ann;HUMAN;NORMAL");
    seats.WriteProfileString("", PlayerSeats::kValueNames[1], Tournament::SeatString(2, "NORMAL"));
    for (int seat = 2; seat < PlayerSeats::kSeatCount; ++seat)
        seats.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(seat)], "-;INACTIVE;NORMAL");
    NullGameWindow window;
    SplitMixSeeds seeds(7);
    NullDataFile scores;
    CGame game(window.Seams(), seeds, seats, scores);
    game.OnNewGame();
    // All 50 allowed ticks must be used: a smaller count would mean that the play stopped for
    // another reason.
    QCOMPARE(PlayToEnd(game, 50), 50L);
    QVERIFY(game.IsGameInProgress());
}

// The second row adds the expert and a book chosen by name, so the comparison also covers play
// under set rules.
void GamesEndTest::aShownGamePlaysAsOneNobodySees_data()
{
    QTest::addColumn<QStringList>("skills");
    QTest::addColumn<QString>("book");
    QTest::newRow("three skills") << QStringList{"DARING", "NORMAL", "CAUTIOUS"} << "Tumbler";
    QTest::newRow("experts, Farkle") << QStringList{"EXPERT", "NORMAL"} << "Farkle";
}

// A display that shows nothing is told nothing and the board skips what no one
// sees; the same seeds still play the same rolls, moves and results as a game
// on a display that shows every change.
void GamesEndTest::aShownGamePlaysAsOneNobodySees()
{
    QFETCH(QStringList, skills);
    QFETCH(QString, book);
    MemoryProfile seats;
    for (int seat = 0; seat < PlayerSeats::kSeatCount; ++seat)
        seats.WriteProfileString("", PlayerSeats::kValueNames[static_cast<std::size_t>(seat)],
                                 seat < skills.size() ? Tournament::SeatString(seat + 1, skills[seat].toStdString())
                                                      : "-;INACTIVE;NORMAL");
    const RuleSet rules = *RuleBooks::Find(book.toStdString());
    // Plays the same 60 games on the given display and returns their joined trace. Only the seams
    // differ between the two calls; seeds, seats and rules are the same.
    auto trace = [&](const GameSeams& seams) {
        std::string text;
        SimTotals totals;
        for (std::uint64_t g = 0; g < 60; ++g) {
            SplitMixSeeds seeds((std::uint64_t(5) << 32) | g);
            NullDataFile scores;
            MemoryProfile profile = seats;
            CGame game(seams, seeds, profile, scores);
            game.SetRules(rules);
            // The recorder appends to the shared text, and is detached below before it goes out of
            // scope at the end of the round.
            GameRecorder recorder(game, totals, &text);
            game.SetEvents(&recorder);
            game.OnNewGame();
            PlayToEnd(game);
            game.SetEvents(nullptr);
            recorder.GameWon();
        }
        return text;
    };
    NullGameWindow hidden;
    FakeGameWindow shown;
    const std::string hiddenTrace = trace(hidden.Seams());
    // Two empty traces would be equal as well, so first make sure that games were recorded to
    // their end.
    QVERIFY(hiddenTrace.find("winner") != std::string::npos);
    QVERIFY(hiddenTrace == trace(shown.Seams()));
}

QTEST_APPLESS_MAIN(GamesEndTest)
#include "GamesEndTest.moc"
