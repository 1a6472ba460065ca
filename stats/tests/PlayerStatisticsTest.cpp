/*
 * Checks how games add up to players' totals, and how the shares and averages follow from them.
 * Short helpers build games and expected totals as plain values, with the ten counts given by
 * position. Each row of games is added in order to fresh statistics, and the resulting list is
 * compared with players expected in the order of their first appearance. The second test needs no
 * games: it fills the totals directly.
 */
#include "PlayerStatistics.h"

#include <QObject>
#include <QTest>

#include <vector>

namespace {

using Games = std::vector<GameSummary>;
using Players = std::vector<PlayerTotals>;

using Seat = GameSummary::Seat;
using Turn = GameSummary::Turn;

// The last member, which marks a seat at another computer, keeps its default here; the row about
// such a seat spells it out.
Seat Human(const char* name, int nFinal = 0)
{
    return {name, false, "", nFinal};
}

Seat Computer(const char* name, const char* skill, int nFinal = 0)
{
    return {name, true, skill, nFinal};
}

GameSummary Finished(std::vector<Seat> seats, std::vector<Turn> turns, int nWinnerRow)
{
    return {std::move(seats), std::move(turns), true, nWinnerRow};
}

GameSummary Abandoned(std::vector<Seat> seats, std::vector<Turn> turns)
{
    return {std::move(seats), std::move(turns), false, GameSummary::kNoWinner};
}

struct Counts
{
    // The Totals calls below give their figures in this order, and a swap would still compile. So
    // {1, 0, 0, 1, 800, 800, 0, 0, 4, 0} reads as 1 game, none finished or won, 1 turn, 800
    // points, best turn 800, no finals, 4 rolls and no bust.
    std::int64_t nGames, nFinished, nWon, nTurns, nPoints, nBestTurn, nHighestFinal, nFinalSum, nRolls, nBusts;
};

PlayerTotals Totals(const char* name, bool bComputer, const char* skill, Counts c)
{
    PlayerTotals p;
    p.strName = name;
    p.bComputer = bComputer;
    p.strSkill = skill;
    p.nGames = c.nGames;
    p.nFinished = c.nFinished;
    p.nWon = c.nWon;
    p.nTurns = c.nTurns;
    p.nPoints = c.nPoints;
    p.nBestTurn = c.nBestTurn;
    p.nHighestFinal = c.nHighestFinal;
    p.nFinalSum = c.nFinalSum;
    p.nRolls = c.nRolls;
    p.nBusts = c.nBusts;
    return p;
}

// Gives one line for each player, so that a failed comparison shows the figures instead of only
// saying that two lists differ.
QByteArray Describe(const Players& players)
{
    QByteArray text;
    for (const PlayerTotals& p : players)
        text += QByteArray::fromStdString(p.strName) + (p.bComputer ? " (computer " + p.strSkill + ")" : "").c_str() +
                QByteArray::fromStdString(": " + std::to_string(p.nGames) + " games " + std::to_string(p.nFinished) +
                                          " finished " + std::to_string(p.nWon) + " won " + std::to_string(p.nTurns) +
                                          " turns " + std::to_string(p.nPoints) + " points best " +
                                          std::to_string(p.nBestTurn) + " highest " + std::to_string(p.nHighestFinal) +
                                          " finals " + std::to_string(p.nFinalSum) + " rolls " +
                                          std::to_string(p.nRolls) + " busts " + std::to_string(p.nBusts) + "\n");
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Games)
Q_DECLARE_METATYPE(Players)
Q_DECLARE_METATYPE(PlayerTotals)

class PlayerStatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesGiveEachPlayersTotals_data();
    void gamesGiveEachPlayersTotals();
    void sharesAndAverages_data();
    void sharesAndAverages();
};

