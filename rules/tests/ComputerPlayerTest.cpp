/*
 * Plays single ticks of the computer player from arranged positions and checks which dice it keeps
 * and whether it rolls on or banks. Each position is set straight into a game at a test table,
 * then OnTimer makes the move; the selection is read at the first pause, and a roll is known by
 * the seed it uses up. Rows worked out by hand pin the choices of the threshold skills, while the
 * expert is held mainly to the solver's advice, for expected points or for a target at the end of
 * the game. Random positions and other rule sets widen the check.
 */
#include "DiceRules.h"
#include "ExpertStrategy.h"
#include "GameTable.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "ThresholdStrategy.h"
#include "TurnSolver.h"

#include <QTest>

#include <algorithm>
#include <random>

using Dice = std::vector<int>;
// QTest keeps a column's values as QVariants, so the type of the dice columns has to be known to
// the meta-type system.
Q_DECLARE_METATYPE(Dice)

namespace {

// A roll just made for the seat of this row, as the game would leave it.
void ArrangeRoll(GameTable& t, int row, const Dice& inPlay, int turnScore, int rollCount)
{
    t.game->ArrangeTurnHolder(row, true);
    // The dice set aside are fives that fill the set up to six: two dice in play leave four held.
    t.game->Arrange(inPlay, Dice(6 - inPlay.size(), 5));
    t.game->ArrangeTurnScore(turnScore);
    t.game->ArrangeRollCount(rollCount);
    const FaceCounts counts = FaceCounts::Of(inPlay);
    // From the third roll on, Roll stays on only if all the dice in play score: a 1 and a 5 may be
    // rolled anew, a 1, a 5 and a 3 may not.
    t.game->ArrangeRollEnabled(rollCount < 3 || CDiceRules::AllDiceScore(counts));
}

struct Move
{
    Dice kept;           // the dice selected when the computer paused
    bool bValid = false; // and whether the rules accept them
    bool bRolled = false;
};

// The computer's move of one tick.
Move PlayTick(GameTable& t)
{
    Move move;
    bool bFirstPause = true;
    // Only the first pause shows the selection the computer settled on; a later pause in the same
    // tick must not overwrite it.
    t.window.onPause = [&](int) {
        if (bFirstPause) {
            move.kept = t.game->SelectedValues();
            move.bValid = t.game->IsValidSelection();
        }
        bFirstPause = false;
    };
    const int seedsBefore = t.seeds.Used();
    t.game->OnTimer();
    // The callback holds references to locals of this function, so it must be gone before the
    // function returns.
    t.window.onPause = nullptr;
    // A roll draws a seed and a bank does not, so a changed count tells the two apart without
    // looking at the dice.
    move.bRolled = t.seeds.Used() != seedsBefore;
    return move;
}

// Bit i of the mask stands for die i of inPlay, so these must be the very dice, in the same order,
// that the solver was asked about. A mask of 3 on 1, 5, 4 gives 1, 5.
Dice AdvisedKeep(const Dice& inPlay, const TurnAdvice& advice)
{
    Dice kept;
    for (std::size_t i = 0; i < inPlay.size(); ++i)
        if ((advice.nSetAsideMask >> i) & 1u)
            kept.push_back(inPlay[i]);
    return kept;
}

} // namespace

// QTest runs each private slot as a test and feeds it the rows of the slot of the same name ending
// in _data.
class ComputerPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void expertPlaysTheSolversAdvice_data();
    void expertPlaysTheSolversAdvice();
    void expertPlaysForTheWinAtTheEnd_data();
    void expertPlaysForTheWinAtTheEnd();
    void expertAlwaysSelectsValidly();
    void skillsPlayByTheRulesInForce();
};

