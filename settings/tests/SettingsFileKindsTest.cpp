// Whatever is found at the names of the settings files and of their lock, nothing makes
// the game wait, nothing but a plain file of the player's is read or written, and what
// is found there is left as it was.
#include "FileKinds.h"
#include "ForeignLock.h"
#include "SettingsFolders.h"
#include "SettingsStorage.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <unistd.h>

#include <memory>

namespace {

const QByteArray kLinkedFile = "[General]\nPlayer1Data=\"Linked;HUMAN;NORMAL\"\n";

} // namespace

class SettingsFileKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folders.Make(); }

    void unreadableMachineWideFileLeavesUserStoreWorking_data();
    void unreadableMachineWideFileLeavesUserStoreWorking();
    void userFileThatIsNoPlainFile_data();
    void userFileThatIsNoPlainFile();
    void lockThatCannotBeHadFailsTheWrite_data();
    void lockThatCannotBeHadFailsTheWrite();

private:
    QString UserFile() const { return m_folders.UserFile(); }
    QString SystemFile() const { return m_folders.SystemFile(); }

    SettingsFolders m_folders;
};

void SettingsFileKindsTest::unreadableMachineWideFileLeavesUserStoreWorking_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"folder", "FIFO", "link to /dev/zero", "over the size limit"})
        QTest::newRow(kind) << kind;
}
void SettingsFileKindsTest::unreadableMachineWideFileLeavesUserStoreWorking()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(SystemFile()).path()));
    QVERIFY(!MakeAt(SystemFile(), kind, m_folders.SystemFolder(), kLinkedFile).isEmpty());
    CSettingsStorage storage;
    QVERIFY(storage.GetAppSettingsKey());
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 1u);
    QVERIFY(storage.WriteProfileString("", "Player1Data", "Ann;HUMAN;NORMAL"));
    QVERIFY(storage.WriteProfileInt("", "ShowStartupScreen", 0));
    QCOMPARE(ReadString(storage, "", "Player1Data", ""), QString("Ann;HUMAN;NORMAL"));
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 0u);
}
// Nothing at the user's file but a plain file of the player's is read or written, and
// none of it makes the game wait: a FIFO would hang the start, a device or a link to
// one would be read without end or, run as root, turned into a text file.
void SettingsFileKindsTest::userFileThatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bRead"); // the user's values come from it
    QTest::addColumn<bool>("bWritten");
    QTest::newRow("FIFO") << "FIFO" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << false << false;
    QTest::newRow("link to /dev/null") << "link to /dev/null" << false << false;
    QTest::newRow("link to a FIFO") << "link to a FIFO" << false << false;
    QTest::newRow("link to a folder") << "link to a folder" << false << false;
    QTest::newRow("file over the size limit") << "over the size limit" << false << false;
    QTest::newRow("link to nothing") << "link to nothing" << true << false;
    QTest::newRow("link to another user's file") << "link to another user's file" << true << false;
    QTest::newRow("link to the player's file") << "link to the player's file" << true << true;
}
void SettingsFileKindsTest::userFileThatIsNoPlainFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, bRead);
    QFETCH(bool, bWritten);
    if (kind == "link to another user's file" && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QVERIFY(QDir().mkpath(QFileInfo(UserFile()).path()));
    const QString target = MakeAt(UserFile(), kind, m_folders.SystemFolder(), kLinkedFile);
    QVERIFY(!target.isEmpty());
    const QString userFileBefore = KindOf(UserFile());
    const QString targetBefore = KindOf(target);
    const QByteArray bytesBefore = kind.contains("file") && !kind.contains("limit") ? ReadFile(target) : QByteArray();

    QElapsedTimer timer;
    timer.start();
    CSettingsStorage storage;
    QCOMPARE(storage.GetAppSettingsKey().has_value(), bRead || kind == "link to nothing");
    const bool bLinkedValue = bRead && kind != "link to nothing";
    QCOMPARE(ReadString(storage, "", "Player1Data", "default"),
             QString(bLinkedValue ? "Linked;HUMAN;NORMAL" : "default"));
    QCOMPARE(storage.WriteProfileString("", "Player1Data", std::string("Ann;HUMAN;NORMAL")), bWritten);
    QCOMPARE(storage.WriteProfileInt("", "ShowStartupScreen", 0), bWritten);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString("%1 ms").arg(timer.elapsed())));

    QCOMPARE(KindOf(UserFile()), userFileBefore);
    if (bWritten) {
        QCOMPARE(ReadString(storage, "", "Player1Data", ""), QString("Ann;HUMAN;NORMAL"));
        QVERIFY(ReadFile(target).contains("Player1Data=\"Ann;HUMAN;NORMAL\"\nShowStartupScreen=0\n"));
    } else {
        QCOMPARE(KindOf(target), targetBefore);
        if (!bytesBefore.isEmpty())
            QCOMPARE(ReadFile(target), bytesBefore);
    }
}
// A lock that cannot be had within a second fails the write, leaving the file as it
// was; Qt's own settings writer, which takes the same lock without a time limit, would
// wait for ever and with it the game's exit.
void SettingsFileKindsTest::lockThatCannotBeHadFailsTheWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bWritten");
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << false;
    QTest::newRow("held by another process") << "held by another process" << false;
    QTest::newRow("held through QLockFile") << "held through QLockFile" << false;
    QTest::newRow("left by a killed writer") << "left by a killed writer" << true;
}
void SettingsFileKindsTest::lockThatCannotBeHadFailsTheWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, bWritten);
    const QByteArray stored = "[General]\nPlayer1Data=\"Stored;HUMAN;NORMAL\"\n";
    WriteFile(UserFile(), stored);
    const QString lockPath = UserFile() + ".lock";
    std::unique_ptr<ForeignLock> pForeign;
    std::unique_ptr<QLockFile> pQtLock;
    if (kind == "held by another process") {
        WriteFile(lockPath, "");
        pForeign = std::make_unique<ForeignLock>(lockPath.toStdString(), ForeignLock::Holder::ChildProcess);
        QVERIFY(pForeign->IsHeld());
    } else if (kind == "held through QLockFile") {
        pQtLock = std::make_unique<QLockFile>(lockPath);
        QVERIFY(pQtLock->tryLock(0));
    } else if (kind == "left by a killed writer") {
        WriteFile(lockPath, "4194304\nTumbler\nsomehost\n");
    } else {
        QVERIFY(!MakeAt(lockPath, kind, m_folders.SystemFolder(), kLinkedFile).isEmpty());
    }
    const QString lockBefore = KindOf(lockPath);

    QElapsedTimer timer;
    timer.start();
    CSettingsStorage storage;
    QCOMPARE(storage.WriteProfileString("", "Player1Data", std::string("Ann;HUMAN;NORMAL")), bWritten);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
    QCOMPARE(ReadString(storage, "", "Player1Data", ""),
             QString(bWritten ? "Ann;HUMAN;NORMAL" : "Stored;HUMAN;NORMAL"));
    if (bWritten) {
        QCOMPARE(KindOf(lockPath), QString("missing"));
        return;
    }
    QCOMPARE(ReadFile(UserFile()), stored);
    QCOMPARE(KindOf(lockPath), lockBefore);
    // Once the other writer lets go, writing works again.
    if (pForeign || pQtLock) {
        pForeign.reset();
        pQtLock.reset();
        QVERIFY(storage.WriteProfileString("", "Player1Data", std::string("Ann;HUMAN;NORMAL")));
    }
}

QTEST_GUILESS_MAIN(SettingsFileKindsTest)
#include "SettingsFileKindsTest.moc"
