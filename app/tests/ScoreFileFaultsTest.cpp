/*
 * Plays whole games on a real score file in a temporary folder and checks the file, the table in
 * memory and the message boxes afterwards. One test fills a small mounted file system and later
 * makes room again; the other clears, edits or locks the file between two games. In both, the old
 * entry is written before the game is created, and the fake services record the boxes that a game
 * would have shown.
 */
#include "DialogCloser.h"
#include "FillDisk.h"
#include "ForeignLock.h"
#include "HighScoresDlg.h"
#include "PrivateMount.h"
#include "ScoreFileGame.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one in a comparison.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<unreadable>");
}

// A failed check here marks the test as failed but returns from this helper only; the calling test
// goes on.
void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Clicks Clear High Scores in each High Scores dialog shown, then closes it.
class HighScoresClearer : public QObject
{
public:
    // The filter sits on the application because the dialog is created inside the game window's
    // own code, where the test has no pointer to it.
    HighScoresClearer() { qApp->installEventFilter(this); }
    ~HighScoresClearer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<CHighScoresDlg*>(watched);
        if (event->type() == QEvent::Show && dialog) {
            // The click is queued, so it runs from the event loop after the show event has been
            // dealt with. With the dialog as context, the call is dropped should the dialog be
            // destroyed first.
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->OnClearHighScores();
                dialog->reject();
            });
        }
        // The event is only watched: false lets it go on to its receiver.
        return false;
    }
};

} // namespace

// The end of a game when the high-score file cannot be saved or read, or was
// changed since the game window read it.
class ScoreFileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void gameOverOnAFullDiskSaysNothing();
    void nextResultGoesIntoTheFileAsItIsNow_data();
    void nextResultGoesIntoTheFileAsItIsNow();
};

void ScoreFileFaultsTest::gameOverOnAFullDiskSaysNothing()
{
    // Declared first and so destroyed last, after the mount and the game that use paths inside it.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("disk"));
    const QString disk = folder.filePath("disk");
    PrivateMount mount(disk, "tmpfs", "size=64k");
    if (!mount.IsMounted())
        QSKIP("cannot mount a small file system here");
    const std::string old = ScoreFileGame::kOldLine;
    // The old entry has to be written before the disk is filled, as there would be no room for it
    // later.
    WriteFile(disk + "/Tumbler.dat", old);
    QVERIFY(FillUp(disk));

    ScoreFileGame game(disk + "/Tumbler.dat");
    CGameDlg& dlg = game.dlg;
    const QStringList& boxes = game.services.boxes.texts;
    DialogCloser closer(&game.dlg);

    // A full disk says nothing and shows the table as the file holds it; the
    // next game, once there is room, saves the file's table with its result.
    game.PlayToTheEnd();
    const std::string firstWinner = dlg.Game().CurrentPlayer()->GetName();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
    QCOMPARE(closer.nClosed, 1); // the High Scores table, shown as always
    QCOMPARE(ReadFile(disk + "/Tumbler.dat"), old);
    // Hidden files are listed too, so that a partly written file left behind by the failed save
    // would show up here.
    QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{"Tumbler.dat", "filler"}));
    // The table in memory holds the new result in second place although the file still has the old
    // line alone.
    const auto& entries = dlg.Game().HighScores().GetHighScores();
    QCOMPARE(entries[0]->GetName(), std::string("Old"));
    QCOMPARE(entries[1]->GetName(), firstWinner);

    QVERIFY(QFile::remove(disk + "/filler"));
    game.PlayToTheEnd();
    QVERIFY(boxes.isEmpty());
    // Now that there is room, the file must hold exactly what the table in memory serializes to.
    QCOMPARE(ReadFile(disk + "/Tumbler.dat"), dlg.Game().HighScores().Serialize());
    QCOMPARE(dlg.Game().HighScores().GetHighScores()[0]->GetName(), std::string("Old"));
}

void ScoreFileFaultsTest::nextResultGoesIntoTheFileAsItIsNow_data()
{
    QTest::addColumn<QString>("change"); // made between the first game and the second
    QTest::newRow("cleared in File > High Scores") << "cleared";
    QTest::newRow("edited by hand") << "edited";
    QTest::newRow("locked by another program") << "locked";
}

void ScoreFileFaultsTest::nextResultGoesIntoTheFileAsItIsNow()
{
    QFETCH(QString, change);
    QTemporaryDir folder;
    const QString path = folder.filePath("Tumbler.dat");
    const std::string old = ScoreFileGame::kOldLine;
    WriteFile(path, old);

    ScoreFileGame game(path);
    CGameDlg& dlg = game.dlg;
    FakeDialogServices& services = game.services;
    const QStringList& boxes = services.boxes.texts;
    // The closer lives for one game only, so the High Scores dialog that the test opens itself is
    // left to HighScoresClearer.
    auto playToTheEnd = [&game] {
        DialogCloser closer(&game.dlg);
        game.PlayToTheEnd();
    };
    playToTheEnd();
    QVERIFY(ReadFile(path).starts_with(old));

    // Has no "Old" entry, so that a save from the table of the first game would be noticed. Its
    // score of 88888 is meant to stay ahead of the winner's.
    const std::string edited = "Hand;88888;8;edited\r\n";
    std::unique_ptr<ForeignLock> pLock;
    if (change == "cleared") {
        HighScoresClearer clearer;
        // Answers Yes to whatever is asked while clearing. Script and recorded boxes are reset
        // afterwards, so that the check at the end sees the boxes of the second game alone.
        services.boxes.script = [](const QString&, QMessageBox::Icon) { return QMessageBox::Yes; };
        dlg.OnHighScores();
        services.boxes.script = nullptr;
        services.boxes.Clear();
        QVERIFY(!QFile::exists(path));
        // Once the file is gone, the table consists of "Computer" entries.
        for (const auto& entry : dlg.Game().HighScores().GetHighScores())
            QCOMPARE(entry->GetName(), std::string("Computer"));
    } else if (change == "edited") {
        WriteFile(path, edited);
    } else {
        // The lock belongs to a child process, so to the game it is another program's. It is held
        // through the second game and released before the file is read again.
        pLock = std::make_unique<ForeignLock>(QFile::encodeName(path).toStdString(), ForeignLock::Holder::ChildProcess);
        QVERIFY(pLock->IsHeld());
    }
    const std::string before = ReadFile(path);
    playToTheEnd();
    pLock.reset();

    const std::string after = ReadFile(path);
    if (change == "locked") {
        QCOMPARE(boxes, QStringList{"Your score could not be recorded: Tumbler.dat is in use or cannot be read."});
        QCOMPARE(after, before);
    } else {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
        // The line expected for the winner: name, score, turn number and remark, separated by
        // semicolons and ended by CR LF, in the same form as the edited line above.
        const std::string winner = dlg.Game().CurrentPlayer()->GetName() + ";" +
                                   std::to_string(dlg.Game().CurrentPlayer()->m_nScore) + ";" +
                                   std::to_string(dlg.Game().TurnNumber()) + ";I have won.\r\n";
        QVERIFY(after.starts_with(change == "edited" ? edited + winner : winner));
        // The first game knew the "Old" entry. Finding it here would mean that a stale table was
        // written over the changed file.
        QCOMPARE(after.find("Old;"), std::string::npos);
        QCOMPARE(after, dlg.Game().HighScores().Serialize());
    }
}

QTEST_MAIN(ScoreFileFaultsTest)
#include "ScoreFileFaultsTest.moc"
