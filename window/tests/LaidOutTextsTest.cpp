/*
 * Runs one check over a table of dialogs at several font scales. Each row pairs a scale with a
 * function that builds a dialog on fakes, hands it to LaidOutTextFaults and returns the faults as
 * strings. The test slot sets the application font before it calls that function, so the dialog is
 * created under the scaled font. An empty list passes.
 */
#include "AboutDlg.h"
#include "AppTranslations.h"
#include "FakeNetworkLobby.h"
#include "HighScoresDlg.h"
#include "HouseRulesDlg.h"
#include "HostNetworkGameDlg.h"
#include "JoinNetworkGameDlg.h"
#include "LaidOutTexts.h"
#include "MemoryDataFile.h"
#include "NewHighScoreDlg.h"
#include "RuleBooks.h"
#include "SelectPlayersDlg.h"
#include "StatisticsDlg.h"
#include "StatisticsStore.h"
#include "WindowTable.h"

#include <QApplication>
#include <QScopeGuard>

#include <functional>

// Every dialog in the language of the run (English unless a run of a
// translation) and at two font sizes: each text whole, no control over
// another, all inside the client area. The layouts are the design's; a longer
// text grows its control at run time.
class LaidOutTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test finds this slot by its suffix and runs it to fill the rows, then calls the slot
    // without the suffix once per row.
    void everyDialogShowsItsTextsWhole_data();
    void everyDialogShowsItsTextsWhole();
};

void LaidOutTextsTest::initTestCase()
{
    // Qt Test calls this before the first row, so the language is settled before a dialog sets its
    // texts.
    AppTranslations::Install(*QCoreApplication::instance());
}

using DialogCheck = std::function<QStringList()>;
// Qt Test stores column values by meta type, so the function type is declared as one for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(DialogCheck)

void LaidOutTextsTest::everyDialogShowsItsTextsWhole_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<DialogCheck>("check");
    // The rows hold functions, not dialogs, because the font is not scaled yet while the table is
    // filled. In each function the fakes are declared before the dialog and so outlive it.
    const QList<QPair<const char*, DialogCheck>> dialogs = {
        {"game window",
         [] {
             WindowTable t({kAnn, kCid});
             return LaidOutTextFaults(t.dlg.get());
         }},
        {"select players",
         [] {
             FakeDialogServices services;
             PlayerSeats seats;
             CSelectPlayersDlg dlg(services, seats);
             return LaidOutTextFaults(&dlg);
         }},
        {"house rules",
         [] {
             FakeDialogServices services;
             CHouseRulesDlg dlg(services, *RuleBooks::Find("Farkle"));
             return LaidOutTextFaults(&dlg);
         }},
        {"high scores",
         [] {
             FakeDialogServices services;
             MemoryDataFile file;
             CHighScoresDlg dlg(services, &file);
             return LaidOutTextFaults(&dlg);
         }},
        {"new high score",
         [] {
             FakeDialogServices services;
             CNewHighScoreDlg dlg(services);
             return LaidOutTextFaults(&dlg);
         }},
        {"statistics",
         [] {
             FakeDialogServices services;
             CStatisticsStore store(services.boxes, QStringLiteral("no-such-folder/statistics.txt"));
             CStatisticsDlg dlg(services, store);
             return LaidOutTextFaults(&dlg);
         }},
        {"host network game",
         [] {
             FakeDialogServices services;
             FakeNetworkLobby lobby;
             // The lobby gets its state before the dialog is constructed, as the check follows
             // right after the constructor.
             lobby.FillSeat(0, "Bea");
             CHostNetworkGameDlg dlg(services, lobby);
             return LaidOutTextFaults(&dlg);
         }},
        {"join network game",
         [] {
             FakeDialogServices services;
             FakeNetworkLobby lobby;
             lobby.localNetwork = LocalNetworkState::Unavailable;
             CJoinNetworkGameDlg dlg(services, lobby);
             return LaidOutTextFaults(&dlg);
         }},
        {"about",
         [] {
             FakeDialogServices services;
             CAboutDlg dlg(services);
             return LaidOutTextFaults(&dlg);
         }},
    };
    // Nine dialogs at two scales give 18 rows, with names such as "about 1x" and "about 2x".
    for (qreal scale : {1.0, 2.0})
        for (const auto& [name, check] : dialogs)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2x").arg(QLatin1String(name)).arg(scale))) << scale << check;
}

void LaidOutTextsTest::everyDialogShowsItsTextsWhole()
{
    QFETCH(qreal, scale);
    QFETCH(DialogCheck, check);
    const QFont previous = QApplication::font();
    QFont font = previous;
    font.setPointSizeF(previous.pointSizeF() * scale);
    QApplication::setFont(font);
    // A failing QCOMPARE returns at once, so the font is put back by a guard. Otherwise the next
    // row would scale a font already scaled: 9 points would become 18 and then 36.
    const auto restore = qScopeGuard([&] { QApplication::setFont(previous); });
    // Comparing the joined faults with an empty string, rather than testing for emptiness, puts
    // them into the failure message.
    QCOMPARE(check().join(u'\n'), QString());
}

QTEST_MAIN(LaidOutTextsTest)
#include "LaidOutTextsTest.moc"
