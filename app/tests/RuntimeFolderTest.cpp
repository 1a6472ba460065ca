/*
 * Checks which folder CRuntimeFolder::Find() settles on for the states two candidates can be in:
 * the runtime folder it is given, and a tumbler-<uid> folder under a temporary one. Each row names
 * the two states and the expected choice. Make() builds both inside a fresh QTemporaryDir, Find()
 * runs once, and its answer is read through IsOpen(), Path() and Problem(). The rows share only
 * the process's working directory, which the test changes and puts back.
 */
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The usual id of nobody on Linux; the tests need only an id that is not their own.
constexpr uid_t kNobody = 65534;

// System calls take bytes in the file system's encoding, not a QString. The result is a temporary,
// so its constData() holds only to the end of the calling expression.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Puts what kind names at path; false when this machine cannot make it.
bool Make(const QString& kind, const QString& path)
{
    // The mode is set by a chmod of its own because mkdir's is cut by the umask: with umask 022 a
    // wanted 0777 would come out as 0755.
    const auto folder = [&](const QString& at, mode_t mode) {
        return QDir().mkdir(at) && ::chmod(Native(at).constData(), mode) == 0;
    };
    if (kind == "owner-only")
        return folder(path, 0700);
    if (kind == "group-open")
        return folder(path, 0750);
    if (kind == "open to all")
        return folder(path, 0777);
    // Only root may give a folder away. For others this is false before anything is made, and the
    // caller skips the row.
    if (kind == "another user's")
        return ::geteuid() == 0 && folder(path, 0700) && ::chown(Native(path).constData(), kNobody, kNobody) == 0;
    // The target gets the name with .real added, so path itself is the link.
    if (kind == "link to owner-only")
        return folder(path + ".real", 0700) && QFile::link(path + ".real", path);
    if (kind == "regular file") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    // Kinds without a branch, such as absent, unset and missing, count as made.
    return true; // nothing there
}

} // namespace

class RuntimeFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void folderIsThePlayersAlone_data();
    void folderIsThePlayersAlone();
};

void RuntimeFolderTest::folderIsThePlayersAlone_data()
{
    QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR
    QTest::addColumn<QString>("fallback"); // what is at <temp>/tumbler-<uid>
    QTest::addColumn<QString>("used");     // runtime, fallback or none
    QTest::newRow("runtime folder of the player's") << "owner-only"
                                                    << "absent"
                                                    << "runtime";
    // A link is accepted for the given folder, while the same link in the fallback's place is
    // refused further down.
    QTest::newRow("runtime folder through a link") << "link to owner-only"
                                                   << "absent"
                                                   << "runtime";
    QTest::newRow("no runtime folder") << "unset"
                                       << "absent"
                                       << "fallback";
    QTest::newRow("runtime folder missing") << "missing"
                                            << "absent"
                                            << "fallback";
    QTest::newRow("runtime folder relative") << "relative"
                                             << "absent"
                                             << "fallback";
    QTest::newRow("runtime folder open to the group") << "group-open"
                                                      << "absent"
                                                      << "fallback";
    QTest::newRow("runtime folder of another user") << "another user's"
                                                    << "absent"
                                                    << "fallback";
    QTest::newRow("fallback made before") << "unset"
                                          << "owner-only"
                                          << "fallback";
    QTest::newRow("fallback open to all") << "unset"
                                          << "open to all"
                                          << "none";
    QTest::newRow("fallback a link to a folder") << "unset"
                                                 << "link to owner-only"
                                                 << "none";
    QTest::newRow("fallback a file") << "unset"
                                     << "regular file"
                                     << "none";
    QTest::newRow("fallback of another user") << "unset"
                                              << "another user's"
                                              << "none";
}

void RuntimeFolderTest::folderIsThePlayersAlone()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, used);
    QTemporaryDir home;
    const QString runtimePath = home.filePath("runtime");
    const QString temp = home.filePath("tmp");
    // Has to be the very name Find() builds: for uid 1000, tumbler-1000 under temp.
    const QString fallbackPath = temp + "/tumbler-" + QString::number(::geteuid());
    QVERIFY(QDir().mkdir(temp));
    // A relative name would find this folder, were it not ignored.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home.path()));
    // The relative row gets a proper folder on disk, so only the form of its name can be the
    // reason to pass it over.
    const bool bMade = Make(runtime == "relative" ? QStringLiteral("owner-only") : runtime, runtimePath) &&
                       Make(fallback, fallbackPath);
    if (!bMade) {
        QDir::setCurrent(previous);
        QSKIP("needs root to make a folder of another user");
    }
    // For missing, the full path is handed over although nothing is there.
    const QString given = runtime == "unset"      ? QString()
                          : runtime == "relative" ? QStringLiteral("runtime")
                                                  : runtimePath;

    const CRuntimeFolder folder = CRuntimeFolder::Find(given, temp);
    // Put back before the first check: a failed QCOMPARE returns at once and would leave the
    // process in a folder about to be removed.
    QDir::setCurrent(previous);
    QCOMPARE(folder.IsOpen(), used != "none");
    if (used == "runtime")
        QCOMPARE(folder.Path(), runtimePath);
    if (used == "fallback") {
        QCOMPARE(folder.Path(), fallbackPath);
        // lstat looks at the entry itself, so a link would fail S_ISDIR. The mask drops the file
        // type: 040700 becomes 0700.
        struct stat entry = {};
        QCOMPARE(::lstat(Native(fallbackPath).constData(), &entry), 0);
        QVERIFY(S_ISDIR(entry.st_mode));
        QCOMPARE(entry.st_uid, ::geteuid());
        QCOMPARE(entry.st_mode & 07777, mode_t(0700));
    }
    if (used == "none")
        QVERIFY2(folder.Problem().startsWith(fallbackPath), qPrintable(folder.Problem()));
}

QTEST_GUILESS_MAIN(RuntimeFolderTest)
#include "RuntimeFolderTest.moc"