// turnScore is the hand before the dice shown are counted; the kept dice come on top, 100 for a
// lone 1 and 50 for a lone 5. So 350 with a 1 kept out of three dice is 450 with two left to roll.
void ComputerPlayerTest::decision_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<Dice>("inPlay");
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<int>("ownScore");
    QTest::addColumn<int>("otherScore");
    QTest::addColumn<bool>("rollDisabled");
    QTest::addColumn<Dice>("keeps");
    QTest::addColumn<bool>("rolls");

    // clang-format off
    QTest::newRow("straight: keeps all six, rolls them anew")
        << "NORMAL" << Dice{1, 5, 2, 3, 4, 6} << 0 << 0 << 0 << false << Dice{1, 5, 2, 3, 4, 6} << true;
    QTest::newRow("keeps the 1 of five dice, rolls four")
        << "NORMAL" << Dice{1, 3, 3, 4, 6} << 300 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("two left at 450 banks")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("two left at 450 under threat rolls on")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9100 << false << Dice{1} << true;
    // These two rows fix the edge of the threat: a rival's 9000 still lets the computer bank 450,
    // and one point more makes it roll.
    QTest::newRow("no threat from a rival at 9000")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9000 << false << Dice{1} << false;
    QTest::newRow("a rival at 9001 is a threat")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9001 << false << Dice{1} << true;
    // The 1 alone makes 400 with two dice left. Taking the 5 too makes 450 with one left, and the
    // roll must still follow.
    QTest::newRow("keep-all adds the 5 before rolling on")
        << "NORMAL" << Dice{1, 5, 4} << 300 << 0 << 0 << false << Dice{1, 5} << true;
    QTest::newRow("daring banks 1000 with two left")
        << "DARING" << Dice{1, 3, 4} << 900 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("daring rolls two at 950")
        << "DARING" << Dice{1, 3, 4} << 850 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("daring rolls the last die at 400")
        << "DARING" << Dice{1, 3} << 300 << 0 << 0 << false << Dice{1} << true;
    // 301 is no multiple of 50; it puts the hand at 401, one point past the 400 at which the row
    // above still rolls.
    QTest::newRow("daring banks the last die at 401")
        << "DARING" << Dice{1, 3} << 301 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("normal banks the last die at 400")
        << "NORMAL" << Dice{1, 3} << 300 << 0 << 0 << false << Dice{1} << false;
    // Both this row and the next make 100 points; the number of dice left, one or two, decides
    // between rolling and banking.
    QTest::newRow("cautious rolls the last die under 350")
        << "CAUTIOUS" << Dice{1, 3} << 0 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("cautious banks two left even below 350")
        << "CAUTIOUS" << Dice{1, 3, 4} << 0 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("cautious banks with three left at 500")
        << "CAUTIOUS" << Dice{1, 3, 4, 6} << 400 << 0 << 0 << false << Dice{1} << false;
    // Skill names are matched by case: with the hand of the row above, 500 and three dice left,
    // this one rolls where CAUTIOUS banks.
    QTest::newRow("an unknown skill plays normal")
        << "cautious" << Dice{1, 3, 4, 6} << 400 << 0 << 0 << false << Dice{1} << true;
    // 9700 + 300 + 100 is 10,100, past the goal and ahead of the rival, so it banks although five
    // dice are left.
    QTest::newRow("winning bank beats the normal rule")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 0 << false << Dice{1} << false;
    // The same 10,100 falls short of the rival's 10,200, so banking would not win and the usual
    // rule applies.
    QTest::newRow("no winning bank behind a leader")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 10200 << false << Dice{1} << true;
    // Drawing level with the leader is enough for this bank: 10,100 against 10,100.
    QTest::newRow("winning bank on a tie for the lead")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 10100 << false << Dice{1} << false;
    QTest::newRow("must bank when Roll is off")
        << "NORMAL" << Dice{1, 3, 4} << 300 << 0 << 0 << true << Dice{1} << false;
    QTest::newRow("three 2s and a 5: keeps the 5 alone")
        << "NORMAL" << Dice{2, 2, 2, 5, 3, 4} << 0 << 0 << 0 << false << Dice{5} << true;
    // The fourth 3 stays among the dice to roll; skillsPlayByTheRulesInForce has a rule set under
    // which all four are kept.
    QTest::newRow("four 3s: keeps three")
        << "NORMAL" << Dice{3, 3, 3, 3, 2, 4} << 0 << 0 << 0 << false << Dice{3, 3, 3} << true;
    QTest::newRow("three 2s without 1 or 5")
        << "NORMAL" << Dice{2, 2, 2, 3, 4, 6} << 0 << 0 << 0 << false << Dice{2, 2, 2} << true;
    QTest::newRow("triple 1s take every 1 and 5")
        << "NORMAL" << Dice{1, 1, 1, 5, 2, 3} << 0 << 0 << 0 << false << Dice{1, 1, 1, 5} << false;
    QTest::newRow("six dice, two left: the 5 joins")
        << "NORMAL" << Dice{4, 4, 4, 1, 5, 2} << 0 << 0 << 0 << false << Dice{4, 4, 4, 1, 5} << false;
    // The triple leaves three dice free, so the 5 is rolled again; in the next row it leaves two,
    // and the 5 is kept.
    QTest::newRow("the 5 waits while three dice are free")
        << "NORMAL" << Dice{3, 3, 3, 5, 2, 4} << 0 << 0 << 0 << false << Dice{3, 3, 3} << true;
    QTest::newRow("a lone 5 is kept when at most two are free")
        << "NORMAL" << Dice{3, 3, 3, 5, 2} << 0 << 0 << 0 << false << Dice{3, 3, 3, 5} << false;
    QTest::newRow("expert: winning bank before the solver")
        << "EXPERT" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 0 << false << Dice{1} << false;
    QTest::newRow("expert: must bank when Roll is off")
        << "EXPERT" << Dice{1, 3, 4} << 300 << 0 << 0 << true << Dice{1} << false;
    QTest::newRow("expert: a lone 5 of six dice is kept and five rolled")
        << "EXPERT" << Dice{5, 2, 3, 4, 6, 6} << 0 << 0 << 0 << false << Dice{5} << true;
    // clang-format on
}

