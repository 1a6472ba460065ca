#include "GameEvents.h"
#include "GameTable.h"
#include "PlayToEnd.h"

#include <QTest>

using Scores = QList<int>;

namespace {
const char* const kAnn = "Ann;HUMAN;NORMAL";
const char* const kBea = "Bea;HUMAN;NORMAL";
const char* const kCid = "Cid;COMPUTER;NORMAL";

// Ends the last row's turn with these scores on the board.
void EndRoundWith(GameTable& t, const Scores& scores, int nRound)
{
    for (int i = 0; i < scores.size(); ++i)
        t.game->Row(i)->m_nScore = scores[i];
    t.game->ArrangeTurnHolder(static_cast<int>(scores.size()) - 1, false);
    t.game->ArrangeRound(nRound);
    t.seeds.PushRoll({1, 2, 3, 3, 4, 6});
    t.game->OnTimer();
}
} // namespace

class GameFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void windowOpensWithNoGame();
    void newGameMakesTheFirstRoll();
    void newGameDuringAGameStartsAfresh();
    void emptyLineUpStartsNoTurn();
    void endOfRoundTest_data();
    void endOfRoundTest();
    void reachingTheGoalMidRoundDoesNotEnd();
    void winnerIsOfferedToTheTable_data();
    void winnerIsOfferedToTheTable();
    void endOfAGameIsToldInOrder_data();
    void endOfAGameIsToldInOrder();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void endGameClearsTheBoard();
    void aSecondViewFollowsMoveByMove();
    void computersPlayAWholeGame_data();
    void computersPlayAWholeGame();
};

void GameFlowTest::windowOpensWithNoGame()
{
    GameTable t{kAnn, kCid};
    QCOMPARE(t.game->Commentator(), std::string("Please start a new game using File->New Game."));
    QVERIFY(t.game->IsTurnInProgress());
    QVERIFY(!t.game->IsGameInProgress());
    QCOMPARE(t.game->CurrentPlayer(), nullptr);
    QCOMPARE(t.game->Dice()[0].value, 1);
    QCOMPARE(t.game->Dice()[5].value, 6);
    QCOMPARE(t.window.rows.size(), std::size_t(2));
    QCOMPARE(t.window.selectedRow, -1);
    // Clicks before the first game reach nothing.
    t.game->OnRoll();
    t.game->OnEndTurn();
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
    QCOMPARE(t.window.Faces(), (std::vector<int>{5, 2, 3, 3, 4, 6}));
    for (const auto& d : t.window.dice)
        QVERIFY(d.bEnabled);
}

// The window asks before New Game ends a running game; the game then starts afresh.
void GameFlowTest::newGameDuringAGameStartsAfresh()
{
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.game->OnDie(0);
    t.game->ArrangeTurnScore(450);
    t.seeds.PushRoll({1, 1, 2, 3, 4, 6});
    t.game->OnNewGame();
    QCOMPARE(t.window.Faces(), (std::vector<int>{1, 1, 2, 3, 4, 6}));
    QCOMPARE(t.game->TurnScore(), 0);
    QVERIFY(!t.game->Dice()[0].bSelected);
    QVERIFY(t.game->IsGameInProgress());
    QVERIFY(t.window.bTimerRunning);
}

void GameFlowTest::emptyLineUpStartsNoTurn()
{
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
    QTest::addColumn<int>("winner");
    QTest::newRow("exactly 10000 wins") << Scores{10000, 0} << 0;
    QTest::newRow("later player higher wins") << Scores{10050, 10400} << 1;
    QTest::newRow("below the goal plays on") << Scores{9950, 9900} << -1;
    QTest::newRow("tie for the lead plays on") << Scores{10500, 10500} << -1;
    QTest::newRow("tie with a lower third at 10000") << Scores{10500, 10500, 10100} << -1;
    QTest::newRow("one seat alone") << Scores{10000} << 0;
    QTest::newRow("one seat below") << Scores{9999} << -1;
}

