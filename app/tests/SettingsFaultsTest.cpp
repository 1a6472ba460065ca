/*
 * Runs the game window on a real CSettingsStorage whose user file is a folder, a FIFO, a link to a
 * device, garbage, immutable or on a read-only mount, and checks that play goes on without a
 * message box. init() points QSettings at a fresh folder, the test puts the row's obstacle there,
 * and only then makes the storage and the window. The window is destroyed before the last checks,
 * because they look at what became of the seats it writes back.
 */
#include "FakeDialogServices.h"
#include "GameDlg.h"
#include "GarbageBytes.h"
#include "ImmutableFlag.h"
#include "MemoryDataFile.h"
#include "PrivateMount.h"
#include "ScriptedSeeds.h"
#include "SettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; for what is not a regular file (opening a FIFO would wait for a
// writer), its kind and device number.
QByteArray ReadFile(const QString& path)
{
    // stat follows links, so a link to /dev/zero is told by the device behind it and not read,
    // which would never end. The mode is in octal: a FIFO made with 0600 starts with <mode 10600.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return "<mode " + QByteArray::number(info.st_mode, 8) + " device " + QByteArray::number(info.st_rdev) + ">";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// The game window over settings that cannot be written or read: the writes
// fail quietly, the window plays on, and closing it loses only the changes.
class SettingsFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gameGoesOnOverUnusableSettings_data();
    void gameGoesOnOverUnusableSettings();

private:
    QString UserFolder() const { return m_configDir->filePath("user/Corvane"); }
    QString UserFile() const { return UserFolder() + "/Tumbler.ini"; }

    // One test object serves all rows, so the folder is held by pointer and replaced for each.
    std::unique_ptr<QTemporaryDir> m_configDir;
    FakeDialogServices m_services;
};

void SettingsFaultsTest::init()
{
    m_configDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_configDir->isValid());
    QVERIFY(QDir().mkpath(UserFolder()));
    // These paths are static in QSettings and must be set before a storage is made. The system
    // scope is moved as well, or the machine's own settings could show through where the user file
    // has no value.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_configDir->filePath("user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_configDir->filePath("system"));
    // The services outlive a row, and boxes left from an earlier one would fail this one.
    m_services.boxes.Clear();
}

void SettingsFaultsTest::cleanup()
{
    m_configDir.reset();
}

void SettingsFaultsTest::gameGoesOnOverUnusableSettings_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("firstSeat"); // the name the list shows first
    QTest::addColumn<bool>("bWritable");
    QTest::newRow("user file is a folder") << "folder"
                                           << "Human #1" << false;
    // The file can still be read here, so the stored name is shown although nothing can be saved.
    QTest::newRow("read-only file system") << "read-only mount"
                                           << "Stored" << false;
    QTest::newRow("immutable file") << "immutable"
                                    << "Stored" << false;
    // The contents are lost but the file can be replaced, so this is the one row where changes are
    // kept.
    QTest::newRow("binary garbage") << "garbage"
                                    << "Human #1" << true;
    QTest::newRow("user file is a FIFO") << "FIFO"
                                         << "Human #1" << false;
    QTest::newRow("user file links to /dev/zero") << "device link"
                                                  << "Human #1" << false;
}

void SettingsFaultsTest::gameGoesOnOverUnusableSettings()
{
    QFETCH(QString, situation);
    QFETCH(QString, firstSeat);
    QFETCH(bool, bWritable);
    // The quotes matter: in an INI file QSettings takes a bare semicolon as the start of a
    // comment, which would cut the value to Stored.
    const QByteArray stored = "[General]\nPlayer1Data=\"Stored;HUMAN;NORMAL\"\nShowStartupScreen=1\n";

    // Declared before the storage and the window, so both outlast them, yet are gone when
    // cleanup() removes the folder.
    std::unique_ptr<PrivateMount> pMount;
    std::unique_ptr<ImmutableFlag> pFlag;
    if (situation == "folder") {
        QVERIFY(QDir().mkpath(UserFile()));
    } else if (situation == "read-only mount") {
        pMount = std::make_unique<PrivateMount>(UserFolder(), "tmpfs", "size=64k");
        if (!pMount->IsMounted())
            QSKIP("cannot mount a file system here");
        // Written after mounting, as a mount hides what the folder held before, and ahead of the
        // switch to read-only.
        WriteFile(UserFile(), stored);
        QVERIFY(pMount->MakeReadOnly());
    } else if (situation == "immutable") {
        WriteFile(UserFile(), stored);
        pFlag = std::make_unique<ImmutableFlag>(UserFile());
        if (!pFlag->IsSet())
            QSKIP("the immutable attribute cannot be set here");
    } else if (situation == "FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(UserFile()).constData(), 0600), 0);
    } else if (situation == "device link") {
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(UserFile()).constData()), 0);
    } else {
        WriteFile(UserFile(), GarbageBytes(88172645u));
    }
    const QByteArray before = ReadFile(UserFile());

    CSettingsStorage storage;
    {
        ScriptedSeeds seeds;
        MemoryDataFile scores;
        CGameDlg dlg(m_services, seeds, storage, scores);
        dlg.SetTimings(0.0, 0);
        dlg.show();
        QCOMPARE(dlg.PlayerList()->topLevelItemCount(), 2);
        // Stored shows that the file was read, Human #1 that the window fell back on its default.
        QCOMPARE(dlg.PlayerList()->topLevelItem(0)->text(0), firstSeat);
        dlg.Game().OnNewGame();
        QVERIFY(dlg.Game().IsGameInProgress());
        dlg.Game().EndGame();
        // Nothing here saves the new name: it is left to the window to write it back.
        dlg.Game().Seats().GetAt(0)->SetName("Changed");
        QCOMPARE(storage.WriteProfileInt("", "ShowStartupScreen", 0), bWritable);
    } // the window writes the seats back as it goes
    QVERIFY2(m_services.boxes.texts.isEmpty(), qPrintable(m_services.boxes.texts.join(" | ")));

    const QString seat1 = QString::fromStdString(storage.GetProfileString("", "Player1Data", "missing"));
    if (bWritable) {
        QCOMPARE(seat1, QString("Changed;HUMAN;NORMAL"));
        QCOMPARE(QSettings(UserFile(), QSettings::IniFormat).value("Player1Data").toString(), seat1);
    } else {
        // A failed write must not linger in the storage either. It still answers as the file did
        // at the start: the caller's default where nothing could be read, otherwise the stored
        // seat.
        QCOMPARE(seat1, firstSeat == "Human #1" ? QString("missing") : QString("Stored;HUMAN;NORMAL"));
        // Bytes are compared for a regular file, kind and device number for the others, so a FIFO
        // replaced by a file would show.
        QCOMPARE(ReadFile(UserFile()), before);
        QVERIFY(!storage.WriteProfileString("", "Player1Data", std::string("again")));
    }
}

QTEST_MAIN(SettingsFaultsTest)
#include "SettingsFaultsTest.moc"
