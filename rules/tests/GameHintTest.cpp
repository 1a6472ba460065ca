#include "DiceRules.h"
#include "ExpertStrategy.h"
#include "GameHint.h"
#include "GameTable.h"
#include "TurnSolver.h"

#include <QTest>

#include <algorithm>

using Dice = std::vector<int>;
Q_DECLARE_METATYPE(Dice)

namespace {

// Ann's roll just made, as the game would leave it, with Cid on the given score.
void ArrangeAnnsRoll(GameTable& t, const Dice& inPlay, int turnScore, int rollCount, int cidScore)
{
    t.game->ArrangeTurnHolder(1, true);
    t.game->Arrange(inPlay, Dice(6 - inPlay.size(), 5));
    t.game->ArrangeTurnScore(turnScore);
    t.game->ArrangeRollCount(rollCount);
    t.game->ArrangeRollEnabled(rollCount < 3 || CDiceRules::AllDiceScore(FaceCounts::Of(inPlay)));
    t.game->Row(0)->m_nScore = cidScore;
}

Dice KeptValues(const Dice& inPlay, unsigned mask)
{
    Dice kept;
    for (std::size_t i = 0; i < inPlay.size(); ++i)
        if ((mask >> i) & 1u)
            kept.push_back(inPlay[i]);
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
    const TurnAdvice expected = bForWin ? targetSolver.BestPlayToReach(cidScore + 50, inPlay, turnScore, rollCount)
                                        : CExpertStrategy::Solver().BestPlay(inPlay, turnScore, rollCount);
    QCOMPARE(hint->aim, bForWin ? GameHint::Aim::Win : GameHint::Aim::Points);
    QCOMPARE(hint->nKeepSlots, expected.nSetAsideMask); // the dice in play fill slots 0..
    QCOMPARE(hint->keptValues, KeptValues(inPlay, expected.nSetAsideMask));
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
    if (position != "no game")
        t.NewGame({1, 2, 3, 3, 4, 6});
    if (position == "bust")
        ArrangeAnnsRoll(t, {2, 3, 4, 6}, 300, 2, 0);
    if (position == "ended") {
        ArrangeAnnsRoll(t, {1, 5, 2}, 400, 2, 0);
        t.game->ArrangeTurnHolder(1, false);
    }
    QVERIFY(!GameHint::For(*t.game).has_value());
}

QTEST_GUILESS_MAIN(GameHintTest)
#include "GameHintTest.moc"