void GameFlowTest::endOfRoundTest()
{
    QFETCH(Scores, scores);
    QFETCH(int, winner);
    const char* seats[] = {kAnn, kBea, "Eve;HUMAN;NORMAL"};
    GameTable t = scores.size() == 1   ? GameTable{seats[0]}
                  : scores.size() == 2 ? GameTable{seats[0], seats[1]}
                                       : GameTable{seats[0], seats[1], seats[2]};
    t.NewGame({5, 2, 3, 3, 4, 6});
    EndRoundWith(t, scores, 7);

    if (winner >= 0) {
        QVERIFY(!t.game->IsGameInProgress());
        QVERIFY(!t.window.bTimerRunning);
        QCOMPARE(t.window.selectedRow, winner);
        QCOMPARE(t.game->CurrentPlayer(), t.game->Row(winner));
        QCOMPARE(t.window.commentator, "Game Over.\nWinner is " + t.game->Row(winner)->GetName());
        QCOMPARE(t.game->TurnNumber(), 7);
        QVERIFY(!t.window.bRollEnabled);
        QVERIFY(!t.window.dice[0].bEnabled);
        QVERIFY(!t.game->IsPausing());
    } else {
        QVERIFY(t.game->IsGameInProgress());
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
    t.game->ArrangeTurnHolder(0, false);
    t.game->OnTimer();
    QVERIFY(t.game->IsGameInProgress());
    QCOMPARE(t.window.selectedRow, 1);
    QCOMPARE(t.game->TurnNumber(), 1);
}

void GameFlowTest::winnerIsOfferedToTheTable_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("commentDialogs");
    QTest::addColumn<QString>("recorded"); // the file's first line, or empty when nothing qualifies
    QTest::newRow("human") << "HUMAN" << 10500 << 30 << 1 << "W;10500;30;well played";
    QTest::newRow("computer") << "COMPUTER" << 10500 << 30 << 0 << "W;10500;30;I have won.";
    QTest::newRow("other type") << "human" << 10500 << 30 << 0 << "W;10500;30;I have won.";
    QTest::newRow("no place") << "HUMAN" << 10000 << 90 << 0 << "";
}

void GameFlowTest::winnerIsOfferedToTheTable()
{
    QFETCH(QString, type);
    QFETCH(int, score);
    QFETCH(int, rounds);
    QFETCH(int, commentDialogs);
    QFETCH(QString, recorded);
    const std::string seat = "W;" + type.toStdString() + ";NORMAL";
    GameTable t{seat.c_str(), kBea};
    t.window.comment = "well played";
    t.NewGame({5, 2, 3, 3, 4, 6});
    EndRoundWith(t, {score, 0}, rounds);

    QCOMPARE(t.window.newHighScoreDialogs, commentDialogs);
    QCOMPARE(t.window.highScoresDialogs, recorded.isEmpty() ? 0 : 1);
    if (recorded.isEmpty()) {
        QVERIFY(!t.scores.contents);
    } else {
        QVERIFY(t.scores.contents);
        const std::string firstLine = t.scores.contents->substr(0, t.scores.contents->find("\r\n"));
        QCOMPARE(QString::fromStdString(firstLine), recorded);
    }
}

namespace {
// The winner's event in the same log as what the window is told.
struct FinishLog : IGameEvents
{
    explicit FinishLog(std::vector<std::string>& log) : told(log) {}
    void GameFinished(int, const std::vector<int>&) override { told.push_back("finished"); }
    std::vector<std::string>& told;
};
} // namespace

void GameFlowTest::endOfAGameIsToldInOrder_data()
{
    QTest::addColumn<QString>("winner");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("bFileReadable");
    QTest::addColumn<QStringList>("toldAtTheEnd");     // before any answer
    QTest::addColumn<QStringList>("toldOnceAnswered"); // after the winner's comment, when asked
    QTest::newRow("a person's place in the table")
        << "HUMAN" << 10500 << true << QStringList{"finished", "comment?"} << QStringList{"high scores"};
    QTest::newRow("a person's place, the file unreadable")
        << "HUMAN" << 10500 << false << QStringList{"finished", "comment?"} << QStringList{"message", "high scores"};
    QTest::newRow("a computer's place") << "COMPUTER" << 10500 << true << QStringList{"finished", "high scores"}
                                        << QStringList{};
    QTest::newRow("no place") << "HUMAN" << 10000 << true << QStringList{"finished"} << QStringList{};
}

