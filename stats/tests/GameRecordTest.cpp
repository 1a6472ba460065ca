/*
 * Plays games and checks what the game record heard of them: turns, rolls, scores by round and the
 * outcome. RecordedGame supplies the game, its record and the queue of dice. A roll has to be
 * queued before the call that throws it, and a new game makes its first roll at once. Three tests
 * use scripted dice and exact figures; the last lets four computers play and checks that record
 * and board agree.
 */
#include "RecordedGame.h"

#include <QTest>

#include <algorithm>
#include <vector>

using Outcome = CGameRecord::Outcome;

namespace {

// One scripted turn: each roll's faces and the slots set aside after it; the
// turn is banked after its last roll, unless that roll busts.
struct ScriptedTurn
{
    std::vector<std::vector<int>> rolls;
    std::vector<std::vector<int>> picks;
};

// A turn with as many picks as rolls ends by banking; one pick fewer means the last roll busts, as
// in Bea's first turn with one roll and no picks.
void Play(RecordedGame& g, const ScriptedTurn& turn)
{
    g.PlayTurn(turn.rolls, turn.picks, turn.picks.size() == turn.rolls.size());
}

const char* const kAnn = "Ann;HUMAN;NORMAL";
const char* const kBea = "Bea;HUMAN;NORMAL";

// Three rounds of Ann and Bea: Ann banks 1000, then 1050 over two rolls, then
// six of a kind; Bea busts, stops below the minimum, banks a straight.
const std::vector<ScriptedTurn> kThreeRounds = {
    {{{1, 1, 1, 2, 3, 4}}, {{0, 1, 2}}},
    {{{2, 2, 3, 4, 6, 6}}, {}},
    {{{5, 2, 3, 3, 4, 6}, {1, 1, 1, 2, 3}}, {{0}, {0, 1, 2}}},
    {{{5, 2, 3, 3, 4, 6}}, {{0}}},
    {{{6, 6, 6, 6, 6, 6}}, {{0, 1, 2, 3, 4, 5}}},
    {{{1, 5, 2, 3, 4, 6}}, {{0, 1, 2, 3, 4, 5}}},
};

} // namespace

class GameRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptedGameGivesItsRoundScores();
    void turnUnderWayIsHeardRollByRoll();
    void gameEndedMidWayIsNotFinished_data();
    void gameEndedMidWayIsNotFinished();
    void computersGameAgreesWithTheBoard();
};

