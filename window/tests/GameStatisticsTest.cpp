/*
 * Plays one scoring turn in a real game window, ends the game in a chosen way and checks the
 * totals that reach the statistics file. The window counts into one store, and a second store on
 * the same path reads the result back, so the comparison rests on the file. A timer closes modal
 * dialogs meanwhile, because a command that opens one does not return until it is closed. The
 * other test works the opposite way: it records a game by hand and looks at what the dialog lists.
 */
#include "DialogItems.h"
#include "DieButton.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"
#include "WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Closes every modal dialog as soon as it opens, until the returned timer is deleted.
std::unique_ptr<QTimer> CloseEveryModal()
{
    auto poll = std::make_unique<QTimer>();
    // The timer also ticks in the event loop of the open dialog, which is what lets the blocked
    // caller go on.
    QObject::connect(poll.get(), &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    poll->start(10);
    return poll;
}

// The totals a row expects for Ann: {1, 0, 0, 1, 1000, 1} is one game, neither finished nor won,
// with one turn of 1000 points made in one roll.
struct Expected
{
    std::int64_t nGames, nFinished, nWon, nTurns, nPoints, nRolls;
};

} // namespace

Q_DECLARE_METATYPE(Expected)

// Each game the window plays is counted in the statistics once it ends, however it ends.
class GameStatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEndedGameIsCounted_data();
    void everyEndedGameIsCounted();
    void statisticsMenuShowsThem();
};

void GameStatisticsTest::everyEndedGameIsCounted_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("won") << "won" << Expected{1, 1, 1, 1, 1000, 1};
    QTest::newRow("a new game started mid-way") << "actionNewGame" << Expected{1, 0, 0, 1, 1000, 1};
    QTest::newRow("another command ends it") << "actionHighScores" << Expected{1, 0, 0, 1, 1000, 1};
    QTest::newRow("the statistics opened mid-way") << "actionStatistics" << Expected{1, 0, 0, 1, 1000, 1};
    QTest::newRow("the window closed mid-way") << "closed" << Expected{1, 0, 0, 1, 1000, 1};
}

void GameStatisticsTest::everyEndedGameIsCounted()
{
    QFETCH(QString, ending);
    QFETCH(Expected, expected);

    // Made before the window, which counts into it until it is gone.
    QTemporaryDir folder;
    const QString path = folder.filePath("statistics.txt");
    FakeMessageBoxes windowBoxes;
    CStatisticsStore store(windowBoxes, path);
    // make_unique cannot deduce a type from bare braces, so the list is spelled out.
    auto t = std::make_unique<WindowTable>(std::initializer_list<const char*>{kAnn});
    t->dlg->SetStatistics(&store);
    const std::unique_ptr<QTimer> closer = CloseEveryModal();

    // Three 1s are worth 1000. In the "won" row they lift the preset 9500 to 10500, which ends the
    // game, yet nPoints stays 1000 because only points made in turns count.
    t->NewGame({1, 1, 1, 3, 4, 6});
    if (ending == "won")
        t->dlg->Game().Rows()[0]->m_nScore = 9500;
    t->seeds.PushRoll({5, 2, 3, 4, 6, 2}); // the next turn scores, and goes on
    for (int slot : {0, 1, 2})
        t->Click(t->dlg->DieButton(slot));
    t->Click(t->dlg->EndTurnButton());
    if (ending == "won") {
        QTRY_VERIFY_WITH_TIMEOUT(!t->dlg->Game().IsGameInProgress(), 5000);
    } else {
        // The game must be left during the second turn; its roll is not in the expected totals,
        // where nTurns and nRolls stay 1.
        QTRY_VERIFY_WITH_TIMEOUT(t->dlg->Game().IsTurnInProgress(), 5000);
        QVERIFY(t->dlg->Game().IsGameInProgress());
        if (ending == "closed")
            t.reset();
        else
            t->Trigger(ending.toLatin1().constData());
    }

    FakeMessageBoxes boxes;
    CStatisticsStore reread(boxes, path);
    const PlayerTotals* ann = reread.Statistics(nullptr).Find("Ann", false);
    QVERIFY(ann);
    QCOMPARE(ann->nGames, expected.nGames);
    QCOMPARE(ann->nFinished, expected.nFinished);
    QCOMPARE(ann->nWon, expected.nWon);
    QCOMPARE(ann->nTurns, expected.nTurns);
    QCOMPARE(ann->nPoints, expected.nPoints);
    QCOMPARE(ann->nRolls, expected.nRolls);
    // The seats left inactive must not show up as players.
    QCOMPARE(reread.Statistics(nullptr).Players().size(), std::size_t(1));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(windowBoxes.texts, QStringList());
}

void GameStatisticsTest::statisticsMenuShowsThem()
{
    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    CStatisticsStore store(boxes, folder.filePath("statistics.txt"));
    WindowTable t{kAnn};
    QVERIFY(!t.dlg->findChild<QAction*>("actionStatistics")->isEnabled());
    store.Record({{{"Bea", false, "", 0}}, {{0, 350, 1, false}}, false, GameSummary::kNoWinner}, nullptr);
    t.dlg->SetStatistics(&store);

    // Stays -1 if the callback fails before it counts, since QVERIFY in there leaves only the
    // lambda.
    int nRows = -1;
    // Queued before the command, as Trigger blocks until the dialog is accepted.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CStatisticsDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        nRows = dialog->m_listStatistics->topLevelItemCount();
        dialog->accept();
    });
    t.Trigger("actionStatistics");
    QCOMPARE(nRows, 1);
}

QTEST_MAIN(GameStatisticsTest)
#include "GameStatisticsTest.moc"
