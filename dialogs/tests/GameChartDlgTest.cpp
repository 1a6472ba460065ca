/*
 * Checks the score chart window and its pages, the chart, the table of scores and the log of
 * turns, against game records made in two ways. ToldRecord feeds a record bare turn scores, enough
 * for totals and charts, while RecordedGame plays scripted dice through a game where rolls and
 * rules matter. The window is built on the record and no test asks it to refresh: tests change the
 * record, then read the widgets. Others go below the window and try the log, the style or the
 * painter alone. A slot ending in _data supplies the rows for the test it is named after.
 */
#include "FakeDialogServices.h"
#include "GameChartDlg.h"
#include "Player.h"
#include "RecordedGame.h"
#include "ScoreChartPainter.h"
#include "ScoreChartStyle.h"
#include "ScoreChartView.h"
#include "TurnLogTable.h"
#include "UnnamedControls.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// A record told its turns directly: each row's points, round by round.
struct ToldRecord
{
    // The unique pointers own the players, so the plain pointers in lineUp stay good however the
    // vectors grow. GameStarted comes last, once the line-up is complete.
    explicit ToldRecord(const QStringList& names)
    {
        for (const QString& name : names)
            players.push_back(std::make_unique<Player>(name.toStdString(), "HUMAN", "NORMAL"));
        for (const auto& p : players)
            lineUp.push_back(p.get());
        record.GameStarted(lineUp);
    }
    // One entry for each seat, from seat 0 on, and zero is told as a bust: {400, 0} gives seat 0
    // 400 points and lets seat 1 bust.
    void Round(int nRound, const std::vector<int>& points)
    {
        for (std::size_t row = 0; row < points.size(); ++row) {
            record.Rolled(points[row] > 0);
            record.TurnScored(int(row), nRound, points[row], points[row] == 0);
        }
    }

    // Declared ahead of the record, so the players are destroyed after it.
    std::vector<std::unique_ptr<Player>> players;
    std::vector<Player*> lineUp;
    CGameRecord record;
};

// The order counts: the log tests expect Ann to take the first turn and Bea the second.
const std::vector<const char*> kAnnAndBea = {"Ann;HUMAN;NORMAL", "Bea;HUMAN;NORMAL"};

using Faces = std::vector<std::vector<int>>;

const std::vector<const char*> kSixComputers = {"Dora;COMPUTER;DARING", "Ned;COMPUTER;NORMAL", "Cas;COMPUTER;CAUTIOUS",
                                                "Eli;COMPUTER;EXPERT",  "Dan;COMPUTER;DARING", "Cy;COMPUTER;CAUTIOUS"};

// Sets just the ground and the text; the other roles stay as in the default palette.
QPalette Palette(const QColor& base, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// Counts the cells measured, which is what a turn's end costs the log.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++m_nMeasured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const. A test sets it back to zero to count the cost of a single
    // step.
    mutable int m_nMeasured = 0;
};

} // namespace

// Qt Test runs the private slots one after another. The class has no fields, and each test builds
// its own records and widgets, so none relies on what an earlier one left behind.
class GameChartDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void chartAndTableShowTheRecordsRounds();
    void windowFollowsTheRecordWithoutHoldingTheGame();
    void keyboardReachesEveryPart();
    void namesKeepTheirDirectionInsideSentences();
    void turnLogTellsEachRollAndTheResult_data();
    void turnLogTellsEachRollAndTheResult();
    void turnsSayTheLeastEachTurnHadToBank();
    void turnsSayWhatABustPenaltyTookOff();
    void turnLogFollowsTheGameNewestFirst();
    void chartAndTurnsSayTheNumbersOfTheGamesRules();
    void turnLogMeasuresOnlyNewTurns();
    void seatsReadableInEveryPalette_data();
    void seatsReadableInEveryPalette();
    void axesHoldEveryScoreAndTheGoal_data();
    void axesHoldEveryScoreAndTheGoal();
    void tableHeadingsShowWholeWhereTheyFit_data();
    void tableHeadingsShowWholeWhereTheyFit();
};

