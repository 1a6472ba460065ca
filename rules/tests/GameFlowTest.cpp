/*
 * Drives the game through single moments and whole games at a table with a faked window, scripted
 * dice and files in memory, and checks what the game then shows and allows. A test scripts a roll
 * before the move that draws it, because New Game rolls at once and a timer tick can do so too.
 * Where playing to a position would take long, scores and the turn holder are set directly and a
 * tick carries the game on from there. The later tests add a listener to the game's events, a
 * source of moves for a network seat, and computers that play unaided to a winner.
 */
#include "GameEvents.h"
#include "GameTable.h"
#include "RoundEnd.h"
#include "PlayToEnd.h"
#include "SeatSource.h"

#include <QTest>

namespace {
const char* const kAnn = "Ann;HUMAN;NORMAL";
const char* const kBea = "Bea;HUMAN;NORMAL";
const char* const kCid = "Cid;COMPUTER;NORMAL";
} // namespace

// Each test builds a table of its own, so nothing carries over from one to the next and they may
// be reordered freely.
class GameFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void windowOpensWithNoGame();
    void newGameMakesTheFirstRoll();
    void newGameDuringAGameStartsAfresh();
    void emptyLineUpStartsNoTurn();
    // Qt Test pairs a slot with the one named the same plus _data: that one fills the rows, and
    // the test then runs once for each row. Renaming one without the other breaks the pair.
    void endOfRoundTest_data();
    void endOfRoundTest();
    void reachingTheGoalMidRoundDoesNotEnd();
    void endGameClearsTheBoard();
    void aSecondViewFollowsMoveByMove();
    void networkSeatPlaysOnlyInAHostedGame();
    void computersPlayAWholeGame_data();
    void computersPlayAWholeGame();
};

void GameFlowTest::windowOpensWithNoGame()
{
    GameTable t{kAnn, kCid};
    QCOMPARE(t.game->Commentator(), std::string("Please start a new game using File->New Game."));
    // The turn counts as in progress even before a game, so this flag alone does not mean that
    // somebody is playing; IsGameInProgress has to be asked as well.
    QVERIFY(t.game->IsTurnInProgress());
    QVERIFY(!t.game->IsGameInProgress());
    QCOMPARE(t.game->CurrentPlayer(), nullptr);
    QCOMPARE(t.game->CountDiceInPlay(), 6);
    QCOMPARE(t.window.rows.size(), std::size_t(2));
    QCOMPARE(t.window.selectedRow, -1);
    // Clicks before the first game reach nothing.
    t.game->OnRoll();
    t.game->OnEndTurn();
    // No seed was drawn, so the click on Roll threw no dice.
    QCOMPARE(t.seeds.Used(), 0);
}

void GameFlowTest::newGameMakesTheFirstRoll()
{
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    QVERIFY(t.game->IsGameInProgress());
    QVERIFY(t.window.bTimerRunning);
    QCOMPARE(t.window.timerMs, 500);
    QCOMPARE(t.window.selectedRow, 0);
    QCOMPARE(t.window.turnNumber, 1);
    QCOMPARE(t.window.rollCount, 1);
    QCOMPARE(t.game->CurrentPlayer(), t.game->Row(0));
    // The window is told the dice in the order drawn; InPlay gives the same six sorted.
    QCOMPARE(t.window.rolled, (std::vector<int>{5, 2, 3, 3, 4, 6}));
    QCOMPARE(t.window.InPlay(), (std::vector<int>{2, 3, 3, 4, 5, 6}));
    QVERIFY(t.window.state.bDiceEnabled);
}

// The window asks before New Game ends a running game; the game then starts afresh.
void GameFlowTest::newGameDuringAGameStartsAfresh()
{
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    // A picked die and 450 points in hand, so that there is something for the new game to clear.
    t.game->OnDie(5, true);
    t.game->ArrangeTurnScore(450);
    // Scripted before OnNewGame, which draws the first roll itself.
    t.seeds.PushRoll({1, 1, 2, 3, 4, 6});
    t.game->OnNewGame();
    QCOMPARE(t.window.rolled, (std::vector<int>{1, 1, 2, 3, 4, 6}));
    QCOMPARE(t.game->TurnScore(), 0);
    QCOMPARE(t.window.Picked(), std::vector<int>{});
    QVERIFY(t.game->IsGameInProgress());
    QVERIFY(t.window.bTimerRunning);
}