void GameRecordTest::scriptedGameGivesItsRoundScores()
{
    RecordedGame g({kAnn, "-;INACTIVE;NORMAL", kBea});
    for (const ScriptedTurn& turn : kThreeRounds)
        Play(g, turn);
    g.game->OnTimer(); // the round's end: Ann is over the goal

    QVERIFY(!g.game->IsGameInProgress());
    QCOMPARE(g.record.GetOutcome(), Outcome::Finished);
    QCOMPARE(g.record.WinnerRow(), 0);
    // The inactive seat is left out of the line-up, so Bea is row 1 although hers is the third
    // seat.
    QCOMPARE(g.record.LineUp().size(), std::size_t(2));
    QCOMPARE(g.record.LineUp()[1].strName, std::string("Bea"));
    QCOMPARE(g.record.LineUp()[1].strType, std::string("HUMAN"));
    QCOMPARE(g.record.RoundCount(), 3);
    // Ann's totals run 1000, then 1000 + 1050 = 2050, then 2050 + 10000 = 12050. Bea stays at 0
    // for two rounds and gets 2000 for the straight.
    QCOMPARE(g.record.ScoresByRound(0), (std::vector<int>{1000, 2050, 12050}));
    QCOMPARE(g.record.ScoresByRound(1), (std::vector<int>{0, 0, 2000}));

    struct Expected
    {
        int row, nRound, nPoints, nRolls;
        bool bBust;
        int nWorth;
    };
    // In Bea's second turn worth and points differ: the 5 she set aside is worth 50, but below the
    // minimum nothing is banked.
    const Expected expected[] = {{0, 1, 1000, 1, false, 1000},   {1, 1, 0, 1, true, 0},
                                 {0, 2, 1050, 2, false, 1050},   {1, 2, 0, 1, false, 50},
                                 {0, 3, 10000, 1, false, 10000}, {1, 3, 2000, 1, false, 2000}};
    QCOMPARE(g.record.Turns().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CGameRecord::Turn& t = g.record.Turns()[i];
        QCOMPARE(t.row, expected[i].row);
        QCOMPARE(t.nRound, expected[i].nRound);
        QCOMPARE(t.nPoints, expected[i].nPoints);
        QCOMPARE(t.nRolls, expected[i].nRolls);
        QCOMPARE(t.bBust, expected[i].bBust);
        QCOMPARE(t.nWorth, expected[i].nWorth);
        QCOMPARE(int(t.rolls.size()), t.nRolls);
    }
    // Each roll keeps its dice in the tray's order, and what was set aside of them.
    const std::vector<CGameRecord::Roll>& rolls = g.record.Turns()[2].rolls;
    QCOMPARE(rolls[0].dice, (std::vector<int>{5, 2, 3, 3, 4, 6}));
    QCOMPARE(rolls[0].kept, (std::vector<int>{5}));
    QCOMPARE(rolls[0].nKeptPoints, 50);
    // The 5 is gone from the second roll, and its slots are counted from 0 among the five dice
    // left.
    QCOMPARE(rolls[1].dice, (std::vector<int>{1, 1, 1, 2, 3}));
    QCOMPARE(rolls[1].kept, (std::vector<int>{1, 1, 1}));
    QCOMPARE(rolls[1].nKeptPoints, 1000);
    QCOMPARE(g.record.Turns()[1].rolls[0].kept, std::vector<int>());
    QCOMPARE(g.record.TurnInProgress(), nullptr);
}

void GameRecordTest::turnUnderWayIsHeardRollByRoll()
{
    RecordedGame g({kAnn, kBea});
    int nChanges = 0;
    g.record.SetChangeHandler([&] { ++nChanges; });
    g.seeds.PushRoll({5, 2, 3, 3, 4, 6});
    g.game->OnNewGame();
    const CGameRecord::Turn* pTurn = g.record.TurnInProgress();
    QVERIFY(pTurn != nullptr);
    QCOMPARE(pTurn->row, 0);
    QCOMPARE(pTurn->nRound, 1);
    QCOMPARE(pTurn->rolls.size(), std::size_t(1));
    QVERIFY(g.record.Turns().empty());

    g.game->OnDie(5, true);
    g.seeds.PushRoll({1, 2, 3, 4, 6});
    const int nBefore = nChanges;
    g.game->OnRoll();
    QVERIFY(nChanges > nBefore);
    pTurn = g.record.TurnInProgress();
    QCOMPARE(pTurn->rolls.size(), std::size_t(2));
    QCOMPARE(pTurn->rolls[0].kept, (std::vector<int>{5}));
    QCOMPARE(pTurn->nWorth, 50);

    // Cut short, the turn is no longer under way, and it never joins the finished ones.
    const int nGame = g.record.GameNumber();
    g.game->AbandonGame();
    QCOMPARE(g.record.TurnInProgress(), nullptr);
    QVERIFY(g.record.Turns().empty());
    g.seeds.PushRoll({2, 2, 3, 4, 6, 6});
    g.game->OnNewGame();
    // Ending one game and starting the next raises the number by one in all, not once for each.
    QCOMPARE(g.record.GameNumber(), nGame + 1);
}

void GameRecordTest::gameEndedMidWayIsNotFinished_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("the window closes") << 0;
    QTest::newRow("a command ends the game") << 1;
    QTest::newRow("a new game starts") << 2;
}