// Checks one tick of the first seat against its row: the selection at the first pause, the length
// of that pause, and whether a seed was drawn.
void ComputerPlayerTest::decision()
{
    QFETCH(QString, skill);
    QFETCH(Dice, inPlay);
    QFETCH(int, turnScore);
    QFETCH(int, ownScore);
    QFETCH(int, otherScore);
    QFETCH(bool, rollDisabled);
    QFETCH(Dice, keeps);
    QFETCH(bool, rolls);

    const std::string seat = "Cid;COMPUTER;" + skill.toStdString();
    GameTable t{seat.c_str(), "Ann;HUMAN;NORMAL"};
    // The new game comes first, since the position is then laid over the state it sets up.
    t.NewGame({1, 2, 3, 3, 4, 6});
    const Dice held(6 - inPlay.size(), 5);
    t.game->Arrange(inPlay, held);
    t.game->ArrangeTurnScore(turnScore);
    t.game->Row(0)->m_nScore = ownScore;
    t.game->Row(1)->m_nScore = otherScore;
    if (rollDisabled)
        t.game->ArrangeRollEnabled(false);

    Dice keptAtPause;
    bool bFirstPause = true;
    t.window.onPause = [&](int) {
        if (bFirstPause)
            keptAtPause = t.game->SelectedValues();
        bFirstPause = false;
    };
    // Pauses recorded since the game began are dropped, so that pauses[0] below belongs to this
    // tick.
    t.window.pauses.clear();
    const int seedsBefore = t.seeds.Used();
    t.game->OnTimer(); // the computer's move of this tick

    QCOMPARE(keptAtPause, keeps);
    QVERIFY(!t.window.pauses.empty());
    QCOMPARE(t.window.pauses[0], 2000);
    // Exactly one seed for a roll and none for a bank, so a second roll in the same tick would
    // fail here too.
    QCOMPARE(t.seeds.Used() - seedsBefore, rolls ? 1 : 0);
    QVERIFY(!t.game->IsPausing());
    // A bank ends the turn with no message shown; what follows a roll is not checked.
    if (!rolls) {
        QVERIFY(!t.game->IsTurnInProgress());
        QVERIFY(t.window.messages.empty());
    }
}