void GameFlowTest::emptyLineUpStartsNoTurn()
{
    // The table fills the seats not named here with inactive ones, so nobody at all can play.
    GameTable t{"A;INACTIVE;NORMAL"};
    t.game->OnNewGame();
    QCOMPARE(t.window.messages.size(), std::size_t(1));
    QCOMPARE(t.window.messages[0], std::string(CGame::kNoActivePlayers));
    QVERIFY(!t.game->IsGameInProgress());
    QVERIFY(!t.window.bTimerRunning);
    QCOMPARE(t.seeds.Used(), 0);
}

void GameFlowTest::endOfRoundTest_data()
{
    QTest::addColumn<Scores>("scores");
    // The winner's row, or -1 when another round follows.
    QTest::addColumn<int>("winner");
    QTest::newRow("exactly 10000 wins") << Scores{10000, 0} << 0;
    QTest::newRow("later player higher wins") << Scores{10050, 10400} << 1;
    QTest::newRow("below the goal plays on") << Scores{9950, 9900} << -1;
    QTest::newRow("tie for the lead plays on") << Scores{10500, 10500} << -1;
    // All three have reached the goal, yet the shared lead of 10500 leaves no single winner, and
    // the third does not win by it either.
    QTest::newRow("tie with a lower third at 10000") << Scores{10500, 10500, 10100} << -1;
    QTest::newRow("one seat alone") << Scores{10000} << 0;
    QTest::newRow("one seat below") << Scores{9999} << -1;
}

void GameFlowTest::endOfRoundTest()
{
    QFETCH(Scores, scores);
    QFETCH(int, winner);
    const char* seats[] = {kAnn, kBea, "Eve;HUMAN;NORMAL"};
    // Whichever branch is taken builds its table directly in t, without a copy or move. That
    // matters because the callbacks set in the table's constructor hold its address.
    GameTable t = scores.size() == 1   ? GameTable{seats[0]}
                  : scores.size() == 2 ? GameTable{seats[0], seats[1]}
                                       : GameTable{seats[0], seats[1], seats[2]};
    t.NewGame({5, 2, 3, 3, 4, 6});
    EndRoundWith(t, scores, 7);

    if (winner >= 0) {
        QVERIFY(!t.game->IsGameInProgress());
        QVERIFY(!t.window.bTimerRunning);
        QCOMPARE(t.window.selectedRow, winner);
        // The turn passes to the winner even when another seat played last: with 10000 and 0 the
        // selected row is 0, not 1.
        QCOMPARE(t.game->CurrentPlayer(), t.game->Row(winner));
        QCOMPARE(t.window.commentator, "Game Over.\nWinner is " + t.game->Row(winner)->GetName());
        QCOMPARE(t.game->TurnNumber(), 7);
        QVERIFY(!t.window.state.bRollEnabled);
        QVERIFY(!t.window.state.bDiceEnabled);
        QVERIFY(!t.game->IsPausing());
    } else {
        QVERIFY(t.game->IsGameInProgress());
        // The turn number counts rounds, not single turns: round 7 has closed and the first seat
        // has already made its first roll of round 8.
        QCOMPARE(t.game->TurnNumber(), 8);
        QCOMPARE(t.window.selectedRow, 0);
        QCOMPARE(t.window.rollCount, 1);
    }
}

void GameFlowTest::reachingTheGoalMidRoundDoesNotEnd()
{
    GameTable t{kAnn, kBea};
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.game->Row(0)->m_nScore = 12000;
    // The first seat's turn is over, but the second has not played in this round. The tick must
    // hand the turn on, still in round 1, and not look for a winner.
    t.game->ArrangeTurnHolder(0, false);
    t.game->OnTimer();
    QVERIFY(t.game->IsGameInProgress());
    QCOMPARE(t.window.selectedRow, 1);
    QCOMPARE(t.game->TurnNumber(), 1);
}

