#include "DataFile.h"
#include "DialogCloser.h"
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "LiveObjectCount.h"
#include "MemoryProfile.h"
#include "PlayToEnd.h"
#include "ResidentMemory.h"
#include "ScriptedSeeds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int kGames = 200;
constexpr int kSettledAfter = 20;   // games before the memory is taken as settled
constexpr long kMaxTicks = 1000000; // far beyond any real game: a game this long never ends
constexpr double kAllowedGrowth = 0.03;

} // namespace

// The real game window, computers against computers, game after game, its
// pauses cut to nothing and its timer ticks given by hand. Shown, the window
// paints every frame of every roll, which makes the run take minutes; hidden,
// everything else runs the same in seconds.
class LongPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void computerGamesRunInFlatMemory_data();
    void computerGamesRunInFlatMemory();
    void playerListKeepsItsSeatIcons();
};

void LongPlayTest::computerGamesRunInFlatMemory_data()
{
    QTest::addColumn<bool>("bShown");
    QTest::newRow("hidden window") << false;
    QTest::newRow("shown window") << true;
}

void LongPlayTest::computerGamesRunInFlatMemory()
{
    QFETCH(bool, bShown);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    FakeDialogServices services;
    const QStringList& boxes = services.boxes.texts;

    MemoryProfile profile;
    const char* const seats[] = {"Dora;COMPUTER;DARING", "Nora;COMPUTER;NORMAL", "Cato;COMPUTER;CAUTIOUS",
                                 "Nils;COMPUTER;NORMAL", "-;INACTIVE;NORMAL",    "-;INACTIVE;NORMAL"};
    for (std::size_t i = 0; i < PlayerSeats::kValueNames.size(); ++i)
        profile.WriteProfileString("", PlayerSeats::kValueNames[i], seats[i]);
    ScriptedSeeds seeds;
    DataFile scores;
    {
        CGameDlg dlg(services, seeds, profile, scores);
        dlg.SetTimings(0.0, 0);
        if (bShown) {
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        }
        DialogCloser closer(&dlg);
        LiveObjectCount objects;

        long nSettledKiB = 0;
        QStringList settledObjects;
        long nTicks = 0;
        long nLongest = 0;
        QElapsedTimer clock;
        clock.start();
        for (int game = 1; game <= kGames; ++game) {
            dlg.Game().OnNewGame();
            const long nGameTicks = PlayToEnd(dlg.Game(), kMaxTicks);
            QVERIFY2(!dlg.Game().IsGameInProgress(), qPrintable(QString("game %1 did not end").arg(game)));
            QVERIFY(!dlg.IsTimerRunning());
            QVERIFY(dlg.Game().CurrentPlayer()->m_nScore >= 10000);
            QTRY_VERIFY(!dlg.Notices().IsShowing()); // the table, closed by the closer
            nTicks += nGameTicks;
            nLongest = std::max(nLongest, nGameTicks);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (game == kSettledAfter) {
                nSettledKiB = ResidentKiB();
                settledObjects = objects.Survivors(LiveObjectCount::QtPools());
            }
        }
        const long nEndKiB = ResidentKiB();
        const QStringList endObjects = objects.Survivors(LiveObjectCount::QtPools());
        qInfo("%d games in %.1f s (%.1f ms each, %ld ticks, longest %ld); %d High Scores dialogs; "
              "after game %d: %ld KiB, %lld objects; after game %d: %ld KiB, %lld objects",
              kGames, clock.elapsed() / 1000.0, double(clock.elapsed()) / kGames, nTicks, nLongest, closer.nClosed,
              kSettledAfter, nSettledKiB, static_cast<long long>(settledObjects.size()), kGames, nEndKiB,
              static_cast<long long>(endObjects.size()));

        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
        QCOMPARE(endObjects, settledObjects);
        if (kResidentMemoryMeansLeaks)
            QVERIFY2(nEndKiB <= nSettledKiB * (1.0 + kAllowedGrowth),
                     qPrintable(QString("resident memory grew from %1 to %2 KiB").arg(nSettledKiB).arg(nEndKiB)));
    }
    QDir::setCurrent(previous);
}

// Every game rebuilds the list. Icons made anew each time were rendered and
// cached anew each time: the pixmap cache filled with copies of the same three
// pictures, some KiB a game, up to its limit of 10 MB.
void LongPlayTest::playerListKeepsItsSeatIcons()
{
    FakeDialogServices services;
    MemoryProfile profile;
    ScriptedSeeds seeds;
    DataFile scores;
    CGameDlg dlg(services, seeds, profile, scores);
    QTreeWidget* list = dlg.PlayerList();
    QCOMPARE(list->topLevelItemCount(), 2);
    const qint64 human = list->topLevelItem(0)->icon(0).cacheKey();
    const qint64 computer = list->topLevelItem(1)->icon(0).cacheKey();
    dlg.Game().FillPlayerList();
    QCOMPARE(list->topLevelItem(0)->icon(0).cacheKey(), human);
    QCOMPARE(list->topLevelItem(1)->icon(0).cacheKey(), computer);
}

QTEST_MAIN(LongPlayTest)
#include "LongPlayTest.moc"
