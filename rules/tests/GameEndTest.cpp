// A game's end: the winner's place in the high-score table, what the game tells
// at its end and in which order, and a table file that could not be read.
#include "GameEvents.h"
#include "GameTable.h"
#include "RoundEnd.h"

#include <QTest>

namespace {
const char* const kBea = "Bea;HUMAN;NORMAL";
} // namespace

class GameEndTest : public QObject
{
    Q_OBJECT

private slots:
    void winnerIsOfferedToTheTable_data();
    void winnerIsOfferedToTheTable();
    void endOfAGameIsToldInOrder_data();
    void endOfAGameIsToldInOrder();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
};

void GameEndTest::winnerIsOfferedToTheTable_data()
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

void GameEndTest::winnerIsOfferedToTheTable()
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

void GameEndTest::endOfAGameIsToldInOrder_data()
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
void GameEndTest::endOfAGameIsToldInOrder()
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

void GameEndTest::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<bool>("bReadableAtTheCheck");
    QTest::addColumn<bool>("bReadableAtTheSave");
    QTest::newRow("unreadable throughout") << false << false;
    QTest::newRow("readable at the check, not at the save") << true << false;
    QTest::newRow("unreadable at the check, readable at the save") << false << true;
}

// Someone else holding the file makes the read fail; the winner's entry must
// then go into the table the file holds, or nowhere, with word of it.
void GameEndTest::unreadableFileIsNeverWrittenOver()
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

QTEST_APPLESS_MAIN(GameEndTest)
#include "GameEndTest.moc"
