/*
 * Feeds hand-written events into a game record and checks the summary drawn from it. No game or
 * dice are involved: rules, start, rolls, scored turns and the ending are direct calls on the
 * record, made in the order of play. The three tests look at the rules' name and text, at the
 * seats, turns and ending, and at the skill a computer is counted under.
 */
#include "GameRecord.h"
#include "Player.h"
#include "RecordSummary.h"
#include "RuleBooks.h"
#include "RuleSetText.h"

#include <QTest>

// The record's game as the statistics count it.
class RecordSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void summaryHoldsTheRecordedGame_data();
    void summaryHoldsTheRecordedGame();
    void computerIsCountedAtTheSkillItPlays_data();
    void computerIsCountedAtTheSkillItPlays();
    void summaryNamesTheRulesOfItsGame_data();
    void summaryNamesTheRulesOfItsGame();
};

void RecordSummaryTest::summaryNamesTheRulesOfItsGame_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("withText");
    QTest::newRow("the game's own") << ""
                                    << "" << false;
    // Only the rules' text goes into the test, which parses it back, so the summary has to find
    // the book's name from the rules themselves.
    QTest::newRow("a named book") << QString::fromStdString(RuleSetText::Format(*RuleBooks::Find("Farkle"))) << "Farkle"
                                  << false;
    QTest::newRow("a set of no book") << "goal=5000"
                                      << "Custom" << true;
}

void RecordSummaryTest::summaryNamesTheRulesOfItsGame()
{
    QFETCH(QString, rules);
    QFETCH(QString, book);
    QFETCH(bool, withText);
    const RuleSet played = RuleSetText::Parse(rules.toStdString()).rules;
    Player ann("Ann", "HUMAN", "NORMAL");
    CGameRecord record;
    // Set before the start and checked after it, so that starting the game is seen to keep the
    // rules.
    record.GameRules(played);
    record.GameStarted({&ann});
    QVERIFY(record.Rules() == played);
    const GameSummary summary = SummaryOf(record);
    QCOMPARE(QString::fromStdString(summary.strBook), book);
    QCOMPARE(summary.strRules, withText ? RuleSetText::Format(played) : std::string());
}

void RecordSummaryTest::summaryHoldsTheRecordedGame_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("won") << true;
    QTest::newRow("ended early") << false;
}

void RecordSummaryTest::summaryHoldsTheRecordedGame()
{
    QFETCH(bool, finished);

    Player ann("Ann", "HUMAN", "NORMAL");
    Player hal("Hal", "COMPUTER", "EXPERT");
    CGameRecord record;
    record.GameStarted({&ann, &hal});
    // The two rolls before the first scored turn must show as its roll count. Counting starts anew
    // after each TurnScored, which gives 2, 1 and 1.
    record.Rolled(true);
    record.Rolled(true);
    record.TurnScored(0, 1, 600, false);
    record.Rolled(false);
    record.TurnScored(1, 1, 0, true);
    record.Rolled(true);
    record.TurnScored(0, 2, 350, false);
    if (finished)
        record.GameFinished(0, {950, 0});
    else
        record.GameAbandoned();

    const GameSummary summary = SummaryOf(record);
    QCOMPARE(summary.seats.size(), std::size_t(2));
    QCOMPARE(summary.seats[0].strName, std::string("Ann"));
    QVERIFY(!summary.seats[0].bComputer);
    QCOMPARE(summary.seats[0].strSkill, std::string()); // a person's seat keeps a skill word it never uses
    // Ann has 600 + 350 = 950 whether or not the game was won. The early end passes no scores, so
    // there the figure can only come from the scored turns.
    QCOMPARE(summary.seats[0].nFinalScore, 950);
    QVERIFY(summary.seats[1].bComputer);
    QCOMPARE(summary.seats[1].strSkill, std::string("EXPERT"));
    QCOMPARE(summary.seats[1].nFinalScore, 0);
    QCOMPARE(summary.turns.size(), std::size_t(3));
    const GameSummary::Turn expected[] = {{0, 600, 2, false}, {1, 0, 1, true}, {0, 350, 1, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(summary.turns[i].nRow, expected[i].nRow);
        QCOMPARE(summary.turns[i].nPoints, expected[i].nPoints);
        QCOMPARE(summary.turns[i].nRolls, expected[i].nRolls);
        QCOMPARE(summary.turns[i].bBust, expected[i].bBust);
    }
    QCOMPARE(summary.bFinished, finished);
    // Row 0 is a real winner here, so a game without one needs a value apart from the rows.
    QCOMPARE(summary.nWinnerRow, finished ? 0 : GameSummary::kNoWinner);
}

void RecordSummaryTest::computerIsCountedAtTheSkillItPlays_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("counted");
    for (const char* skill : {"DARING", "NORMAL", "CAUTIOUS", "EXPERT"})
        QTest::newRow(skill) << skill << skill;
    QTest::newRow("a known word with more after it") << "NORMAL" + QString(70, 'X') << "NORMAL";
    // Matching heeds the case: this word is not taken for DARING but falls back to NORMAL.
    QTest::newRow("a word in other letters") << "daring"
                                             << "NORMAL";
    QTest::newRow("an unknown word") << "GRANDMASTER"
                                     << "NORMAL";
    QTest::newRow("no word") << ""
                             << "NORMAL";
}

void RecordSummaryTest::computerIsCountedAtTheSkillItPlays()
{
    QFETCH(QString, stored);
    QFETCH(QString, counted);

    Player hal("Hal", "COMPUTER", stored.toStdString());
    CGameRecord record;
    record.GameStarted({&hal});
    record.Rolled(true);
    record.TurnScored(0, 1, 600, false);
    record.GameAbandoned();
    QCOMPARE(QString::fromStdString(SummaryOf(record).seats[0].strSkill), counted);
}

QTEST_APPLESS_MAIN(RecordSummaryTest)
#include "RecordSummaryTest.moc"
