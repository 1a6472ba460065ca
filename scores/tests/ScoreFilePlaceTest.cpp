/*
 * Checks which score table ScoreFilePlace::Choose picks from a shared setting, the player's data
 * folder and the folder the program was started in, and when it copies an older table from the
 * start folder into the data folder. Each test lays out these places under a new temporary root,
 * calls Choose, then looks at the returned DataFile and at what is on disk. The start folder's
 * table must come through unchanged, which is judged by comparing fingerprints taken before and
 * after. Folders that nobody needed must still be missing.
 */
#include "FileKinds.h"
#include "ForeignLock.h"
#include "NoRootOverride.h"
#include "ScoreFilePlace.h"
#include "StdStringToString.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The two tables differ in content, so the bytes found in the data folder tell whether the older
// one was copied or the player's own was kept.
const QByteArray kOlder = "Older;12000;40;kept in the start folder\r\n";
const QByteArray kOwn = "Own;11000;45;already in the data folder\r\n";

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The marker keeps a file that cannot be opened apart from an empty one; the rows below use it as
// the expected result where no copy may appear.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Everything that says a file was left alone: its kind, bytes, inode, mode and time.
QString Fingerprint(const QString& path)
{
    // lstat() describes a link itself, not its target, so a link replaced by a copy of its target
    // would show up.
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    // Bytes are read only from regular files below 4096 bytes: opening a FIFO could block, and a
    // link or a big file is told apart well enough by the other fields.
    return QString("%1 %2 ino %3 mode %4 mtime %5.%6")
        .arg(KindOf(path),
             QString::fromLatin1(S_ISREG(info.st_mode) && info.st_size < 4096 ? Contents(path).toHex() : QByteArray()))
        .arg(info.st_ino)
        .arg(info.st_mode, 0, 8)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec);
}

void WriteTable(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Set explicitly after writing, so the umask has no say in the mode the tests later compare.
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class ScoreFilePlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_pRoot.reset(); }

    void choosesAndCopiesOnce_data();
    void choosesAndCopiesOnce();
    void firstSaveMakesOnlyTheOwnFolder();
    void readOnlyOlderTableCopiedWritable();

private:
    // These paths hang on m_pRoot and are valid only between init() and cleanup().
    QString DataFolder() const { return m_pRoot->filePath("share/Corvane/Tumbler"); }
    QString WorkingFolder() const { return m_pRoot->filePath("started-here"); }
    QString SharedTable() const { return m_pRoot->filePath("var/games/tumbler/Tumbler.dat"); }

    std::unique_ptr<QTemporaryDir> m_pRoot;
};

// Only the start folder and "elsewhere" are made. The data folder and the shared table's folder
// stay missing, so that a test can see whether the code under test created them.
void ScoreFilePlaceTest::init()
{
    m_pRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pRoot->isValid());
    QVERIFY(QDir().mkpath(WorkingFolder()));
    QVERIFY(QDir().mkpath(m_pRoot->filePath("elsewhere")));
}

void ScoreFilePlaceTest::choosesAndCopiesOnce_data()
{
    QTest::addColumn<bool>("bOwnTable");
    QTest::addColumn<QString>("startFolderHolds"); // "", "table", or a kind of FileKinds.h
    QTest::addColumn<QString>("sharedSetting");    // "shared" for the administrator's table
    QTest::addColumn<QString>("chosen");           // "own" or "shared"
    QTest::addColumn<QByteArray>("ownAfter");      // the data folder's table afterwards

    QTest::newRow("none / none") << false << ""
                                 << ""
                                 << "own" << QByteArray("<none>");
    QTest::newRow("data folder only") << true << ""
                                      << ""
                                      << "own" << kOwn;
    QTest::newRow("start folder only: copied") << false << "table"
                                               << ""
                                               << "own" << kOlder;
    QTest::newRow("both: the data folder's kept") << true << "table"
                                                  << ""
                                                  << "own" << kOwn;
    // None of these may be copied, yet the data folder is still the place chosen, with no table in
    // it so far.
    for (const char* kind : {"link to my file", "folder", "FIFO", "over the size limit", "link to /dev/zero",
                             "another user's file", "locked by another program"})
        QTest::addRow("start folder: %s", kind) << false << kind << ""
                                                << "own" << QByteArray("<none>");
    // With a shared table in force the older table is not copied, although it is there.
    QTest::newRow("administrator's table") << false << "table"
                                           << "shared"
                                           << "shared" << QByteArray("<none>");
    // A relative name would depend on where the program was started, so the outcome equals that of
    // the row without a setting: the own place, with the older table copied.
    QTest::newRow("administrator's relative name ignored") << false << "table"
                                                           << "Tumbler.dat"
                                                           << "own" << kOlder;
}

