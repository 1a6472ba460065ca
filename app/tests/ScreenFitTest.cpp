/*
 * Checks that windows fit the screen they open on. The first test covers the arithmetic of
 * ScreenFit::Shrink with plain sizes; the second builds a window by name through Windows, shows it
 * for real and measures it and its controls. Windows supplies fake services and mostly in-memory
 * data, and keeps these alive for as long as the window uses them.
 */
#include "AboutDlg.h"
#include "FakeDialogServices.h"
#include "GameChartDlg.h"
#include "GameDlg.h"
#include "GameRecord.h"
#include "HelpWindow.h"
#include "HighScoresDlg.h"
#include "MemoryDataFile.h"
#include "MemoryGameWindow.h"
#include "MemoryProfile.h"
#include "NewHighScoreDlg.h"
#include "ScreenFit.h"
#include "HouseRulesDlg.h"
#include "SelectPlayersDlg.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"

#include <QScreen>
#include <QTest>

#include <memory>

namespace {

using Game = MemoryGameWindow;

// Each window as the game opens it; the game window stands behind its dialogs.
struct Windows
{
    // The names must match the rows of everyWindowFitsTheScreen_data(): a name not listed here
    // ends in the last branch and opens the About dialog.
    explicit Windows(const QString& name)
    {
        if (name == "Game")
            shown = &game.dlg;
        else if (name == "Help")
            owned = std::make_unique<CHelpWindow>();
        else if (name == "SelectPlayers")
            owned = std::make_unique<CSelectPlayersDlg>(services, Seats());
        else if (name == "HouseRules")
            owned = std::make_unique<CHouseRulesDlg>(services, RuleSet{});
        else if (name == "HighScores")
            owned = std::make_unique<CHighScoresDlg>(services, &scores);
        else if (name == "NewHighScore")
            owned = std::make_unique<CNewHighScoreDlg>(services);
        else if (name == "GameChart")
            owned = std::make_unique<CGameChartDlg>(services, record);
        else if (name == "Statistics")
            owned = std::make_unique<CStatisticsDlg>(services, statistics);
        else
            owned = std::make_unique<CAboutDlg>(services);
        // For "Game" nothing is owned: shown then points to a member, which a unique_ptr must not
        // delete.
        if (owned)
            shown = owned.get();
    }
    // The seats are static and so shared by the rows that need them; they are loaded from an empty
    // profile while there are none.
    static PlayerSeats& Seats()
    {
        static PlayerSeats seats;
        if (seats.GetSize() == 0) {
            MemoryProfile none;
            seats.LoadPlayers(none);
        }
        return seats;
    }

    // The order of the members matters. The services come first because the game and the
    // statistics are constructed with them, and owned comes after the data, so the dialog is
    // destroyed before what it refers to.
    FakeDialogServices services;
    Game game{services};
    MemoryDataFile scores;
    CGameRecord record;
    CStatisticsStore statistics{services.boxes, QStringLiteral("no-such-folder/statistics.txt")};
    std::unique_ptr<QWidget> owned;
    QWidget* shown = nullptr;
};

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutShrinksToTheRoom_data();
    void layoutShrinksToTheRoom();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
};

void ScreenFitTest::layoutShrinksToTheRoom_data()
{
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<QSize>("room");
    // The factor to scale the layout by: 1 when it fits, and less when it does not. It never
    // enlarges.
    QTest::addColumn<qreal>("shrink");
    QTest::newRow("fits") << QSize(600, 400) << QSize(800, 560) << 1.0;
    QTest::newRow("exactly") << QSize(800, 560) << QSize(800, 560) << 1.0;
    // Only the width is too large, so the factor is 800 / 823, about 0.972.
    QTest::newRow("too wide") << QSize(823, 400) << QSize(800, 560) << 800.0 / 823;
    QTest::newRow("too tall") << QSize(600, 1200) << QSize(1920, 1000) << 1000.0 / 1200;
    // The smaller ratio decides: 1900 / 1760 is above 1, while 600 / 1200 gives 0.5.
    QTest::newRow("both, height rules") << QSize(1760, 1200) << QSize(1900, 600) << 0.5;
    // A default QSize is invalid, with -1 for width and height, and must not lead to a strange
    // factor.
    QTest::newRow("nothing to fit") << QSize() << QSize(800, 560) << 1.0;
}

void ScreenFitTest::layoutShrinksToTheRoom()
{
    QFETCH(QSize, needed);
    QFETCH(QSize, room);
    QFETCH(qreal, shrink);
    // QCOMPARE compares floating-point values with a small tolerance, so quotients such as 1000 /
    // 1200 need not match to the last bit.
    QCOMPARE(ScreenFit::Shrink(needed, room), shrink);
}

void ScreenFitTest::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Game", "Help", "SelectPlayers", "HouseRules", "HighScores", "NewHighScore", "GameChart",
                             "Statistics", "About"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Run on screens of several sizes and scales (see CMakeLists.txt): the whole
// window with its frame inside the available area, every control inside the
// window, so that no button is out of reach.
void ScreenFitTest::everyWindowFitsTheScreen()
{
    QFETCH(QString, name);
    Windows windows(name);
    QWidget* window = windows.shown;
    window->show();
    // Sizes are measured only once the window is exposed, when its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    // QWidget::size() leaves out the window frame, so the allowance for it is added. Only sizes
    // are compared with the available area, not the window's position.
    const QSize outer = window->size() + ScreenFit::FrameAllowance(window);
    QVERIFY2(outer.width() <= available.width() && outer.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 with its frame on %3x%4")
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(available.width())
                            .arg(available.height())));
    // Direct children only: their geometry() is in the window's own coordinates and can be
    // compared with its rect(). That of deeper children is relative to their own parents. Hidden
    // controls may lie anywhere.
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            QVERIFY2(window->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