void ComputerPlayerTest::expertPlaysTheSolversAdvice_data()
{
    QTest::addColumn<Dice>("inPlay");
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<int>("rollCount");
    QTest::addColumn<bool>("banks");

    QTest::newRow("a lone 1 of the first roll") << Dice{1, 2, 3, 4, 6, 6} << 0 << 1 << false;
    QTest::newRow("two 1s and a 5 of the first roll") << Dice{1, 1, 5, 2, 3, 4} << 0 << 1 << false;
    QTest::newRow("three 2s and a 5 of the first roll") << Dice{2, 2, 2, 5, 3, 4} << 0 << 1 << false;
    QTest::newRow("one die left at 2000") << Dice{1, 3} << 1900 << 2 << true;
    QTest::newRow("three dice left at 3050") << Dice{5, 2, 3, 4} << 3000 << 2 << true;
    // 400 + 150 is 550 with all six dice used, so the next roll has six dice again and rolling is
    // the better play.
    QTest::newRow("both dice score: six anew") << Dice{1, 5} << 400 << 2 << false;
    QTest::newRow("third roll, all score: six anew") << Dice{1, 1} << 300 << 3 << false;
    // The 3 does not score, so Roll is off at the third roll and the 450 in hand has to be banked.
    QTest::newRow("third roll, not all score: banks") << Dice{1, 5, 3} << 300 << 3 << true;
}

// The solver is asked about the same dice, points and roll number as the game is given, so the
// kept dice and the choice to roll can be compared one to one.
void ComputerPlayerTest::expertPlaysTheSolversAdvice()
{
    QFETCH(Dice, inPlay);
    QFETCH(int, turnScore);
    QFETCH(int, rollCount);
    QFETCH(bool, banks);

    GameTable t{"Cid;COMPUTER;EXPERT", "Ann;HUMAN;NORMAL"};
    t.NewGame({1, 2, 3, 3, 4, 6});
    ArrangeRoll(t, 0, inPlay, turnScore, rollCount);
    const TurnAdvice advice = CExpertStrategy::Solver().BestPlay(inPlay, turnScore, rollCount);
    const Move move = PlayTick(t);

    QCOMPARE(move.kept, AdvisedKeep(inPlay, advice));
    QCOMPARE(move.bRolled, !advice.bBank);
    // The row's own answer is compared as well, so a change in the solver's advice shows up even
    // when the player follows it faithfully.
    QCOMPARE(move.bRolled, !banks);
    QVERIFY(move.bRolled || !t.game->IsTurnInProgress());
    QVERIFY(t.window.messages.empty());
}

// The target is the rival's score plus 50 less the expert's own, and at least the minimum bank:
// 10,200 + 50 - 9000 is 1250. A target of 0 means there is no such chase.
void ComputerPlayerTest::expertPlaysForTheWinAtTheEnd_data()
{
    QTest::addColumn<bool>("expertLast"); // the expert's turn ends the round
    QTest::addColumn<int>("expertScore");
    QTest::addColumn<int>("rivalScore");
    QTest::addColumn<int>("target"); // worked by hand; 0: plays for the expected points
    QTest::addColumn<bool>("rolls");

    // Two dice left at 900 with the rival's 10,200 to beat.
    QTest::newRow("last turn behind a rival at the goal: rolls for 1250") << true << 9000 << 10200 << 1250 << true;
    // 10,000 + 50 - 9000 is 1050, still more than the 900 in hand, so it rolls.
    QTest::newRow("the rival just at the goal") << true << 9000 << 10000 << 1050 << true;
    // The gap is only 300, which the minimum raises to 350; the 900 in hand already covers it, so
    // it banks.
    QTest::newRow("a small gap still needs the minimum") << true << 9950 << 10200 << 350 << false;
    QTest::newRow("another seat plays after it: banks") << false << 9000 << 10200 << 0 << false;
    // At 9950 the rival has not reached the goal, so the game does not end with this round and
    // expected points decide.
    QTest::newRow("no rival at the goal: banks") << true << 9000 << 9950 << 0 << false;
    QTest::newRow("already ahead: banks") << true << 10300 << 10200 << 0 << false;
}