void ScoreFilePlaceTest::choosesAndCopiesOnce()
{
    QFETCH(bool, bOwnTable);
    QFETCH(QString, startFolderHolds);
    QFETCH(QString, sharedSetting);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, ownAfter);

    const QString own = DataFolder() + "/Tumbler.dat";
    const QString older = WorkingFolder() + "/Tumbler.dat";
    if (bOwnTable)
        WriteTable(own, kOwn, QFile::ReadOwner | QFile::WriteOwner);
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup; // 0640
    // Lives to the end of the test, so the file is still locked while Choose runs.
    std::unique_ptr<ForeignLock> pLock;
    if (startFolderHolds == "table" || startFolderHolds == "locked by another program") {
        WriteTable(older, kOlder, mode);
        if (startFolderHolds != "table")
            pLock = std::make_unique<ForeignLock>(Local(older), ForeignLock::Holder::OtherDescription);
    } else if (startFolderHolds == "another user's file") {
        WriteTable(older, kOlder, mode);
        // Changing a file's owner takes privilege, so without it the row is skipped, not failed.
        if (::chown(QFile::encodeName(older).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a file to another user");
    } else if (!startFolderHolds.isEmpty()) {
        QVERIFY(!MakeAt(older, startFolderHolds, m_pRoot->filePath("elsewhere"), kOlder).isEmpty());
    }
    // Taken after the setup and before Choose, so any difference later is Choose's doing.
    const QString olderBefore = Fingerprint(older);
    // The rows hold the word "shared" because Qt Test fills them before init() runs, when there is
    // no temporary root to build a path from.
    const QString sharedSettingPath = sharedSetting == "shared" ? SharedTable() : sharedSetting;

    const DataFile file = ScoreFilePlace::Choose(Local(sharedSettingPath), Local(DataFolder()), Local(WorkingFolder()));

    QCOMPARE(file.Path(), Local(chosen == "shared" ? SharedTable() : own));
    QCOMPARE(Contents(own), ownAfter);
    QCOMPARE(Fingerprint(older), olderBefore);
    // Choosing a shared table that does not exist must not create it.
    QCOMPARE(KindOf(SharedTable()), QString("missing"));
    // Where nothing was copied, not even an empty data folder may be left.
    if (!bOwnTable && ownAfter == "<none>")
        QCOMPARE(KindOf(DataFolder()), QString("missing"));
    if (!bOwnTable && ownAfter == kOlder) {
        struct stat copied = {};
        QCOMPARE(::stat(QFile::encodeName(own).constData(), &copied), 0);
        // The copy takes over the older table's 0640. The mask 07777 includes the set-id and
        // sticky bits, which must be clear.
        QCOMPARE(copied.st_mode & 07777, mode_t(0640));
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Tumbler.dat"});
    }
    // The copy is made once: the next start finds the data folder's table.
    if (ownAfter == kOlder) {
        // Different bytes take the copy's place; a second copy would bring kOlder back and fail
        // the comparison below.
        WriteTable(own, kOwn, mode);
        ScoreFilePlace::Choose("", Local(DataFolder()), Local(WorkingFolder()));
        QCOMPARE(Contents(own), kOwn);
    }
}

// Choosing alone writes nothing here; the data folder appears with the first save. A shared
// table's missing folder is not made, so saving there fails.
void ScoreFilePlaceTest::firstSaveMakesOnlyTheOwnFolder()
{
    DataFile own = ScoreFilePlace::Choose("", Local(DataFolder()), Local(WorkingFolder()));
    QVERIFY(own.ReplaceAll(kOwn.toStdString()));
    QCOMPARE(Contents(DataFolder() + "/Tumbler.dat"), kOwn);
    // The save must land in the data folder, not in the folder the program was started in.
    QCOMPARE(KindOf(WorkingFolder() + "/Tumbler.dat"), QString("missing"));

    DataFile shared = ScoreFilePlace::Choose(Local(SharedTable()), Local(DataFolder()), Local(WorkingFolder()));
    QVERIFY(!shared.ReplaceAll(kOwn.toStdString()));
    QCOMPARE(KindOf(QFileInfo(SharedTable()).path()), QString("missing"));
}

// A table kept read-only in the start folder (unpacked so, or on a read-only
// medium) must not make the player's own copy one that no high score reaches.
void ScoreFilePlaceTest::readOnlyOlderTableCopiedWritable()
{
    WriteTable(WorkingFolder() + "/Tumbler.dat", kOlder, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Root may write a file whatever its mode, which would let the save below succeed even on a
    // read-only copy. The object lives to the end of the test and so covers both the copying and
    // the save.
    NoRootOverride asPlayer;
    QVERIFY(asPlayer.IsActive());
    DataFile own = ScoreFilePlace::Choose("", Local(DataFolder()), Local(WorkingFolder()));
    QCOMPARE(Contents(DataFolder() + "/Tumbler.dat"), kOlder);
    struct stat copied = {};
    QCOMPARE(::stat(QFile::encodeName(DataFolder() + "/Tumbler.dat").constData(), &copied), 0);
    // The older table is 0444; the copy gains the owner's write bit, 0444 | 0200 = 0644, and
    // nothing for group or others.
    QCOMPARE(copied.st_mode & 07777, mode_t(0644));
    // The mode alone is not the goal: a new score must really reach the copied table.
    QVERIFY(own.ReplaceAll(kOwn.toStdString()));
    QCOMPARE(Contents(DataFolder() + "/Tumbler.dat"), kOwn);
}

QTEST_GUILESS_MAIN(ScoreFilePlaceTest)
#include "ScoreFilePlaceTest.moc"