void GameRecordTest::gameEndedMidWayIsNotFinished()
{
    QFETCH(int, how);
    RecordedGame g({kAnn, kBea});
    std::vector<Outcome> seen;
    // Notes the outcome at the moment of each change, so that the order of endings and starts can
    // be checked afterwards.
    g.record.SetChangeHandler([&] { seen.push_back(g.record.GetOutcome()); });
    // Ann, Bea, Ann: the game stops in the second round, before Bea's turn in it.
    for (std::size_t i = 0; i < 3; ++i)
        Play(g, kThreeRounds[i]);

    if (how == 0) {
        g.game->AbandonGame();
    } else if (how == 1) {
        g.game->EndGame();
    } else {
        // These dice bust, as they did for Bea, so the new game begins with a finished turn: the
        // single one found in its record below.
        g.seeds.PushRoll({2, 2, 3, 4, 6, 6});
        g.game->OnNewGame();
    }

    if (how < 2) {
        QCOMPARE(g.record.GetOutcome(), Outcome::Abandoned);
        QCOMPARE(g.record.WinnerRow(), -1);
        // What was played is kept: the last round is half played.
        QCOMPARE(g.record.RoundCount(), 2);
        QCOMPARE(g.record.ScoresByRound(0), (std::vector<int>{1000, 2050}));
        QCOMPARE(g.record.ScoresByRound(1), (std::vector<int>{0}));
        QCOMPARE(seen.back(), Outcome::Abandoned);
    } else {
        // The old game is heard ending before the new one replaces it.
        const auto ended = std::find(seen.rbegin(), seen.rend(), Outcome::Abandoned);
        QVERIFY(ended != seen.rend());
        // Read from the newest entry back: everything heard after the last Abandoned belongs to
        // the new game and must be InProgress.
        QVERIFY(std::all_of(seen.rbegin(), ended, [](Outcome o) { return o == Outcome::InProgress; }));
        QCOMPARE(g.record.GetOutcome(), Outcome::InProgress);
        QCOMPARE(g.record.Turns().size(), std::size_t(1));
        QCOMPARE(g.record.Turns()[0].bBust, true);
    }
    // Ending it once more tells nothing new.
    const std::size_t nSeen = seen.size();
    g.game->AbandonGame();
    // In the first two cases the game has already ended and no change is heard; in the third the
    // new game is still running, so ending it gives one more.
    QCOMPARE(seen.size(), nSeen + (how == 2 ? 1 : 0));
}

void GameRecordTest::computersGameAgreesWithTheBoard()
{
    // No dice are queued here, so the checks compare the record with the board instead of naming
    // figures.
    RecordedGame g({"D;COMPUTER;DARING", "N;COMPUTER;NORMAL", "C;COMPUTER;CAUTIOUS", "E;COMPUTER;EXPERT"});
    g.PlayToTheEnd();

    QCOMPARE(g.record.GetOutcome(), Outcome::Finished);
    const auto& rows = g.game->Rows();
    QCOMPARE(rows[static_cast<std::size_t>(g.record.WinnerRow())], g.game->CurrentPlayer());
    QCOMPARE(g.record.LineUp()[3].strSkill, std::string("EXPERT"));
    QCOMPARE(g.record.RoundCount(), g.game->TurnNumber());
    // Four seats with one turn each in every round: a game of 10 rounds must give 40 turns, so the
    // last round is played out by all.
    QCOMPARE(g.record.Turns().size(), std::size_t(4 * g.game->TurnNumber()));
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(int(g.record.ScoresByRound(row).size()), g.game->TurnNumber());
        QCOMPARE(g.record.Score(row), rows[static_cast<std::size_t>(row)]->m_nScore);
    }
    for (const CGameRecord::Turn& t : g.record.Turns()) {
        QVERIFY(t.nRolls >= 1);
        QVERIFY(!t.bBust || t.nPoints == 0);
    }
}

QTEST_APPLESS_MAIN(GameRecordTest)
#include "GameRecordTest.moc"
