/*
 * Plays short games under rule sets other than the game's own and checks what each rule changes:
 * banking, rolling on, busts, scoring, the goal and the high-score file. A set is mostly written
 * as text and parsed, then handed to the game before New Game, which is when it comes into force.
 * From there a test steps through turns by banking picked dice or busting, and then scripting the
 * next roll and letting a timer tick start the next turn. With one player at the table, each turn
 * is also a full round, so a single tick can end the game.
 */
#include "GameTable.h"
#include "RuleBooks.h"
#include "RuleSetText.h"

#include <QTest>

using Dice = std::vector<int>;

namespace {

const char* const kAnn = "Ann;HUMAN;NORMAL";
// Scores nothing: no 1, no 5, no triple, and two pairs where three would count.
const Dice kBust{2, 2, 3, 4, 6, 6};

RuleSet RulesOf(const char* text)
{
    const RuleSetText::Parsed parsed = RuleSetText::Parse(text);
    // Stops a debug build at a misspelt rule, which could otherwise leave a test running under
    // rules it did not mean.
    Q_ASSERT(parsed.problems.empty());
    return parsed.rules;
}

// Ann alone at the table under the rules, her first roll scripted.
struct RulesTable : GameTable
{
    // The rules must be set before NewGame, which puts them in force and makes the first roll. If
    // that roll is a bust, the first turn is already over when the constructor returns.
    RulesTable(const RuleSet& rules, const Dice& firstRoll) : GameTable{kAnn}
    {
        game->SetRules(rules);
        lastRoll = firstRoll;
        NewGame(firstRoll);
    }
    // The turn over, the next one rolls these dice.
    void NextTurn(const Dice& roll)
    {
        // Kept so that Bank can turn places into faces. The current turn must have ended before
        // this is called, as the tick is what moves the game to the next one.
        lastRoll = roll;
        seeds.PushRoll(roll);
        game->OnTimer();
    }
    // Picks the dice at these places of the last roll and banks them.
    void Bank(std::initializer_list<int> picks)
    {
        // OnDie takes a face, not a place, so places 0, 1 and 2 of a roll starting 1, 1, 1 become
        // three clicks on a 1.
        for (int slot : picks)
            game->OnDie(lastRoll[static_cast<std::size_t>(slot)], true);
        game->OnEndTurn();
    }
    int Score() const { return game->Row(0)->m_nScore; }

    Dice lastRoll;
};

} // namespace

class HouseRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rulesTakeEffectAtTheNextNewGame();
    void aBankNeedsTheLeastInForce_data();
    void aBankNeedsTheLeastInForce();
    void theGoalInForceEndsTheGame();
    void withoutTheThirdRollRuleAnyRollMayRollOn();
    void withoutFreshDiceSettingAllAsideBanks();
    void aThirdBustInARowCostsThePenalty_data();
    void aThirdBustInARowCostsThePenalty();
    void fourOfAKindScoresAsTheRulesCountIt();
    void aBustWithNothingInHandSaysSo_data();
    void aBustWithNothingInHandSaysSo();
    void winnersGoToTheTableOfTheirBook_data();
    void winnersGoToTheTableOfTheirBook();
};

void HouseRulesTest::rulesTakeEffectAtTheNextNewGame()
{
    const RuleSet farkle = *RuleBooks::Find("Farkle");
    RulesTable t(RuleSet{}, {1, 2, 3, 3, 4, 6});
    // Given while a game is running, so the old rules and their least bank of 350 stay until the
    // next New Game brings in 500.
    t.game->SetRules(farkle);
    QVERIFY(t.game->Rules() == RuleSet{});
    QCOMPARE(t.game->LeastToBank(), 350);
    t.NewGame({1, 2, 3, 3, 4, 6});
    QVERIFY(t.game->Rules() == farkle);
    QCOMPARE(t.game->LeastToBank(), 500);
}

void HouseRulesTest::aBankNeedsTheLeastInForce_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<Dice>("firstBank");  // Ann's first turn: the 1s and 5s of this roll banked
    QTest::addColumn<Dice>("secondBank"); // and her second
    QTest::addColumn<int>("score");       // after both
    QTest::addColumn<QString>("line");    // what the commentator said after the second
    // The first bank is worth 2 * 100 + 2 * 50 = 300, under 500, and is refused. The second is 100
    // for the 1, 500 for three 5s and 50 for the fourth, 650 in all.
    QTest::newRow("entry minimum refuses 300, then takes 650")
        << "minimum-bank=0,entry-minimum=500" << Dice{1, 1, 5, 5, 2, 3} << Dice{1, 5, 5, 5, 5, 3} << 650
        << "Ann Scored 650 points.";
    // The entry minimum binds until a bank has met it: after 1000 from three 1s, a single 5 may be
    // banked for 50.
    QTest::newRow("entry reached, any bank counts") << "minimum-bank=0,entry-minimum=500" << Dice{1, 1, 1, 2, 3, 4}
                                                    << Dice{5, 2, 3, 4, 6, 6} << 1050 << "Ann Scored 50 points.";
    // 1000 meets the minimum exactly and is taken; the fourth 1 of the second roll adds 100 to the
    // triple's 1000.
    QTest::newRow("a higher minimum bank")
        << "minimum-bank=1000" << Dice{1, 1, 1, 2, 3, 4} << Dice{1, 1, 1, 1, 3, 4} << 2100 << "Ann Scored 1100 points.";
    // The two 1s of the second roll make 200, which is refused, so the 1050 of the first bank
    // stands.
    QTest::newRow("its line names the least in force")
        << "minimum-bank=1000" << Dice{1, 1, 1, 5, 3, 4} << Dice{1, 1, 2, 3, 4, 6} << 1050
        << "Ann did not get at least 1000 points. Better luck next time.";
}