void ComputerPlayerTest::expertPlaysForTheWinAtTheEnd()
{
    QFETCH(bool, expertLast);
    QFETCH(int, expertScore);
    QFETCH(int, rivalScore);
    QFETCH(int, target);
    QFETCH(bool, rolls);

    const char* expert = "Cid;COMPUTER;EXPERT";
    const char* rival = "Ann;COMPUTER;NORMAL";
    // Seat order decides who ends the round: the expert sits in row 1 when it is to play last,
    // otherwise in row 0.
    GameTable t{expertLast ? rival : expert, expertLast ? expert : rival};
    t.NewGame({1, 2, 3, 3, 4, 6});
    const int row = expertLast ? 1 : 0;
    t.game->Row(row)->m_nScore = expertScore;
    t.game->Row(1 - row)->m_nScore = rivalScore;
    const Dice inPlay{1, 3, 4};
    ArrangeRoll(t, row, inPlay, 800, 2);

    QCOMPARE(CExpertStrategy::WinningTarget(*t.game), target);
    // Target questions fill a table kept inside the solver, so the test asks them of a solver of
    // its own.
    CTurnSolver solver;
    const TurnAdvice advice = target > 0 ? solver.BestPlayToReach(target, inPlay, 800, 2)
                                         : CExpertStrategy::Solver().BestPlay(inPlay, 800, 2);
    const Move move = PlayTick(t);
    QCOMPARE(move.kept, AdvisedKeep(inPlay, advice));
    QCOMPARE(move.bRolled, !advice.bBank);
    QCOMPARE(move.bRolled, rolls);
}

// Positions drawn at random, each a roll the game would wait on: whatever the
// dice, the points and the roll number, the pick is one the rules accept.
void ComputerPlayerTest::expertAlwaysSelectsValidly()
{
    GameTable t{"Cid;COMPUTER;EXPERT", "Ann;COMPUTER;EXPERT"};
    t.NewGame({1, 2, 3, 3, 4, 6});
    // The fixed seed draws the same positions on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(14);
    std::uniform_int_distribution<int> face(1, 6);
    for (int position = 0; position < 3000; ++position) {
        Dice inPlay(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 6)(random)));
        std::generate(inPlay.begin(), inPlay.end(), [&] { return face(random); });
        const int turnScore = 50 * std::uniform_int_distribution<int>(0, 60)(random);
        // Four stands for the rolls past the third, which the solver treats like the third.
        const int rollCount = std::uniform_int_distribution<int>(1, 4)(random);
        const FaceCounts counts = FaceCounts::Of(inPlay);
        // From the third roll, with a die that does not score, the player can only bank. If even
        // all the scoring dice leave the hand under the minimum there is no legal move: with a
        // minimum of 350, a 5 and a 2 at 250 points make just 300.
        const bool bForcedOut = rollCount >= 3 && !CDiceRules::AllDiceScore(counts) &&
                                turnScore + CDiceRules::ScoreDice(counts) < CGame::kMinimumBank;
        if (!CDiceRules::HasScoringDice(counts) || bForcedOut)
            continue; // the game has ended this turn already
        // The seats take turns, so the expert is tried both as the first and as the last player of
        // a round.
        const int row = position % 2;
        // Scores run from 0 to 11,000 in steps of 50, so some lie past the goal and lead into the
        // play for a target.
        t.game->Row(row)->m_nScore = 50 * std::uniform_int_distribution<int>(0, 220)(random);
        t.game->Row(1 - row)->m_nScore = 50 * std::uniform_int_distribution<int>(0, 220)(random);
        // One game serves all the positions, so the turn holder, dice, points and roll count left
        // by the previous tick are set again.
        ArrangeRoll(t, row, inPlay, turnScore, rollCount);

        const Move move = PlayTick(t);
        QString shown;
        for (int v : inPlay)
            shown += QString::number(v);
        // Names the position in a failure, as in dice 134 at 800, roll 2. The array must outlive
        // the checks below, which take a pointer into it.
        const QByteArray where = QString("dice %1 at %2, roll %3").arg(shown).arg(turnScore).arg(rollCount).toLatin1();
        QVERIFY2(move.bValid && !move.kept.empty(), where.constData());
        QVERIFY2(t.window.messages.empty(), where.constData());
        QVERIFY2(move.bRolled || !t.game->IsTurnInProgress(), where.constData());
    }
}

