#include "DiceRules.h"
#include "ExpertStrategy.h"
#include "GameHint.h"
#include "GameTable.h"
#include "TurnSolver.h"

#include <QTest>

#include <algorithm>
#include <limits>

using Dice = std::vector<int>;
Q_DECLARE_METATYPE(Dice)

namespace {

// Ann's roll just made, as the game would leave it, with Cid on the given score.
void ArrangeAnnsRoll(GameTable& t, const Dice& inPlay, int turnScore, int rollCount, int cidScore)
{
    t.game->ArrangeTurnHolder(1, true);
    // The dice not in play go to the held row as 5s, so that both rows add up to six: two in play
    // leave four held, six leave none.
    t.game->Arrange(inPlay, Dice(6 - inPlay.size(), 5));
    t.game->ArrangeTurnScore(turnScore);
    t.game->ArrangeRollCount(rollCount);
    // Has to agree with the third roll rule: after it {1, 5} may roll again because both dice
    // score, while {1, 2, 3} may not.
    t.game->ArrangeRollEnabled(rollCount < 3 || CDiceRules::AllDiceScore(FaceCounts::Of(inPlay)));
    t.game->Row(0)->m_nScore = cidScore;
}

Dice KeptValues(const Dice& inPlay, unsigned mask)
{
    Dice kept;
    for (std::size_t i = 0; i < inPlay.size(); ++i)
        if ((mask >> i) & 1u)
            kept.push_back(inPlay[i]);
    // Comparing vectors heeds order, so the kept values are sorted, whatever slots they came from.
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

class GameHintTest : public QObject
{
    Q_OBJECT

private slots:
    void adviceIsTheExpertsPlay_data();
    void adviceIsTheExpertsPlay();
    void adviceWorkedOutByHand_data();
    void adviceWorkedOutByHand();
    void noAdviceWhenThereIsNothingToPick_data();
    void noAdviceWhenThereIsNothingToPick();
};

void GameHintTest::adviceIsTheExpertsPlay_data()
{
    QTest::addColumn<Dice>("inPlay");
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<int>("rollCount");
    QTest::addColumn<int>("cidScore");
    QTest::newRow("a fresh turn's roll") << Dice{1, 5, 2, 3, 6, 6} << 0 << 1 << 0;
    QTest::newRow("a triple among six") << Dice{4, 4, 4, 2, 3, 6} << 0 << 1 << 0;
    QTest::newRow("two dice left, much in hand") << Dice{1, 3} << 900 << 2 << 0;
    QTest::newRow("every die scores on the third roll") << Dice{1, 5} << 400 << 3 << 0;
    // 400 + 100 is enough to bank, so the turn is still open, but the 2 and the 3 do not score and
    // rolling is barred.
    QTest::newRow("the third roll leaves only the bank") << Dice{1, 2, 3} << 400 << 3 << 0;
    QTest::newRow("the last turn of the round, Cid has won") << Dice{1, 2, 3, 4, 6, 6} << 0 << 1 << 10000;
}

// The hint is the expert computer's own play: the same dice, the same bank or
// roll, and the value of the solver's table it came from.
void GameHintTest::adviceIsTheExpertsPlay()
{
    QFETCH(Dice, inPlay);
    QFETCH(int, turnScore);
    QFETCH(int, rollCount);
    QFETCH(int, cidScore);
    GameTable t{"Cid;COMPUTER;NORMAL", "Ann;HUMAN;NORMAL"};
    t.NewGame({2, 2, 3, 3, 4, 6}); // Cid busts at once
    ArrangeAnnsRoll(t, inPlay, turnScore, rollCount, cidScore);

    const std::optional<GameHint> hint = GameHint::For(*t.game);
    QVERIFY(hint.has_value());
    const bool bForWin = cidScore >= CGame::kWinningScore;
    CTurnSolver targetSolver;
    const TurnAdvice expected =
        bForWin ? targetSolver.BestPlayToReach(cidScore + CDiceRules::kPointStep, inPlay, turnScore, rollCount)
                : CExpertStrategy::Solver().BestPlay(inPlay, turnScore, rollCount);
    QCOMPARE(hint->aim, bForWin ? GameHint::Aim::Win : GameHint::Aim::Points);
    QCOMPARE(hint->keptValues, KeptValues(inPlay, expected.nSetAsideMask));
    QCOMPARE(hint->keep.c, FaceCounts::Of(hint->keptValues).c);
    Dice rolled = inPlay;
    std::sort(rolled.begin(), rolled.end());
    QCOMPARE(hint->rolledValues, rolled);
    QCOMPARE(hint->bBank, expected.bBank);
    QCOMPARE(hint->nBankPoints, turnScore + expected.nSetAsidePoints);
    if (hint->bBank && !bForWin) {
        QCOMPARE(hint->dValue, double(hint->nBankPoints));
    } else {
        QCOMPARE(hint->dValue, expected.dValue);
        if (!hint->bBank)
            QCOMPARE(hint->nDiceToRoll, expected.nDiceToRoll);
    }
    QVERIFY(CDiceRules::IsValidSelection(FaceCounts::Of(hint->keptValues)));
}

// Positions whose best play follows from the rules and a little counting, not
// from the solver: each row says how it was worked out.
void GameHintTest::adviceWorkedOutByHand_data()
{
    QTest::addColumn<Dice>("inPlay");
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<int>("rollCount");
    QTest::addColumn<int>("annScore");
    QTest::addColumn<int>("cidScore");
    QTest::addColumn<Dice>("kept");
    QTest::addColumn<bool>("bank");
    QTest::addColumn<int>("diceToRoll");
    QTest::addColumn<double>("leastValue");
    QTest::addColumn<double>("mostValue");
    const double kUnbounded = std::numeric_limits<double>::infinity();

    // Only the 5 scores, and 50 points are no bank (below 350): keep it and roll the other five.
    QTest::newRow("one scoring die on a fresh roll")
        << Dice{5, 2, 3, 3, 4, 6} << 0 << 1 << 0 << 0 << Dice{5} << false << 5 << 0.0 << kUnbounded;
    // The third roll: the 2 and the 3 do not score, so the 1 is the only pick and the turn must bank.
    QTest::newRow("the third roll leaves only the bank")
        << Dice{1, 2, 3} << 400 << 3 << 0 << 0 << Dice{1} << true << 0 << 500.0 << 500.0;
    // A straight is 2,000 for all six dice, any other pick 150 at most. Six
    // fresh dice score nothing only when no 1, no 5 and no triple shows and
    // they make no three pairs: two of the faces 2, 3, 4, 6 twice and the
    // other two once, 6 * 180 = 1,080 rolls of 46,656. Rolling them and
    // banking whatever scores is worth at least (1 - 1080/46656) * 2,050 > 2,002.
    QTest::newRow("a straight") << Dice{1, 2, 3, 4, 5, 6} << 0 << 1 << 0 << 0 << Dice{1, 2, 3, 4, 5, 6} << false << 6
                                << 2002.0 << kUnbounded;
    // The round's last turn, Cid on 10,000: Ann on 0 needs 10,050 and the
    // forced bank of 500 cannot pass him, so it wins nothing.
    QTest::newRow("the last turn, a forced bank short of the win")
        << Dice{1, 2, 3} << 400 << 3 << 0 << 10000 << Dice{1} << true << 0 << 0.0 << 0.0;
    // Ann on 9,600 needs 450 to pass Cid's 10,000: keeping the 1 (the only
    // scoring die) makes 500, a sure win by banking, where a roll may bust.
    QTest::newRow("the last turn, a bank that wins")
        << Dice{1, 2, 3} << 400 << 2 << 9600 << 10000 << Dice{1} << true << 0 << 1.0 << 1.0;
}

void GameHintTest::adviceWorkedOutByHand()
{
    QFETCH(Dice, inPlay);
    QFETCH(int, turnScore);
    QFETCH(int, rollCount);
    QFETCH(int, annScore);
    QFETCH(int, cidScore);
    QFETCH(Dice, kept);
    QFETCH(bool, bank);
    QFETCH(int, diceToRoll);
    QFETCH(double, leastValue);
    QFETCH(double, mostValue);
    GameTable t{"Cid;COMPUTER;NORMAL", "Ann;HUMAN;NORMAL"};
    t.NewGame({2, 2, 3, 3, 4, 6}); // Cid busts at once
    ArrangeAnnsRoll(t, inPlay, turnScore, rollCount, cidScore);
    t.game->Row(1)->m_nScore = annScore;

    const std::optional<GameHint> hint = GameHint::For(*t.game);
    QVERIFY(hint.has_value());
    QCOMPARE(hint->aim, cidScore >= CGame::kWinningScore ? GameHint::Aim::Win : GameHint::Aim::Points);
    QCOMPARE(hint->keptValues, kept);
    QCOMPARE(hint->bBank, bank);
    if (!bank)
        QCOMPARE(hint->nDiceToRoll, diceToRoll);
    QCOMPARE(hint->nBankPoints, turnScore + CDiceRules::ScoreDice(FaceCounts::Of(kept)));
    QVERIFY2(hint->dValue >= leastValue && hint->dValue <= mostValue, qPrintable(QString::number(hint->dValue)));
}

void GameHintTest::noAdviceWhenThereIsNothingToPick_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("before any game") << "no game";
    QTest::newRow("the computer's turn") << "computer";
    QTest::newRow("a bust") << "bust";
    QTest::newRow("the turn has ended") << "ended";
}

void GameHintTest::noAdviceWhenThereIsNothingToPick()
{
    QFETCH(QString, position);
    GameTable t{"Cid;COMPUTER;NORMAL", "Ann;HUMAN;NORMAL"};
    // The 1 in this roll keeps Cid from busting, unlike the first roll in the test above.
    if (position != "no game")
        t.NewGame({1, 2, 3, 3, 4, 6});
    if (position == "bust")
        ArrangeAnnsRoll(t, {2, 3, 4, 6}, 300, 2, 0);
    if (position == "ended") {
        // The 1 and the 5 could be picked, so it is the ended turn set next that must hold the
        // hint back.
        ArrangeAnnsRoll(t, {1, 5, 2}, 400, 2, 0);
        t.game->ArrangeTurnHolder(1, false);
    }
    QVERIFY(!GameHint::For(*t.game).has_value());
}

QTEST_GUILESS_MAIN(GameHintTest)
#include "GameHintTest.moc"