void GameFlowTest::endGameClearsTheBoard()
{
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.game->Row(0)->m_nScore = 700;
    t.game->Row(1)->m_nScore = 400;
    // Leaves a die picked, so that the empty selection checked below is the work of EndGame.
    t.game->OnDie(5, true);
    t.game->EndGame();
    QVERIFY(!t.game->IsGameInProgress());
    QVERIFY(!t.window.bTimerRunning);
    QCOMPARE(t.window.rows[0].score, 0);
    QCOMPARE(t.window.rows[1].score, 0);
    QCOMPARE(t.window.selectedRow, -1);
    QCOMPARE(t.window.turnNumber, 0);
    QCOMPARE(t.window.commentator, std::string("Please start a new game using File->New Game."));
    QVERIFY(!t.window.state.bRollEnabled);
    QVERIFY(!t.window.state.bEndTurnEnabled);
    QCOMPARE(t.window.state.nInPlay, 6);
    QVERIFY(!t.window.state.bDiceEnabled);
    QCOMPARE(t.window.Picked(), std::vector<int>{});
    QCOMPARE(t.window.state.nHeld, 0);
}

namespace {
// Keeps the dice as the events alone tell them.
struct Follower : IGameEvents
{
    void DiePicked(int face, bool bSelected) override { picked.Of(face) += bSelected ? 1 : -1; }
    void RollSpun(const RollSpin& spin) override
    {
        // A spin yields six faces whether or not all six dice were thrown, so the flags in inPlay
        // decide which of them count.
        const std::array<int, 6> faces = CDiceRoll::FacesOf(spin);
        inPlay = {};
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (spin.inPlay[i])
                ++inPlay.Of(faces[i]);
        // Picks belong to the roll they were made on; without this reset, those of the last roll
        // would be added to the new one's.
        picked = {};
    }
    FaceCounts inPlay, picked;
};
} // namespace

// From the events alone, a view knows each roll's dice and each pick, in the
// computer's turns and the person's alike, as the game has them.
void GameFlowTest::aSecondViewFollowsMoveByMove()
{
    GameTable t{kAnn, kCid};
    Follower view;
    t.game->SetEvents(&view);
    int nPicksSeen = 0;
    // Picking a die does not take it out of the in-play count, so the two counts are compared
    // separately.
    auto agrees = [&] {
        return view.inPlay.c == t.game->Board().CountDice(false).c &&
               view.picked.c == t.game->Board().CountDice(true).c;
    };
    bool bAgreed = true;
    // QVERIFY returns from the function it stands in, which here would be just the lambda. The
    // result is therefore gathered in a flag that stays false after one mismatch and is checked at
    // the end, along with the number of picks, so that a game without picks cannot pass.
    t.window.onPause = [&](int) {
        if (t.window.kinds.back() == PauseKind::ComputerPick) {
            ++nPicksSeen;
            bAgreed = bAgreed && agrees();
        }
    };
    t.NewGame({1, 5, 2, 3, 4, 6});
    QVERIFY(agrees());
    t.game->Click({1, 5});
    QVERIFY(agrees());
    // Takes the 5 back, to test the unpicking event. The 1 left is worth 100, short of the 350 a
    // bank needs.
    t.game->OnDie(5, false);
    QVERIFY(agrees());
    t.game->OnEndTurn(); // too few: the turn ends
    PlayToEnd(*t.game, 40);
    QVERIFY(nPicksSeen > 0);
    QVERIFY(bAgreed);
}

namespace {
// The host's side: the network seat answers what its peer sent, the rest nothing.
struct ScriptedSource : ISeatSource, ISeatController
{
    const ISeatController& ControllerOf(int, const Player&) override { return *this; }
    std::optional<TurnMove> MoveFor(const CGame& game) const override
    {
        if (game.CurrentPlayer()->Type() != SeatType::Network)
            return std::nullopt;
        // Hands the move out once and leaves nothing behind, so the same move is not played again
        // on the next step. The member is mutable because this method is const.
        return std::exchange(move, std::nullopt);
    }
    mutable std::optional<TurnMove> move;
};
} // namespace