void GameChartDlgTest::chartAndTableShowTheRecordsRounds()
{
    // The whole game is over before the window exists, so everything on display has to be read
    // back from the record rather than gathered turn by turn.
    RecordedGame played(kSixComputers);
    played.PlayToTheEnd();
    FakeDialogServices services;
    CGameChartDlg dlg(services, played.record);
    dlg.show();

    const ScoreChartData& data = dlg.Chart()->Data();
    QTableWidget* table = dlg.Table();
    const int nRounds = played.game->TurnNumber();
    QCOMPARE(data.nRounds, nRounds);
    QCOMPARE(data.series.size(), std::size_t(6));
    QCOMPARE(table->rowCount(), nRounds);
    QCOMPARE(table->columnCount(), 6);
    const QLocale locale;
    for (int row = 0; row < 6; ++row) {
        const ScoreChartData::Series& s = data.series[std::size_t(row)];
        QCOMPARE(s.scores, played.record.ScoresByRound(row));
        QCOMPARE(s.name, QString::fromStdString(played.record.LineUp()[std::size_t(row)].strName));
        QCOMPARE(table->horizontalHeaderItem(row)->text(), s.name);
        // Rounds are rows and seats are columns. The index starts at 0 but the spoken text counts
        // from 1, so row 0 is read out as round 1.
        for (int round = 0; round < nRounds; ++round) {
            const QTableWidgetItem* item = table->item(round, row);
            const QString figure = locale.toString(s.scores[std::size_t(round)]);
            QCOMPARE(item->text(), figure);
            // Read out with its player and its round, not as a bare number.
            QCOMPARE(item->data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("%1 after round %2: %3").arg(s.name).arg(round + 1).arg(figure));
        }
    }
    const int winner = played.record.WinnerRow();
    QVERIFY(dlg.Status()->text().contains(data.series[std::size_t(winner)].name));
    QVERIFY(dlg.Chart()->accessibleDescription().contains(locale.toString(played.record.Score(winner))));
    QCOMPARE(UnnamedControls(&dlg), QString());
}

void GameChartDlgTest::windowFollowsTheRecordWithoutHoldingTheGame()
{
    ToldRecord told({"Ann", "Bea"});
    FakeDialogServices services;
    CGameChartDlg dlg(services, told.record);
    dlg.show();
    QVERIFY(!dlg.isModal());
    // Before any turn is scored the table has no rows at all, not an empty first one.
    QCOMPARE(dlg.Table()->rowCount(), 0);

    told.Round(1, {400, 0});
    QCOMPARE(dlg.Chart()->Data().series[0].scores, (std::vector<int>{400}));
    QCOMPARE(dlg.Table()->rowCount(), 1);
    // Half a round: the seat still to play has no figure yet.
    told.record.TurnScored(0, 2, 1000, false);
    QCOMPARE(dlg.Table()->rowCount(), 2);
    // The figures are running totals, not the points of the round: 400 and then 1000 make 1400.
    QCOMPARE(dlg.Table()->item(1, 0)->text(), QLocale().toString(1400));
    QCOMPARE(dlg.Table()->item(1, 1)->text(), QString());
    // The status stays with round 2 until Bea has played too; her bust below moves it on to round
    // 3, though nobody has scored there yet.
    QVERIFY(dlg.Status()->text().startsWith(QStringLiteral("Round 2:")));
    told.record.TurnScored(1, 2, 0, true);
    QVERIFY(dlg.Status()->text().startsWith(QStringLiteral("Round 3:")));

    // Closed, it catches up when shown again.
    dlg.close();
    // These changes reach the record while the window is closed, so the third row and its total,
    // 1400 + 500 = 1900, have to be there after the second show.
    told.record.TurnScored(0, 3, 500, false);
    told.record.GameAbandoned();
    dlg.show();
    QCOMPARE(dlg.Table()->rowCount(), 3);
    QCOMPARE(dlg.Table()->item(2, 0)->text(), QLocale().toString(1900));
    QVERIFY(dlg.Status()->text().contains(QStringLiteral("without a winner")));
}