void HouseRulesTest::aBankNeedsTheLeastInForce()
{
    QFETCH(QString, rules);
    QFETCH(Dice, firstBank);
    QFETCH(Dice, secondBank);
    QFETCH(int, score);
    QFETCH(QString, line);
    // Taking just the 1s and 5s is enough for these rows, since no other face in them comes up
    // three times. A new row with such a triple would be banked short.
    auto scoringSlots = [](const Dice& roll) {
        std::vector<int> picks;
        for (int i = 0; i < 6; ++i)
            if (roll[std::size_t(i)] == 1 || roll[std::size_t(i)] == 5)
                picks.push_back(i);
        return picks;
    };
    RulesTable t(RulesOf(rules.toLatin1().constData()), firstBank);
    // Clicked one by one because Bank takes a list written out in the code, not places found at
    // run time.
    for (int slot : scoringSlots(firstBank))
        t.game->OnDie(firstBank[std::size_t(slot)], true);
    t.game->OnEndTurn();
    t.NextTurn(secondBank);
    for (int slot : scoringSlots(secondBank))
        t.game->OnDie(secondBank[std::size_t(slot)], true);
    t.game->OnEndTurn();
    QCOMPARE(t.Score(), score);
    QCOMPARE(QString::fromStdString(t.game->Commentator()), line);
}

// Where any turn may bank, a first roll that scores nothing has lost no points to speak of.
void HouseRulesTest::aBustWithNothingInHandSaysSo_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("line");
    QTest::newRow("no minimum") << "minimum-bank=0"
                                << "Ann rolled nothing to score. Better luck next time.";
    QTest::newRow("an entry minimum to reach") << "minimum-bank=0,entry-minimum=500"
                                               << "Ann did not get at least 500 points. Better luck next time.";
    QTest::newRow("the game's own") << ""
                                    << "Ann did not get at least 350 points. Better luck next time.";
}

void HouseRulesTest::aBustWithNothingInHandSaysSo()
{
    QFETCH(QString, rules);
    QFETCH(QString, line);
    // The first roll is the bust, so the line is already there to read once the table is built.
    RulesTable t(RulesOf(rules.toLatin1().constData()), kBust);
    QCOMPARE(QString::fromStdString(t.game->Commentator()), line);
    QCOMPARE(t.Score(), 0);
}

void HouseRulesTest::theGoalInForceEndsTheGame()
{
    RulesTable t(RulesOf("goal=1000"), {1, 1, 1, 2, 3, 4});
    // Three 1s make 1000, exactly the goal; the tick that follows closes the round and finds the
    // winner.
    t.Bank({0, 1, 2});
    t.game->OnTimer();
    QVERIFY(!t.game->IsGameInProgress());
    QCOMPARE(t.Score(), 1000);
}

void HouseRulesTest::withoutTheThirdRollRuleAnyRollMayRollOn()
{
    RulesTable t(RulesOf("third-roll-rule=off"), {1, 2, 3, 3, 4, 6});
    // Three dice are held and three are left to throw, with two rolls made, so the next is the
    // third.
    t.game->Arrange({4, 4, 4}, {1, 1, 5});
    t.game->ArrangeTurnScore(300);
    t.game->ArrangeRollCount(2);
    // The 2 and the 3 do not score. Under the game's own rule a third roll like this leaves
    // nothing but the bank; with the rule off, Roll must stay enabled.
    t.seeds.PushRoll({1, 2, 3});
    t.game->Position().Roll();
    QVERIFY(t.game->IsTurnInProgress());
    QVERIFY(t.window.state.bRollEnabled);
    QCOMPARE(t.game->RollCount(), 3);
}

void HouseRulesTest::withoutFreshDiceSettingAllAsideBanks()
{
    RulesTable t(RulesOf("fresh-dice=off"), {1, 2, 3, 4, 5, 6});
    // Counted after the first roll, so that any dice thrown by OnRoll would show.
    const int seedsBefore = t.seeds.Used();
    t.game->Click({1, 2, 3, 4, 5, 6});
    // The straight uses all six dice, so there is nothing left to roll. Instead of six fresh dice
    // the click banks the 2000 and ends the turn.
    t.game->OnRoll();
    QCOMPARE(t.seeds.Used(), seedsBefore);
    QCOMPARE(t.Score(), 2000);
    QVERIFY(!t.game->IsTurnInProgress());
}