// The game waits for the winner's comment in a phase of its own, and goes on
// when the window hands it back, whenever that is.
void GameFlowTest::endOfAGameIsToldInOrder()
{
    QFETCH(QString, winner);
    QFETCH(int, score);
    QFETCH(bool, bFileReadable);
    QFETCH(QStringList, toldAtTheEnd);
    QFETCH(QStringList, toldOnceAnswered);
    const std::string seat = "W;" + winner.toStdString() + ";NORMAL";
    GameTable t{seat.c_str(), kBea};
    FinishLog log(t.window.told);
    t.game->SetEvents(&log);
    t.window.bAnswerAtOnce = false;
    t.window.comment = "later";
    t.scores.bFailReads = !bFileReadable;
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.window.told.clear();
    EndRoundWith(t, {score, 0}, 90);

    auto told = [&t] {
        QStringList l;
        for (const std::string& s : t.window.told)
            l << QString::fromStdString(s);
        t.window.told.clear();
        return l;
    };
    QCOMPARE(told(), toldAtTheEnd);
    QVERIFY(!t.game->IsGameInProgress());
    const bool bAsked = toldAtTheEnd.contains("comment?");
    QCOMPARE(t.game->Phase(), bAsked ? GamePhase::AwaitingWinnerComment : GamePhase::NoGame);
    // A person's result waits for the comment; a computer's is in at once.
    const bool bWritten = t.scores.contents && t.scores.contents->starts_with("W;");
    QCOMPARE(bWritten, winner == "COMPUTER");
    // Ticks that come meanwhile change nothing.
    t.game->OnTimer();
    QCOMPARE(told(), QStringList{});

    t.window.AnswerComment();
    QCOMPARE(told(), toldOnceAnswered);
    QCOMPARE(t.game->Phase(), GamePhase::NoGame);
    if (bAsked && bFileReadable)
        QVERIFY(t.scores.contents->starts_with("W;10500;90;later\r\n"));
    // A second answer is no answer.
    t.window.AnswerComment();
    QCOMPARE(told(), QStringList{});
}

void GameFlowTest::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<bool>("bReadableAtTheCheck");
    QTest::addColumn<bool>("bReadableAtTheSave");
    QTest::newRow("unreadable throughout") << false << false;
    QTest::newRow("readable at the check, not at the save") << true << false;
    QTest::newRow("unreadable at the check, readable at the save") << false << true;
}

// Someone else holding the file makes the read fail; the winner's entry must
// then go into the table the file holds, or nowhere, with word of it.
void GameFlowTest::unreadableFileIsNeverWrittenOver()
{
    QFETCH(bool, bReadableAtTheCheck);
    QFETCH(bool, bReadableAtTheSave);
    GameTable t{"W;HUMAN;NORMAL", kBea};
    const std::string real = "Real;500;5;mine\r\n";
    t.scores.contents = real;
    t.scores.bFailReads = !bReadableAtTheCheck;
    t.window.onNewHighScoreDialog = [&t, bReadableAtTheSave] { t.scores.bFailReads = !bReadableAtTheSave; };
    t.NewGame({5, 2, 3, 3, 4, 6});
    EndRoundWith(t, {10500, 0}, 30);

    QCOMPARE(t.window.newHighScoreDialogs, 1);
    QCOMPARE(t.window.highScoresDialogs, 1);
    const auto& entries = t.game->HighScores().GetHighScores();
    if (bReadableAtTheSave) {
        QVERIFY(t.window.messages.empty());
        QVERIFY(t.scores.contents->starts_with("W;10500;30;\r\n" + real));
        QCOMPARE(entries[1]->GetName(), std::string("Real"));
    } else {
        QCOMPARE(t.window.messages, std::vector<std::string>{
                                        "Your score could not be recorded: Tumbler.dat is in use or cannot be read."});
        QCOMPARE(t.window.icons, std::vector<MessageIcon>{MessageIcon::Exclamation});
        QCOMPARE(*t.scores.contents, real);
        QCOMPARE(t.scores.writes, 0);
        for (const auto& entry : entries)
            QVERIFY(entry->GetName() != "W");
    }
}

