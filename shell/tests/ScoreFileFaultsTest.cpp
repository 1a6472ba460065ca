/*
 * Fills a small tmpfs, plays two all-computer games through the real dialog, and checks what each
 * leaves on disk and in the table. The first game ends with no free space: the old score file must
 * survive byte for byte, while the new winner appears only in memory. The filler is then removed
 * and the second game must write the whole table out. Both games share one dialog and one data
 * file, so the unsaved first result carries over.
 */
#include "AppMessageBox.h"
#include "DataFile.h"
#include "DialogCloser.h"
#include "FillDisk.h"
#include "GameDlg.h"
#include "MemoryProfile.h"
#include "PrivateMount.h"
#include "ScriptedSeeds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A missing file yields a marker text, so the comparison fails with something readable.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<unreadable>");
}

} // namespace

// The end of a game when the high scores cannot be saved: the game says
// nothing about it, shows the table it holds, and saves it at the next game
// once there is room again.
class ScoreFileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void gameOverOnAFullDiskSaysNothing();
};

void ScoreFileFaultsTest::gameOverOnAFullDiskSaysNothing()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("disk"));
    const QString disk = folder.filePath("disk");
    PrivateMount mount(disk, "tmpfs", "size=64k");
    if (!mount.IsMounted())
        QSKIP("cannot mount a small file system here");
    const std::string old = "Old;99999;99;kept\r\n";
    {
        QFile file(disk + "/Tumbler.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old.data(), qint64(old.size()));
    }
    // The old scores are written before the disk is filled, since afterwards there would be no
    // room for them.
    QVERIFY(FillUp(disk));

    QStringList boxes;
    AppMessageBox::SetResponder([&boxes](const QString& text, QMessageBox::Icon) {
        boxes << text;
        return QMessageBox::Ok;
    });
    MemoryProfile profile;
    profile.WriteProfileString("", PlayerSeats::kValueNames[0], "Dora;COMPUTER;DARING");
    profile.WriteProfileString("", PlayerSeats::kValueNames[1], "Cato;COMPUTER;CAUTIOUS");
    ScriptedSeeds seeds;
    DataFile scores(QFile::encodeName(disk + "/Tumbler.dat").toStdString());
    CGameDlg dlg(seeds, profile, scores);
    dlg.SetTimings(0.0, 0);
    DialogCloser closer(&dlg);
    auto playToTheEnd = [&dlg] {
        dlg.OnNewGame();
        // The tick limit turns a game that never ends into a failed check instead of a hang.
        for (int tick = 0; dlg.m_bGameInProgress && tick < 100000; ++tick)
            dlg.OnTimer(CGameFlow::kTimerId);
        QVERIFY(!dlg.m_bGameInProgress);
    };

    playToTheEnd();
    const std::string firstWinner = dlg.m_pCurrentPlayer->GetName();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
    QCOMPARE(closer.nClosed, 1); // the High Scores table, shown as always
    QCOMPARE(ReadFile(disk + "/Tumbler.dat"), old);
    // Hidden files are listed too, so a partial temporary file left by the failed save would show
    // up here.
    QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{"Tumbler.dat", "filler"}));
    const auto& entries = dlg.HighScores().GetHighScores();
    QCOMPARE(entries[0]->GetName(), std::string("Old"));
    QCOMPARE(entries[1]->GetName(), firstWinner);

    QVERIFY(QFile::remove(disk + "/filler"));
    playToTheEnd();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(ReadFile(disk + "/Tumbler.dat"), dlg.HighScores().Serialize());
    QCOMPARE(dlg.HighScores().GetHighScores()[0]->GetName(), std::string("Old"));
    // The responder refers to the local list of boxes, so it is taken out before that list goes
    // away.
    AppMessageBox::SetResponder({});
}

QTEST_MAIN(ScoreFileFaultsTest)
#include "ScoreFileFaultsTest.moc"