void HouseRulesTest::aThirdBustInARowCostsThePenalty_data()
{
    QTest::addColumn<int>("before"); // Ann's score before her three busts
    QTest::addColumn<int>("after");
    QTest::newRow("taken off") << 2000 << 1000;
    // The penalty stops at what the player has: 600 are lost, not 1000, and the commentator names
    // 600.
    QTest::newRow("not below 0") << 600 << 0;
}

void HouseRulesTest::aThirdBustInARowCostsThePenalty()
{
    QFETCH(int, before);
    QFETCH(int, after);
    RulesTable t(RulesOf("three-bust-penalty=1000"), {1, 2, 3, 3, 4, 6});
    // The single 1 is worth 100, too little to bank, so the turn ends without points. It does not
    // count as a bust: otherwise the second bust in the loop below would be the third in a row and
    // cost the penalty.
    t.Bank({0});
    t.game->Row(0)->m_nScore = before;
    // Two busts, a bank between them and the third, then three in a row.
    for (const Dice& roll : {kBust, kBust}) {
        t.NextTurn(roll);
        QCOMPARE(t.Score(), before);
    }
    // A good bank breaks the row of busts. It also adds 1000, so the score is set back before the
    // three busts that count.
    t.NextTurn({1, 1, 1, 2, 3, 4});
    t.Bank({0, 1, 2});
    t.game->Row(0)->m_nScore = before;
    t.NextTurn(kBust);
    t.NextTurn(kBust);
    // After two busts this tells what a third would cost now, already limited to the score: 1000
    // of 2000, or all of 600.
    QCOMPARE(t.game->BustPenaltyNow(), std::min(before, 1000));
    t.NextTurn(kBust);
    QCOMPARE(t.Score(), after);
    QCOMPARE(QString::fromStdString(t.game->Commentator()),
             QStringLiteral("Ann has nothing to score for the third time in a row and loses %1 points.")
                 .arg(before - after));
    // The row starts again.
    QCOMPARE(t.game->BustsInRow(), 0);
    // Costs nothing, being the first bust of a new row rather than a fourth in the old one.
    t.NextTurn(kBust);
    QCOMPARE(t.Score(), after);
}

void HouseRulesTest::fourOfAKindScoresAsTheRulesCountIt()
{
    RulesTable t(RulesOf("many-of-a-kind=double-triple"), {2, 2, 2, 2, 3, 4});
    t.game->Click({2, 2, 2, 2});
    QVERIFY(t.game->IsValidSelection());
    // Three 2s are worth 200, and the fourth doubles that.
    QCOMPARE(t.game->ScoreSelection(), 400);
    // Two dice are left to throw, and the 1 among them keeps the turn from ending as a bust.
    t.seeds.PushRoll({1, 3});
    t.game->OnRoll();
    QCOMPARE(t.game->TurnScore(), 400);
    QCOMPARE(t.game->InPlayValues(), (Dice{1, 3}));
}

void HouseRulesTest::winnersGoToTheTableOfTheirBook_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("table"); // the file that holds the winner, "" for Tumbler.dat
    QTest::newRow("the game's own") << ""
                                    << "";
    // The book's rules are written out as text so that they go through the same parsing as the
    // other rows.
    QTest::newRow("Farkle") << QString::fromStdString(RuleSetText::Format(*RuleBooks::Find("Farkle"))) << "-Farkle";
    QTest::newRow("a set of no book") << "goal=1000"
                                      << "-Custom-";
}

void HouseRulesTest::winnersGoToTheTableOfTheirBook()
{
    QFETCH(QString, rules);
    QFETCH(QString, table);
    const RuleSet played = RulesOf(rules.toLatin1().constData());
    RulesTable t(played, {1, 1, 1, 2, 3, 4});
    t.window.comment = "ours";
    // Three 1s bring this to 10500, which ends the game under each of the rule sets here.
    t.game->Row(0)->m_nScore = 9500;
    t.Bank({0, 1, 2});
    t.game->OnTimer();
    QVERIFY(!t.game->IsGameInProgress());
    const std::string mark = RuleBooks::RecordsMark(played);
    QVERIFY(QString::fromStdString(mark).startsWith(table));
    // Files other than the main one are kept by their mark, the part of the name between "Tumbler"
    // and ".dat". The rows give its beginning; the whole mark comes from RecordsMark.
    const MemoryDataFile& file = mark.empty() ? t.scores : *t.scores.besides.at(mark);
    // Name, score, rounds and comment: the game ended in its first round.
    QVERIFY(file.contents && file.contents->starts_with("Ann;10500;1;ours"));
    QCOMPARE(t.game->HighScores().FileName(), "Tumbler" + mark + ".dat");
    QCOMPARE(t.game->ScoreFileInPlay().FileName(), "Tumbler" + mark + ".dat");
    // A winner under other rules must leave the main table untouched, as scores made under
    // different rules do not compare.
    if (!mark.empty())
        QVERIFY(!t.scores.contents);
}

QTEST_APPLESS_MAIN(HouseRulesTest)
#include "HouseRulesTest.moc"