void GameFlowTest::endGameClearsTheBoard()
{
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.game->Row(0)->m_nScore = 700;
    t.game->Row(1)->m_nScore = 400;
    t.game->OnDie(0);
    t.game->EndGame();
    QVERIFY(!t.game->IsGameInProgress());
    QVERIFY(!t.window.bTimerRunning);
    QCOMPARE(t.window.rows[0].score, 0);
    QCOMPARE(t.window.rows[1].score, 0);
    QCOMPARE(t.window.selectedRow, -1);
    QCOMPARE(t.window.turnNumber, 0);
    QCOMPARE(t.window.commentator, std::string("Please start a new game using File->New Game."));
    QVERIFY(!t.window.bRollEnabled);
    QVERIFY(!t.window.bEndTurnEnabled);
    for (const auto& d : t.window.dice) {
        QVERIFY(d.bShown);
        QVERIFY(!d.bEnabled);
    }
    QCOMPARE(t.window.HeldFaces(), std::vector<int>{});
}

namespace {
// Keeps the dice as the events alone tell them.
struct Follower : IGameEvents
{
    void DiePicked(int slot, bool bSelected) override { picked[static_cast<std::size_t>(slot)] = bSelected; }
    void RollSpun(const RollSpin& spin) override
    {
        faces = CDiceRoll::FacesOf(spin);
        inPlay = spin.inPlay;
        picked = {};
    }
    std::array<bool, 6> picked{}, inPlay{};
    std::array<int, 6> faces{};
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
    auto agrees = [&] {
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& d = t.game->Dice()[i];
            if (d.bInPlay && (d.bSelected != view.picked[i] || !view.inPlay[i]))
                return false;
        }
        return true;
    };
    bool bAgreed = true;
    t.window.onPause = [&](int) {
        if (t.window.kinds.back() == PauseKind::ComputerPick) {
            ++nPicksSeen;
            bAgreed = bAgreed && agrees();
        }
    };
    t.NewGame({1, 5, 2, 3, 4, 6});
    for (std::size_t i = 0; i < 6; ++i)
        QCOMPARE(view.faces[i], t.game->Dice()[i].value);
    t.game->Click({0, 1});
    QVERIFY(agrees());
    t.game->Click({1});
    QVERIFY(agrees());
    t.game->OnEndTurn(); // too few: the turn ends
    PlayToEnd(*t.game, 40);
    QVERIFY(nPicksSeen > 0);
    QVERIFY(bAgreed);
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
    PlayToEnd(*t.game);

    QVERIFY(!t.game->IsGameInProgress());
    QVERIFY(!t.window.bTimerRunning);
    QVERIFY(t.window.messages.empty()); // never an invalid selection
    const Player* winner = t.game->CurrentPlayer();
    QVERIFY(winner->m_nScore >= 10000);
    for (const Player* p : t.game->Rows())
        QVERIFY(p == winner || p->m_nScore < winner->m_nScore);
    QCOMPARE(t.window.newHighScoreDialogs, 0);
    QCOMPARE(t.window.highScoresDialogs, bPlaces ? 1 : 0);
    std::string expected = table;
    if (bPlaces)
        expected = winner->GetName() + ";" + std::to_string(winner->m_nScore) + ";" +
                   std::to_string(t.game->TurnNumber()) + ";I have won.\r\n" + table.substr(0, 9 * entry.size());
    QCOMPARE(QString::fromStdString(*t.scores.contents), QString::fromStdString(expected));
}

QTEST_APPLESS_MAIN(GameFlowTest)
#include "GameFlowTest.moc"