// A right-to-left override at the end of a name turns nothing after the name
// around: each sentence sets the name apart, the header shows it bare.
void GameChartDlgTest::namesKeepTheirDirectionInsideSentences()
{
    // U+202E is the right-to-left override. Nothing in the name ends it, so it would reach into
    // the text that follows.
    const QString bob = QStringLiteral(u"Bob\u202e");
    // U+2068 and U+2069 open and close an isolate, which confines the override to the name.
    const QString isolated = QChar(0x2068) + bob + QChar(0x2069);
    ToldRecord told({"Ann", bob});
    told.Round(1, {400, 10150});
    told.record.GameFinished(1, {400, 10150});
    FakeDialogServices services;
    CGameChartDlg dlg(services, told.record);
    dlg.show();

    const QLocale locale;
    QCOMPARE(dlg.Status()->text(),
             QStringLiteral("Game over after round 1: %1 won with %2 points.").arg(isolated, locale.toString(10150)));
    QCOMPARE(dlg.Table()->horizontalHeaderItem(1)->text(), bob);
    QCOMPARE(dlg.Table()->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("%1 after round 1: %2").arg(isolated, locale.toString(10150)));
    // Ann's name holds no direction marks and is expected without isolates around it, so plain
    // names add no hidden characters to what is read out.
    QCOMPARE(dlg.Table()->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ann after round 1: %1").arg(locale.toString(400)));
    QVERIFY(dlg.Chart()->accessibleDescription().contains(isolated + QLatin1Char(' ') + locale.toString(10150)));
}

void GameChartDlgTest::keyboardReachesEveryPart()
{
    ToldRecord told({"Ann", "Bea"});
    told.Round(1, {400, 350});
    FakeDialogServices services;
    CGameChartDlg dlg(services, told.record);
    dlg.show();
    // The key presses below go to the focus widget, and there may be none until the window is
    // active.
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));

    // The chart page is first; Tab reaches the chart itself, then Close.
    QVector<QWidget*> reached;
    // The widget is noted before each Tab, so the list holds the starting place and the three
    // stops after it. Their order is not checked, just that the chart and the tab bar are among
    // them.
    for (int i = 0; i < 4; ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(reached.contains(dlg.Chart()));
    QVERIFY(reached.contains(dlg.Pages()->tabBar()));

    QTest::keyClick(&dlg, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(dlg.Pages()->currentWidget(), dlg.Table());
    reached.clear();
    for (int i = 0; i < 4; ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(reached.contains(dlg.Table()));
    // The focus is put inside the page first, because Ctrl+Tab must still move on to the turns
    // when it is pressed in the table, which could otherwise take the key for itself.
    dlg.Table()->setFocus();
    QTest::keyClick(dlg.Table(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(dlg.Pages()->currentWidget(), dlg.TurnLog());
    // The turns are already in front, so Alt+H goes first; Alt+U then has to bring them back from
    // whatever page that opened.
    QTest::keyClick(&dlg, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(&dlg, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(dlg.Pages()->currentWidget(), dlg.TurnLog());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
}

void GameChartDlgTest::turnLogTellsEachRollAndTheResult_data()
{
    // Each entry of picks lists positions in the roll of the same index, not face values. Where
    // picks is shorter than rolls, the last rolls are left as they fell.
    QTest::addColumn<Faces>("rolls");
    QTest::addColumn<Faces>("picks");
    QTest::addColumn<bool>("bEndTurn");
    QTest::addColumn<QString>("rollsText");
    QTest::addColumn<QString>("result");
    // Positions 0, 1 and 2 hold three ones, worth 1,000. The comma is part of the expected text,
    // so these rows need a locale that groups thousands with it.
    QTest::newRow("banked at once") << Faces{{1, 1, 1, 2, 3, 4}} << Faces{{0, 1, 2}} << true
                                    << "1 1 1 2 3 4, kept 1 1 1 for 1,000"
                                    << "Banked 1,000";
    QTest::newRow("bust at once") << Faces{{2, 2, 3, 4, 6, 6}} << Faces{} << false << "2 2 3 4 6 6, nothing scores"
                                  << "Bust";
    // The 5 at position 0 earns 50 and leaves five dice to roll. None of those score, so the
    // result names the 50 that went with the bust.
    QTest::newRow("bust after a keep") << Faces{{5, 2, 3, 3, 4, 6}, {2, 2, 3, 4, 6}} << Faces{{0}} << false
                                       << "5 2 3 3 4 6, kept 5 for 50\n2 2 3 4 6, nothing scores"
                                       << "Bust, 50 lost";
    // The player stops with 50 where 350 is the least: neither a bust nor a bank, so the text
    // gives both numbers.
    QTest::newRow("stopped below the minimum")
        << Faces{{5, 2, 3, 3, 4, 6}} << Faces{{0}} << true << "5 2 3 3 4 6, kept 5 for 50"
        << "50, below 350: nothing banked";
    // The third roll leaves dice that do not score and too little to bank: the turn ends by itself.
    QTest::newRow("ended by the third roll")
        << Faces{{5, 2, 3, 3, 4, 6}, {5, 2, 3, 4, 6}, {5, 2, 3, 4}} << Faces{{0}, {0}} << false
        << "5 2 3 3 4 6, kept 5 for 50\n5 2 3 4 6, kept 5 for 50\n5 2 3 4"
        << "100, below 350: nothing banked";
    // Kept dice are listed in order, so 1 5 2 3 4 6 becomes 1 2 3 4 5 6. Keeping all six brings
    // six dice again within the same turn, and 2,000 + 10,000 = 12,000 is banked at once.
    QTest::newRow("all six again")
        << Faces{{1, 5, 2, 3, 4, 6}, {6, 6, 6, 6, 6, 6}} << Faces{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}} << true
        << "1 5 2 3 4 6, kept 1 2 3 4 5 6 for 2,000\n6 6 6 6 6 6, kept 6 6 6 6 6 6 for 10,000"
        << "Banked 12,000";
    // The second roll holds a 1, which scores, so the turn is not bust but waits for a pick. Its
    // dice stand without a verdict and the result stays open.
    QTest::newRow("under way") << Faces{{5, 2, 3, 3, 4, 6}, {1, 2, 3, 4, 6}} << Faces{{0}} << false
                               << "5 2 3 3 4 6, kept 5 for 50\n1 2 3 4 6"
                               << "Rolling";
}

void GameChartDlgTest::turnLogTellsEachRollAndTheResult()
{
    QFETCH(Faces, rolls);
    QFETCH(Faces, picks);
    QFETCH(bool, bEndTurn);
    QFETCH(QString, rollsText);
    QFETCH(QString, result);
    RecordedGame scripted(kAnnAndBea);
    FakeDialogServices services;
    // The window is up before the turn is played, so the log has to follow the rolls as they come.
    CGameChartDlg dlg(services, scripted.record);
    dlg.show();
    scripted.PlayTurn(rolls, picks, bEndTurn);

    CTurnLogTable* log = dlg.TurnLog();
    QCOMPARE(log->rowCount(), 1);
    QCOMPARE(log->item(0, CTurnLogTable::RoundColumn)->text(), QStringLiteral("1"));
    QCOMPARE(log->item(0, CTurnLogTable::PlayerColumn)->text(), QStringLiteral("Ann"));
    QCOMPARE(log->item(0, CTurnLogTable::RollsColumn)->text(), rollsText);
    QCOMPARE(log->item(0, CTurnLogTable::ResultColumn)->text(), result);
    // Each cell reads out with its round and its player.
    QCOMPARE(log->item(0, CTurnLogTable::ResultColumn)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Round 1, Ann: ") + result);
    // The copy is needed because replace changes its string in place. The line break between two
    // rolls is spoken as a semicolon.
    QCOMPARE(log->item(0, CTurnLogTable::RollsColumn)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Round 1, Ann: ") + QString(rollsText).replace(QLatin1Char('\n'), QStringLiteral("; ")));
}

// The goal and the least bank are the recorded game's, until the next game starts under others.
void GameChartDlgTest::chartAndTurnsSayTheNumbersOfTheGamesRules()
{
    RuleSet rules;
    rules.nGoal = 5000;
    rules.nMinimumBank = 500;
    RecordedGame scripted(kAnnAndBea);
    scripted.game->SetRules(rules);
    FakeDialogServices services;
    CGameChartDlg dlg(services, scripted.record);
    dlg.show();
    scripted.PlayTurn({{5, 2, 3, 3, 4, 6}}, {{0}}, true);
    // Going back to the default rules after the turn shows whose numbers are used: text or axis
    // taken from the live rules would no longer match 500 and 5000.
    scripted.game->SetRules(RuleSet{});

    QCOMPARE(ScoreChartData::FromRecord(scripted.record).nGoal, 5000);
    QCOMPARE(dlg.TurnLog()->item(0, CTurnLogTable::ResultColumn)->text(), QString("50, below 500: nothing banked"));
    const CScoreChartStyle style(QPalette(), QApplication::font());
    const CScoreChartPainter painter(ScoreChartData::FromRecord(scripted.record), style, QRectF(0, 0, 600, 400));
    // The axis runs to just past the game's own goal, not Tumbler's.
    QVERIFY(painter.PointAxisEnd() > 5000);
    // The default goal has to lie beyond this axis, so an axis drawn up to the default would fail
    // here.
    QVERIFY(painter.PointAxisEnd() < RuleSet{}.nGoal);
}

// Before a player's first bank the least is the entry minimum, after it the minimum.
void GameChartDlgTest::turnsSayTheLeastEachTurnHadToBank()
{
    RuleSet rules;
    rules.nMinimumBank = 300;
    rules.nEntryMinimum = 500;
    RecordedGame scripted(kAnnAndBea);
    scripted.game->SetRules(rules);
    FakeDialogServices services;
    CGameChartDlg dlg(services, scripted.record);
    dlg.show();
    // Two ones and two fives make 300, enough for the plain minimum but short of the 500 for
    // entry. The turns go Ann, Bea, Ann, Bea, so row 3 is the first of them and row 0 the last.
    scripted.PlayTurn({{1, 1, 5, 5, 2, 3}}, {{0, 1, 2, 3}}, true);
    scripted.PlayTurn({{1, 1, 1, 2, 3, 4}}, {{0, 1, 2}}, true);
    scripted.PlayTurn({{1, 1, 1, 2, 3, 4}}, {{0, 1, 2}}, true);
    scripted.PlayTurn({{5, 2, 3, 3, 4, 6}}, {{0}}, true);

    const auto result = [&](int row) { return dlg.TurnLog()->item(row, CTurnLogTable::ResultColumn)->text(); };
    QCOMPARE(dlg.TurnLog()->rowCount(), 4);
    QCOMPARE(result(3), QString("300, below 500: nothing banked"));
    QCOMPARE(result(2), QString("Banked 1,000"));
    // Bea banked 1,000 in her first turn, so her second is held against 300 and no longer against
    // 500.
    QCOMPARE(result(0), QString("50, below 300: nothing banked"));
}

// A third bust in a row says what it took off the score, as the score's drop in the table shows.
void GameChartDlgTest::turnsSayWhatABustPenaltyTookOff()
{
    RuleSet rules;
    rules.nThreeBustPenalty = 500;
    RecordedGame scripted(kAnnAndBea);
    scripted.game->SetRules(rules);
    FakeDialogServices services;
    CGameChartDlg dlg(services, scripted.record);
    dlg.show();
    const Faces bank{{1, 1, 1, 2, 3, 4}};
    // Ann banks first so that there is a score to take from. Bea's banks in between must not break
    // Ann's run, which counts her own turns. Of the seven turns Ann's second bust lands in row 2
    // and her third in row 0.
    scripted.PlayTurn(bank, {{0, 1, 2}}, true);
    scripted.PlayTurn(bank, {{0, 1, 2}}, true);
    scripted.PlayTurn({{2, 2, 3, 4, 6, 6}}, {}, false);
    scripted.PlayTurn(bank, {{0, 1, 2}}, true);
    scripted.PlayTurn({{2, 2, 3, 4, 6, 6}}, {}, false);
    scripted.PlayTurn(bank, {{0, 1, 2}}, true);
    // The third bust comes after 50 was kept, so its text has to name both losses: the points of
    // the turn and the penalty.
    scripted.PlayTurn({{5, 2, 3, 3, 4, 6}, {2, 2, 3, 4, 6}}, {{0}}, false);

    const auto result = [&](int row) { return dlg.TurnLog()->item(row, CTurnLogTable::ResultColumn)->text(); };
    QCOMPARE(result(0), QString("Bust, 50 lost; the third in a row: 500 off the score"));
    QCOMPARE(result(2), QString("Bust"));
    // 1,000 banked less the penalty of 500. The lost 50 had not been added to the score, so it is
    // not taken off again.
    QCOMPARE(scripted.record.Score(0), 500);
}

void GameChartDlgTest::turnLogFollowsTheGameNewestFirst()
{
    RecordedGame scripted(kAnnAndBea);
    FakeDialogServices services;
    CGameChartDlg dlg(services, scripted.record);
    dlg.show();
    CTurnLogTable* log = dlg.TurnLog();
    scripted.PlayTurn({{1, 1, 1, 2, 3, 4}}, {{0, 1, 2}}, true);
    // The item's address is kept, as the text alone could not tell a row that moved down from one
    // made anew with the same words.
    QTableWidgetItem* annsResult = log->item(0, CTurnLogTable::ResultColumn);
    scripted.PlayTurn({{2, 2, 3, 4, 6, 6}}, {}, false);
    QCOMPARE(log->rowCount(), 2);
    QCOMPARE(log->item(0, CTurnLogTable::PlayerColumn)->text(), QStringLiteral("Bea"));
    // The rows already there move down as they are: a reader's place stays on its turn.
    QCOMPARE(log->item(1, CTurnLogTable::ResultColumn), annsResult);
    QCOMPARE(annsResult->text(), QStringLiteral("Banked 1,000"));

    // The 5 could be kept and no pick is given, so this turn stays open. It is the third, which
    // makes it Ann's again, in round 2.
    scripted.PlayTurn({{5, 2, 3, 3, 4, 6}}, {}, false);
    QCOMPARE(log->rowCount(), 3);
    QCOMPARE(log->item(0, CTurnLogTable::RoundColumn)->text(), QStringLiteral("2"));
    QCOMPARE(log->item(0, CTurnLogTable::ResultColumn)->text(), QStringLiteral("Rolling"));

    // Hidden through a new game, it shows only the new game when it opens again.
    dlg.close();
    // The roll is queued before the new game because that game throws its first dice at once: no
    // PlayTurn follows, and yet the log must show a bust.
    scripted.seeds.PushRoll({2, 2, 3, 4, 6, 6});
    scripted.game->EndGame();
    scripted.game->OnNewGame();
    dlg.show();
    // Three rows were on display before. The new game's number differs from the one shown, so the
    // old rows go and are not counted with the new one.
    QCOMPARE(log->rowCount(), 1);
    QCOMPARE(log->item(0, CTurnLogTable::ResultColumn)->text(), QStringLiteral("Bust"));
    QCOMPARE(UnnamedControls(&dlg), QString());
}

// A game of hundreds of rounds: each turn's end measures its own row, not every
// row the log holds, and the columns still widen for a wider text that comes late.
void GameChartDlgTest::turnLogMeasuresOnlyNewTurns()
{
    Player ann("Ann", "HUMAN", "NORMAL");
    Player bea("Bea", "HUMAN", "NORMAL");
    CGameRecord record;
    record.GameStarted({&ann, &bea});
    CTurnLogTable log;
    // A view does not own the delegate it is given, so the log is made its parent and deletes it.
    auto* delegate = new CountingDelegate(&log);
    log.setItemDelegate(delegate);
    log.show();
    // Turns count from 0, with the seats alternating and two turns to a round: turn 5 is seat 1 in
    // round 3. With nothing banked the turn is told as a bust.
    const auto playTurn = [&](int nTurn, int nBanked = 0) {
        record.TurnStarted(nTurn % 2, nTurn / 2 + 1);
        record.DiceRolled({});
        record.Rolled(nBanked > 0);
        record.TurnScored(nTurn % 2, nTurn / 2 + 1, nBanked, nBanked == 0);
        log.Show(record);
    };
    constexpr int kTurns = 600;
    for (int nTurn = 0; nTurn < kTurns; ++nTurn)
        playTurn(nTurn);
    QCOMPARE(log.rowCount(), kTurns);
    // Starting again from zero leaves just the next turn in the count. That turn has two rows
    // written and three columns checked in each, 6 cells, with the row heights on top. The limit
    // of 40 leaves room for that, but not for a pass over the 601 cells of one column.
    delegate->m_nMeasured = 0;
    playTurn(kTurns);
    QVERIFY2(delegate->m_nMeasured < 40, qPrintable(QString::number(delegate->m_nMeasured)));

    const int before = log.columnWidth(CTurnLogTable::ResultColumn);
    // The 601 turns before this one all read "Bust", so the column has had no reason to be wide.
    // The longer text comes when only the top rows are measured, and must widen it all the same.
    playTurn(kTurns + 1, 12350);
    QCOMPARE(log.item(0, CTurnLogTable::ResultColumn)->text(), QStringLiteral("Banked 12,350"));
    QVERIFY(log.columnWidth(CTurnLogTable::ResultColumn) > before);
}

void GameChartDlgTest::seatsReadableInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << Palette(Qt::white, Qt::black);
    QTest::newRow("dark") << Palette(QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee));
    QTest::newRow("high contrast, black") << Palette(Qt::black, Qt::white);
    QTest::newRow("high contrast, white") << Palette(Qt::white, Qt::black);
    QTest::newRow("grey ground") << Palette(QColor(0x80, 0x80, 0x80), Qt::black);
    // Ground and text are nearly the same grey here, so the palette's own text colour can hardly
    // be read on it.
    QTest::newRow("text as faint as the ground") << Palette(QColor(0xf0, 0xf0, 0xf0), QColor(0xe0, 0xe0, 0xe0));
}

void GameChartDlgTest::seatsReadableInEveryPalette()
{
    QFETCH(QPalette, palette);
    const CScoreChartStyle style(palette, QApplication::font());
    // The text is judged by the colour the style hands out, not by the one in the palette, so the
    // style is free to choose a stronger one.
    QVERIFY(CScoreChartStyle::Contrast(style.Text(), style.Background()) >= CScoreChartStyle::kLeastContrast);
    for (int seat = 0; seat < CScoreChartStyle::kSeatStyles; ++seat) {
        const double contrast = CScoreChartStyle::Contrast(style.SeatColour(seat), style.Background());
        QVERIFY2(contrast >= CScoreChartStyle::kLeastContrast,
                 qPrintable(QStringLiteral("seat %1: %2").arg(seat).arg(contrast)));
        // Two seats never look alike, whatever the eye makes of their colours.
        for (int other = 0; other < seat; ++other)
            QVERIFY(style.SeatDashes(seat) != style.SeatDashes(other) ||
                    style.SeatMarker(seat) != style.SeatMarker(other));
    }
}

void GameChartDlgTest::axesHoldEveryScoreAndTheGoal_data()
{
    QTest::addColumn<int>("nRounds");
    QTest::addColumn<int>("nHighest");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bFinished");
    // With no rounds and no points the axes still need a length, since the goal has to fit on
    // them.
    QTest::newRow("no round yet") << 0 << 0 << QSize(600, 400) << false;
    QTest::newRow("first round") << 1 << 350 << QSize(600, 400) << false;
    QTest::newRow("past the goal") << 23 << 12750 << QSize(600, 400) << true;
    QTest::newRow("a long game") << 60 << 10450 << QSize(600, 400) << true;
    QTest::newRow("a long game under way") << 60 << 9450 << QSize(600, 400) << false;
    QTest::newRow("far past the goal") << 4 << 31000 << QSize(600, 400) << true;
    QTest::newRow("a small window") << 60 << 10450 << QSize(200, 120) << true;
}

void GameChartDlgTest::axesHoldEveryScoreAndTheGoal()
{
    QFETCH(int, nRounds);
    QFETCH(int, nHighest);
    QFETCH(QSize, size);
    QFETCH(bool, bFinished);
    ScoreChartData data;
    data.nRounds = nRounds;
    data.bFinished = bFinished;
    // One series with the same score in each round. For nRounds 0 it is empty, and the point for
    // round 0 and score 0 must still fall inside the plot.
    data.series.push_back({QStringLiteral("Ann"), std::vector<int>(std::size_t(nRounds), nHighest)});
    const CScoreChartStyle style(QPalette(), QApplication::font());
    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    const CScoreChartPainter painter(data, style, bounds);

    // Strictly greater, so neither the highest score nor the goal lies on the top edge: 12750
    // needs an axis that ends above 12750.
    QVERIFY(painter.PointAxisEnd() > std::max(nHighest, data.nGoal));
    QCOMPARE(painter.PointAxisEnd() % painter.PointStep(), 0);
    // Under five rounds the axis may run on further, so only this lower bound is checked. From
    // five on the end is exact: 60 rounds end at 60 when the game is finished and at 61 while it
    // is under way.
    QVERIFY(painter.RoundAxisEnd() >= nRounds);
    // A game under way leaves room for its next round; a finished one ends at its last.
    if (nRounds >= 5)
        QCOMPARE(painter.RoundAxisEnd(), bFinished ? nRounds : nRounds + 1);
    QVERIFY(bounds.contains(painter.PlotRect()));
    QVERIFY(painter.PlotRect().contains(painter.PointAt(nRounds, nHighest)));
    // The goal's own line is a tick of its own.
    QCOMPARE(data.nGoal % painter.PointStep(), 0);

    // Nothing in the picture is compared. Painting is run for each row, down to 200 by 120, to see
    // that it gets through. The painter is declared after the image and so ends before it, as Qt
    // requires.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter onImage(&image);
    painter.Paint(onImage);
}

void GameChartDlgTest::tableHeadingsShowWholeWhereTheyFit_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    // The same six names are tried at 900 and at 320, so the width alone decides whether they fit.
    const QStringList longNames = {"Compact Computer", "Ann", "Wolfgang Brunnhuber", "Bo", "Cautious Computer", "Eve"};
    QTest::newRow("long and short names, a wide window") << longNames << 900 << true;
    QTest::newRow("long and short names, a narrow window") << longNames << 320 << false;
    QTest::newRow("two names") << QStringList{"Compact Computer", "Ann"} << 320 << true;
}

// Each heading as wide as its name where the table has the room, the room
// left shared out; short of it, names end in an ellipsis, whole in a tooltip.
void GameChartDlgTest::tableHeadingsShowWholeWhereTheyFit()
{
    QFETCH(QStringList, names);
    QFETCH(int, width);
    QFETCH(bool, fits);
    ToldRecord told(names);
    told.Round(1, std::vector<int>(std::size_t(names.size()), 350));
    FakeDialogServices services;
    CGameChartDlg dlg(services, told.record);
    dlg.resize(width, dlg.sizeHint().height());
    dlg.show();
    // The chart's page is in front at first. The table has to be brought forward so that its
    // headings are laid out at their real width before they are measured.
    dlg.Pages()->setCurrentWidget(dlg.Table());
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTableWidget* table = dlg.Table();
    QHeaderView* header = table->horizontalHeader();
    // The sections fill the view exactly in both cases: no gap when there is room to spare, no
    // sideways scrolling when there is too little.
    QCOMPARE(header->length(), table->viewport()->width());
    // The style's margin is counted once for each side of the text.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    bool bAllWhole = true;
    for (int i = 0; i < names.size(); ++i) {
        const bool bWhole = header->fontMetrics().horizontalAdvance(names[i]) + margins <= header->sectionSize(i);
        bAllWhole = bAllWhole && bWhole;
        // A tooltip is expected just where the name is cut, and is empty otherwise. The heading's
        // text stays whole either way, as the ellipsis belongs to the drawing and not to the item.
        QCOMPARE(table->horizontalHeaderItem(i)->toolTip(), bWhole ? QString() : names[i]);
        QCOMPARE(table->horizontalHeaderItem(i)->text(), names[i]);
    }
    // One cut name is enough to make this false, so a narrow window may still show its short names
    // whole.
    QCOMPARE(bAllWhole, fits);
}

// The macro supplies a main with a QApplication, which the widgets need. The include after it
// brings in the meta-object code that a Q_OBJECT class defined in a source file relies on.
QTEST_MAIN(GameChartDlgTest)
#include "GameChartDlgTest.moc"