void PlayerStatisticsTest::gamesGiveEachPlayersTotals_data()
{
    QTest::addColumn<Games>("games");
    QTest::addColumn<Players>("expected");

    // Ann banks 400 then 10,000 and wins; Bob busts on his third roll, then banks 350.
    const GameSummary annWins =
        Finished({Human("Ann", 10400), Computer("Bob", "NORMAL", 350)},
                 {{0, 400, 2, false}, {1, 0, 3, true}, {0, 10000, 9, false}, {1, 350, 1, false}}, 0);
    // Ann's rolls are 2 + 9 = 11 and her points 400 + 10000 = 10400; Bob's 3 + 1 = 4 rolls hold
    // one bust, and his best turn is 350.
    QTest::newRow("a finished game") << Games{annWins}
                                     << Players{
                                            Totals("Ann", false, "", {1, 1, 1, 2, 10400, 10000, 10400, 10400, 11, 0}),
                                            Totals("Bob", true, "NORMAL", {1, 1, 0, 2, 350, 350, 350, 350, 4, 1})};
    // Ann's 800 stays out of the highest and summed finals, yet counts as points and as her best
    // turn.
    QTest::newRow("an abandoned game counts its turns, no win and no final score")
        << Games{Abandoned({Human("Ann", 800), Human("Cy", 0)}, {{0, 800, 4, false}, {1, 0, 1, true}})}
        << Players{Totals("Ann", false, "", {1, 0, 0, 1, 800, 800, 0, 0, 4, 0}),
                   Totals("Cy", false, "", {1, 0, 0, 1, 0, 0, 0, 0, 1, 1})};
    QTest::newRow("a seat without a turn yet still played the game")
        << Games{Abandoned({Human("Ann", 500), Human("Cy", 0)}, {{0, 500, 2, false}})}
        << Players{Totals("Ann", false, "", {1, 0, 0, 1, 500, 500, 0, 0, 2, 0}),
                   Totals("Cy", false, "", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
    QTest::newRow("a game without a turn counts for nobody")
        << Games{Abandoned({Human("Ann"), Human("Cy")}, {})} << Players{};
    // Ann's best turn comes from the second game, 10050, and her highest final from the first,
    // 10400. The sums are 10400 + 10050 = 20450 points and 11 + 12 = 23 rolls.
    QTest::newRow("games add up, best and highest are the largest")
        << Games{annWins, Finished({Human("Ann", 10050), Computer("Bob", "NORMAL", 10200)},
                                   {{0, 10050, 12, false}, {1, 10200, 14, false}}, 1)}
        << Players{Totals("Ann", false, "", {2, 2, 1, 3, 20450, 10050, 10400, 20450, 23, 0}),
                   Totals("Bob", true, "NORMAL", {2, 2, 1, 3, 10550, 10200, 10200, 10550, 18, 1})};
    QTest::newRow("a renamed seat and a computer of a person's name are other players")
        << Games{Abandoned({Human("Ann", 400), Human("Anne", 0), Computer("Ann", "DARING", 0)},
                           {{0, 400, 1, false}, {1, 0, 2, true}, {2, 0, 1, true}})}
        << Players{Totals("Ann", false, "", {1, 0, 0, 1, 400, 400, 0, 0, 1, 0}),
                   Totals("Anne", false, "", {1, 0, 0, 1, 0, 0, 0, 0, 2, 1}),
                   Totals("Ann", true, "DARING", {1, 0, 0, 1, 0, 0, 0, 0, 1, 1})};
    // Skill is no part of the key: both games go to one Hal, and the later EXPERT replaces DARING.
    QTest::newRow("a computer shows the skill it played last")
        << Games{Abandoned({Computer("Hal", "DARING")}, {{0, 0, 1, true}}),
                 Abandoned({Computer("Hal", "EXPERT")}, {{0, 300, 1, false}})}
        << Players{Totals("Hal", true, "EXPERT", {2, 0, 0, 2, 300, 300, 0, 0, 2, 1})};
    // The turns of both rows add up, 3000 + 10100 = 13100 points and 5 + 7 = 12 rolls, but game,
    // finish and win count once and the final is 10100 alone.
    QTest::newRow("one player at two rows plays one game, with the better final score")
        << Games{Finished({Human("Ann", 3000), Human("Ann", 10100)}, {{0, 3000, 5, false}, {1, 10100, 7, false}}, 1)}
        << Players{Totals("Ann", false, "", {1, 1, 1, 2, 13100, 10100, 10100, 10100, 12, 0})};
    // With the better row first, the later and lower score must not replace it.
    QTest::newRow("one player at two rows, the better one first")
        << Games{Finished({Human("Ann", 10100), Human("Cy", 600), Human("Ann", 3000)},
                          {{0, 10100, 7, false}, {1, 600, 2, false}, {2, 3000, 5, false}}, 0)}
        << Players{Totals("Ann", false, "", {1, 1, 1, 2, 13100, 10100, 10100, 10100, 12, 0}),
                   Totals("Cy", false, "", {1, 1, 0, 1, 600, 600, 600, 600, 2, 0})};
    // The true at the end marks the remote seat. It gets no entry, while Ann's figures are the
    // same as in the plain finished game.
    QTest::newRow("a seat played at another computer is counted there")
        << Games{Finished({Human("Ann", 10400), Seat{"Friend", false, "", 350, true}},
                          {{0, 400, 2, false}, {1, 350, 1, false}, {0, 10000, 9, false}}, 0)}
        << Players{Totals("Ann", false, "", {1, 1, 1, 2, 10400, 10000, 10400, 10400, 11, 0})};
    const std::string longest(PlayerStatistics::kLongestName, 'x');
    const std::string tooLong(PlayerStatistics::kLongestName + 1, 'x');
    // The longest allowed name is counted and one character more is not; leaving that seat out
    // must not disturb the other's totals.
    QTest::newRow("a name too long to keep is not counted")
        << Games{Abandoned({Seat{longest, false, "", 0}, Seat{tooLong, false, "", 0}},
                           {{0, 350, 1, false}, {1, 350, 1, false}})}
        << Players{Totals(longest.c_str(), false, "", {1, 0, 0, 1, 350, 350, 0, 0, 1, 0})};
}

void PlayerStatisticsTest::gamesGiveEachPlayersTotals()
{
    QFETCH(Games, games);
    QFETCH(Players, expected);

    PlayerStatistics statistics;
    for (const GameSummary& game : games)
        statistics.Add(game);
    QCOMPARE(Describe(statistics.Players()), Describe(expected));
    // The text leaves out a person's skill, so the totals themselves are compared too.
    QVERIFY(statistics.Players() == expected);
}

void PlayerStatisticsTest::sharesAndAverages_data()
{
    QTest::addColumn<PlayerTotals>("player");
    QTest::addColumn<double>("winShare");
    QTest::addColumn<double>("pointsPerTurn");
    QTest::addColumn<double>("averageFinal");
    QTest::addColumn<double>("bustShare");

    QTest::newRow("nothing counted yet") << PlayerTotals{} << 0.0 << 0.0 << 0.0 << 0.0;
    // No game is finished, so win share and average final are 0, while 1000 / 4 = 250 and 2 / 10 =
    // 0.2 are still given.
    QTest::newRow("only abandoned games")
        << Totals("Ann", false, "", {3, 0, 0, 4, 1000, 600, 0, 0, 10, 2}) << 0.0 << 250.0 << 0.0 << 0.2;
    // One win in two finished games gives 0.5, not a quarter of all four; the finals average 20400
    // / 2 = 10200 and the bust share is 4 / 16 = 0.25.
    QTest::newRow("wins are a share of the finished games")
        << Totals("Ann", false, "", {4, 2, 1, 8, 2000, 900, 10300, 20400, 16, 4}) << 0.5 << 250.0 << 10200.0 << 0.25;
}

void PlayerStatisticsTest::sharesAndAverages()
{
    QFETCH(PlayerTotals, player);
    QFETCH(double, winShare);
    QFETCH(double, pointsPerTurn);
    QFETCH(double, averageFinal);
    QFETCH(double, bustShare);

    QCOMPARE(player.WinShare(), winShare);
    QCOMPARE(player.PointsPerTurn(), pointsPerTurn);
    QCOMPARE(player.AverageFinal(), averageFinal);
    QCOMPARE(player.BustShare(), bustShare);
}

QTEST_APPLESS_MAIN(PlayerStatisticsTest)
#include "PlayerStatisticsTest.moc"
