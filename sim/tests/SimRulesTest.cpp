#include "RuleBooks.h"
#include "SimReport.h"
#include "Tournament.h"

#include <QProcess>
#include <QTest>

#include <sstream>

class SimRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void houseRulesAreNamedInTheSummary();
    void aGameThatNeverEndsStopsTheRun();
};

// The game's own rules leave the summary as it always was; any other rules are
// named in it, and the solver's figures say which rules they are for.
void SimRulesTest::houseRulesAreNamedInTheSummary()
{
    const RuleSet farkle = *RuleBooks::Find("Farkle");
    const Tournament tournament({"EXPERT", "NORMAL"}, 3, farkle);
    const SimTotals totals = tournament.Run(20, 1, nullptr, [](std::uint64_t) {});
    QCOMPARE(totals.nGames, std::uint64_t(20));
    std::ostringstream own;
    std::ostringstream house;
    SimReport(3, {"EXPERT", "NORMAL"}, totals).WriteJson(own);
    SimReport(3, {"EXPERT", "NORMAL"}, totals, farkle).WriteJson(house);
    QVERIFY(own.str().find("\"rules\"") == std::string::npos);
    QVERIFY2(house.str().find(",\"rules\":{\"book\":\"Farkle\",\"text\":\"goal=10000,minimum-bank=0,") !=
                 std::string::npos,
             house.str().c_str());

    QProcess sim;
    sim.start(TUMBLER_SIM_PATH, {"--solve", "--rules", "Farkle", "--rule", "goal=5000"});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);
    const QByteArray solved = sim.readAllStandardOutput();
    QVERIFY2(solved.startsWith("rules: Custom (goal=5000,minimum-bank=0,"), solved.constData());
    QVERIFY2(solved.contains("before a player's first bank of the game, at least 500"), solved.constData());
}

// Under a minimum bank as high as the goal these seats play game 12 of seed 1
// past any bound: the run stops with status 3, a line that says so, and no
// summary, instead of playing for ever.
void SimRulesTest::aGameThatNeverEndsStopsTheRun()
{
    QProcess sim;
    sim.start(TUMBLER_SIM_PATH, {"--rule", "minimum-bank=10000", "--rule", "entry-minimum=10000", "--games", "20",
                                 "--seed", "1", "--seats", "EXPERT,DARING", "--json"});
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 3);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    const QByteArray error = sim.readAllStandardError();
    QVERIFY2(error.startsWith("tumbler-sim: game 12 still runs after 100000 steps") && error.count('\n') == 1,
             error.constData());
}

QTEST_APPLESS_MAIN(SimRulesTest)
#include "SimRulesTest.moc"