// Left out of a local game; in a hosted one, played by its source alone,
// never by this window's buttons.
void GameFlowTest::networkSeatPlaysOnlyInAHostedGame()
{
    GameTable t{"Net;NETWORK;NORMAL", kAnn};
    QCOMPARE(t.game->Rows().size(), std::size_t(1));

    ScriptedSource source;
    t.game->SetSeatSource(&source);
    // The table's constructor filled the list before there was a source, so it has to be filled
    // again for the network seat to get its row.
    t.game->FillPlayerList();
    QCOMPARE(t.game->Rows().size(), std::size_t(2));
    t.NewGame({1, 2, 3, 4, 6, 6});
    PlayStep(*t.game);
    QCOMPARE(t.game->CurrentPlayer()->GetName(), std::string("Net"));
    QVERIFY(!t.game->IsPlayedAtWindow());
    // Both clicks must be ignored: the roll count stays 1 and the game still waits for the
    // source's move.
    t.game->OnRoll();
    t.game->OnEndTurn();
    PlayStep(*t.game);
    QCOMPARE(t.game->RollCount(), 1);
    QCOMPARE(t.game->Phase(), GamePhase::AwaitingMove);

    TurnMove keepTheOne;
    // Indexed by face: one die showing 1, worth 100.
    keepTheOne.setAside.c[1] = 1;
    source.move = keepTheOne;
    // Five dice, since one of the six is set aside.
    t.seeds.PushRoll({5, 5, 5, 2, 3});
    PlayStep(*t.game);
    PlayStep(*t.game);
    QCOMPARE(t.game->RollCount(), 2);
    QCOMPARE(t.game->TurnScore(), 100);
    QCOMPARE(t.game->InPlayValues(), (std::vector<int>{5, 5, 5, 2, 3}));
}

void GameFlowTest::computersPlayAWholeGame_data()
{
    QTest::addColumn<QStringList>("seats");
    QTest::addColumn<int>("tableScore"); // the score of each of the ten entries in the file
    QTest::addColumn<bool>("bPlaces");
    QTest::newRow("daring against cautious")
        << QStringList{"C1;COMPUTER;DARING", "C2;COMPUTER;CAUTIOUS"} << 100 << true;
    QTest::newRow("normal alone") << QStringList{"-;INACTIVE;NORMAL", "Solo;COMPUTER;NORMAL"} << 100 << true;
    QTest::newRow("every skill") << QStringList{"D;COMPUTER;DARING", "N;COMPUTER;NORMAL", "C;COMPUTER;CAUTIOUS"} << 100
                                 << true;
    QTest::newRow("every skill, no place in the table")
        << QStringList{"D;COMPUTER;DARING", "N;COMPUTER;NORMAL", "C;COMPUTER;CAUTIOUS"} << 99999 << false;
}

void GameFlowTest::computersPlayAWholeGame()
{
    QFETCH(QStringList, seats);
    QFETCH(int, tableScore);
    QFETCH(bool, bPlaces);
    // Seats a row does not name stay inactive.
    std::vector<std::string> seat(3, "-;INACTIVE;NORMAL");
    for (int i = 0; i < seats.size(); ++i)
        seat[static_cast<std::size_t>(i)] = seats[i].toStdString();
    GameTable t{seat[0].c_str(), seat[1].c_str(), seat[2].c_str()};
    // Entries unlike the built-in ones, so that the outcome shows the file was read.
    const std::string entry = "Old;" + std::to_string(tableScore) + ";99;old\r\n";
    std::string table;
    for (int i = 0; i < 10; ++i)
        table += entry;
    t.scores.contents = table;
    t.game->OnNewGame();
    // No roll is scripted, so the checks below ask for what must hold however the dice fall.
    PlayToEnd(*t.game);

    QVERIFY(!t.game->IsGameInProgress());
    QVERIFY(!t.window.bTimerRunning);
    QVERIFY(t.window.messages.empty()); // never an invalid selection
    const Player* winner = t.game->CurrentPlayer();
    QVERIFY(winner->m_nScore >= 10000);
    // The winner leads outright, since a tie for the lead plays on.
    for (const Player* p : t.game->Rows())
        QVERIFY(p == winner || p->m_nScore < winner->m_nScore);
    QCOMPARE(t.window.newHighScoreDialogs, 0);
    QCOMPARE(t.window.highScoresDialogs, bPlaces ? 1 : 0);
    std::string expected = table;
    // The new entry goes on top and the tenth old one drops out. The ten old lines are equal in
    // length, so nine times that length cuts exactly at a line's end: with a score of 100 a line
    // has 16 characters, and 144 of 160 are kept.
    if (bPlaces)
        expected = winner->GetName() + ";" + std::to_string(winner->m_nScore) + ";" +
                   std::to_string(t.game->TurnNumber()) + ";I have won.\r\n" + table.substr(0, 9 * entry.size());
    QCOMPARE(QString::fromStdString(*t.scores.contents), QString::fromStdString(expected));
}

// This main creates no application object, so no event loop runs and game time passes just by the
// calls the tests make.
QTEST_APPLESS_MAIN(GameFlowTest)
#include "GameFlowTest.moc"