// The common pick sets aside a whole kind where every die of it scores; the
// expert asks the solver of the rules in play, with the stakes of the seat in
// turn; the thresholds are the game's own under its own rules.
void ComputerPlayerTest::skillsPlayByTheRulesInForce()
{
    GameTable normal{"Cid;COMPUTER;NORMAL", "Ann;HUMAN;NORMAL"};
    // The rules are set before the new game, so the whole game is played under them.
    normal.game->SetRules(RuleSetText::Parse("many-of-a-kind=double-triple").rules);
    normal.NewGame({1, 2, 3, 3, 4, 6});
    ArrangeRoll(normal, 0, {2, 2, 2, 2, 3, 6}, 0, 1);
    const Move pick = PlayTick(normal);
    QCOMPARE(pick.kept, (Dice{2, 2, 2, 2}));
    QVERIFY(pick.bValid);

    const RuleSet farkle = *RuleBooks::Find("Farkle");
    GameTable expert{"Cid;COMPUTER;EXPERT", "Ann;HUMAN;NORMAL"};
    expert.game->SetRules(farkle);
    expert.NewGame({1, 2, 3, 3, 4, 6});
    const Dice inPlay{1, 5, 2, 3, 4, 4};
    ArrangeRoll(expert, 0, inPlay, 0, 1);
    // The stakes are a least bank of 500, for a seat that has no points yet, and no cost for a
    // bust.
    const TurnAdvice entering = CExpertStrategy::Solver(farkle).BestPlay(inPlay, 0, 1, {500, 0});
    // Not yet on the board, the turn is worth less.
    QVERIFY(entering.dValue < CExpertStrategy::Solver(farkle).BestPlay(inPlay, 0, 1).dValue);
    const Move move = PlayTick(expert);
    // Matching the advice given for these stakes shows that the seat's need to get on the board
    // reaches the solver.
    QCOMPARE(move.kept, AdvisedKeep(inPlay, entering));
    QCOMPARE(move.bRolled, !entering.bBank);

    // Under the default rules the limits must come out at 1000 and 400, the totals around which
    // the daring rows of decision_data turn.
    const CThresholdStrategy::Turns own = CThresholdStrategy::TurnsUnder(RuleSet{});
    QCOMPARE(own.nGood, 1000);
    QCOMPARE(own.nPoor, 400);
    // A straight worth 5000 makes a turn worth more, so both limits must rise.
    const CThresholdStrategy::Turns richer = CThresholdStrategy::TurnsUnder(RuleSetText::Parse("straight=5000").rules);
    QVERIFY(richer.nGood > 1000 && richer.nPoor > 400);
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included here,
// after the class.
QTEST_APPLESS_MAIN(ComputerPlayerTest)
#include "ComputerPlayerTest.moc"
