/*
 * Runs CSettingsStorage against real INI files in folders that init() sets up. Tests either seed
 * the user's and machine-wide files with raw bytes or write through the profile calls, then check
 * what a storage object gives back. Where a value has to last, the test calls ReopenFromDisk() and
 * reads again through a second CSettingsStorage, so that an answer held by the first object does
 * not count. Reads pass a default that differs from the stored value wherever a missing value has
 * to be told from a stored one.
 */
#include "GarbageBytes.h"
#include "PlayerSeats.h"
#include "SettingsFolders.h"
#include "SettingsStorage.h"

#include <sys/stat.h>

namespace {

// A save replaces the file by renaming a new one over it, so a new inode means a rewrite.
ino_t InodeOf(const QString& path)
{
    // The struct keyword is needed because stat also names the function, which hides the type. A
    // failed call gives 0.
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// Every test gets its own user and machine-wide configuration folders.
class SettingsStorageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name before each test function and again before each data row,
    // so rows of one table do not see each other's files.
    void init();

    void defaultsWhenNothingStored();
    void valuesSurviveANewProcess();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the first
    // fills the table, the second runs once for each row.
    void textRoundTrips_data();
    void textRoundTrips();
    void machineWideFileFillsGaps();
    void administratorsValueComesFromMachineWideFileAlone_data();
    void administratorsValueComesFromMachineWideFileAlone();
    void storedIntOutsideRangeGivesDefault_data();
    void storedIntOutsideRangeGivesDefault();
    void unwritableStore_data();
    void unwritableStore();
    void damagedFileGivesDefaultsAndIsRewritten_data();
    void damagedFileGivesDefaultsAndIsRewritten();
    void sectionsAreGroupsOfTheAppKey();
    void deletesValueAndSection();
    void valueAlreadyStoredIsNotWrittenAgain_data();
    void valueAlreadyStoredIsNotWrittenAgain();

private:
    QString UserFile() const { return m_folders.UserFile(); }
    QString SystemFile() const { return m_folders.SystemFile(); }
    void ReopenFromDisk() { m_folders.ReopenFromDisk(); }

    SettingsFolders m_folders;
};

void SettingsStorageTest::init()
{
    m_folders.Make();
}

// With neither file present, each read has to give the caller's default, and reading has to leave
// no file behind.
void SettingsStorageTest::defaultsWhenNothingStored()
{
    CSettingsStorage storage;
    IProfile& profile = storage;
    QCOMPARE(profile.GetProfileInt("", "ShowStartupScreen", 1), 1u);
    // The default goes in as an int and comes back unsigned, so -1 returns as 0xFFFFFFFF.
    QCOMPARE(profile.GetProfileInt("", "ShowStartupScreen", -1), 0xFFFFFFFFu);
    for (int i = 0; i < PlayerSeats::kSeatCount; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        QCOMPARE(ReadString(profile, "", PlayerSeats::kValueNames[seat], PlayerSeats::kDefaults[seat]),
                 QString(PlayerSeats::kDefaults[seat]));
    }
    QVERIFY2(!QFileInfo::exists(UserFile()), "reading must not write");
}

// The inner scope destroys the first storage before ReopenFromDisk(), so the checks below rest on
// what reached the disk.
void SettingsStorageTest::valuesSurviveANewProcess()
{
    {
        CSettingsStorage storage;
        QVERIFY(storage.WriteProfileString("", "Player1Data", "Ann;HUMAN;DARING"));
        QVERIFY(storage.WriteProfileInt("", "ShowStartupScreen", 0));
        QVERIFY(storage.WriteProfileInt("Extra", "Negative", -1));
        PlayerSeats seats;
        // Loaded after Player1Data is written, so that seat 0 already holds Ann when SavePlayers
        // runs; the check on seat 0 below depends on this order.
        seats.LoadPlayers(storage);
        seats.GetAt(5)->SetType("COMPUTER");
        seats.SavePlayers(storage);
    }
    ReopenFromDisk();

    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 0u);
    // The file holds text, so a number written by WriteProfileInt can also be read as the string
    // "0".
    QCOMPARE(ReadString(storage, "", "ShowStartupScreen", "x"), QString("0"));
    // Stored as -1 and read back as the same 32 bits; the default 7 would show up if the value had
    // been lost or refused.
    QCOMPARE(storage.GetProfileInt("Extra", "Negative", 7), 0xFFFFFFFFu);
    PlayerSeats seats;
    seats.LoadPlayers(storage);
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(seats.GetAt(0))), QString("Ann;HUMAN;DARING"));
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(seats.GetAt(1))), QString(PlayerSeats::kDefaults[1]));
    // SetType touched the middle field alone, so the name and the skill are still those the seat
    // was loaded with.
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(seats.GetAt(5))),
             QString("Chatty Computer;COMPUTER;NORMAL"));
}

// Each row is text that INI syntax could split, trim or decode if it were written without
// escaping.
void SettingsStorageTest::textRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("seat") << "Human #1;HUMAN;NORMAL";
    QTest::newRow("separators and quotes") << "a;b,c=d\"e\"";
    QTest::newRow("comment characters") << "#x ;y";
    // Written raw, the line break would end the value and leave "x=1" as an entry of its own.
    QTest::newRow("ini syntax on two lines") << "[General]\nx=1";
    // INI readers drop blanks around an unquoted value, so these survive only if the writer
    // protects them.
    QTest::newRow("outer spaces") << "  padded  ";
    // A stored empty string must stay distinct from a missing value; the test reads with "default"
    // as its fallback, which tells them apart.
    QTest::newRow("empty") << "";
    // Qt's INI files use a leading '@' for typed values, so this text has to come back as a string
    // and not be decoded as a variant.
    QTest::newRow("type marker") << "@Variant(1)";
    // The text ends in one backslash, which if written raw would escape whatever follows it in the
    // file.
    QTest::newRow("backslashes") << "C:\\dir\\";
    QTest::newRow("percent") << "100%";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zo\xC3\xAB \xC3\x9Cnal \xE2\x82\xAC");
}

// Reads the text twice, from the storage that wrote it and from a new one after reopening, so a
// fault in the escaping cannot hide behind a value kept in memory.
void SettingsStorageTest::textRoundTrips()
{
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    CSettingsStorage storage;
    QVERIFY(storage.WriteProfileString("", "Player1Data", utf8));
    QCOMPARE(ReadString(storage, "", "Player1Data", "default"), text);
    ReopenFromDisk();
    CSettingsStorage reopened;
    QCOMPARE(ReadString(reopened, "", "Player1Data", "default"), text);
}

// Follows one value through both files: the machine-wide one shows first, the user's own then
// covers it, and deleting the user's uncovers it again. The machine-wide file keeps its bytes
// throughout.
void SettingsStorageTest::machineWideFileFillsGaps()
{
    WriteFile(SystemFile(), "[General]\nShowStartupScreen=0\nPlayer2Data=\"Admin;COMPUTER;DARING\"\n");
    const QByteArray systemBefore = ReadFile(SystemFile());

    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 0u);
    QCOMPARE(ReadString(storage, "", "Player2Data", PlayerSeats::kDefaults[1]), QString("Admin;COMPUTER;DARING"));
    QCOMPARE(ReadString(storage, "", "Player1Data", PlayerSeats::kDefaults[0]), QString(PlayerSeats::kDefaults[0]));

    QVERIFY(storage.WriteProfileString("", "Player2Data", "Mine;HUMAN;NORMAL"));
    // The machine-wide file says 0, so 1 has to be stored for the user even though it equals the
    // default used above. The next read passes 7, so a result of 1 can come from neither the
    // machine-wide file nor the default.
    QVERIFY(storage.WriteProfileInt("", "ShowStartupScreen", 1));
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 7), 1u);
    QCOMPARE(ReadString(storage, "", "Player2Data", ""), QString("Mine;HUMAN;NORMAL"));
    QCOMPARE(ReadFile(SystemFile()), systemBefore);
    // Reads the user's file directly with QSettings, which shows where the value landed without
    // relying on the storage's own lookup.
    QCOMPARE(QSettings(UserFile(), QSettings::IniFormat).value("Player2Data").toString(), QString("Mine;HUMAN;NORMAL"));

    ReopenFromDisk();
    CSettingsStorage reopened;
    QCOMPARE(ReadString(reopened, "", "Player2Data", ""), QString("Mine;HUMAN;NORMAL"));
    // A null value deletes the entry from the user's file alone; the read after it falls through
    // to the administrator's text, not to the empty default.
    QVERIFY(reopened.WriteProfileString("", "Player2Data", nullptr));
    QCOMPARE(ReadString(reopened, "", "Player2Data", ""), QString("Admin;COMPUTER;DARING"));
    QCOMPARE(ReadFile(SystemFile()), systemBefore);
}

// An empty byte array in the first two columns means that the file is not created at all.
void SettingsStorageTest::administratorsValueComesFromMachineWideFileAlone_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("machineWide");
    QTest::addColumn<QString>("expected"); // "<none>" for no value

    const QByteArray shared = "[General]\nSharedHighScoreFile=/var/games/tumbler/Tumbler.dat\n";
    const QByteArray mine = "[General]\nSharedHighScoreFile=/home/me/Tumbler.dat\n";
    QTest::newRow("neither") << QByteArray() << QByteArray() << "<none>";
    QTest::newRow("machine-wide") << QByteArray() << shared << "/var/games/tumbler/Tumbler.dat";
    QTest::newRow("the user's alone is not read") << mine << QByteArray() << "<none>";
    QTest::newRow("the user's does not win") << mine << shared << "/var/games/tumbler/Tumbler.dat";
}

// GetMachineWideString reverses the usual precedence: a value in the user's file neither wins over
// the machine-wide one nor stands in for it when it is missing.
void SettingsStorageTest::administratorsValueComesFromMachineWideFileAlone()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, machineWide);
    QFETCH(QString, expected);
    if (!user.isEmpty())
        WriteFile(UserFile(), user);
    if (!machineWide.isEmpty())
        WriteFile(SystemFile(), machineWide);

    // The storage is a temporary that is gone after this line; the optional owns its string, so
    // the result stays valid.
    const std::optional<std::string> value = CSettingsStorage().GetMachineWideString("", "SharedHighScoreFile");
    QCOMPARE(value ? QString::fromStdString(*value) : QString("<none>"), expected);
}

// Accepted numbers run from -2147483648 to 4294967295, the signed and unsigned 32-bit ranges
// together. Anything outside, or not wholly a decimal number, gives the default.
void SettingsStorageTest::storedIntOutsideRangeGivesDefault_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<unsigned int>("expected");
    // Comes to 4294967291, which no accepted row expects, so falling back cannot be mistaken for a
    // parsed value.
    const auto fallback = static_cast<unsigned int>(-5);
    QTest::newRow("zero") << QByteArray("0") << 0u;
    QTest::newRow("minus one") << QByteArray("-1") << 0xFFFFFFFFu;
    QTest::newRow("largest unsigned") << QByteArray("4294967295") << 0xFFFFFFFFu;
    // This row and the next one store different numbers with the same 32 bits, so both read as
    // 0x80000000.
    QTest::newRow("smallest signed") << QByteArray("-2147483648") << 0x80000000u;
    QTest::newRow("above signed") << QByteArray("2147483648") << 0x80000000u;
    QTest::newRow("quoted") << QByteArray("\"12\"") << 12u;
    QTest::newRow("letters") << QByteArray("abc") << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
    QTest::newRow("fraction") << QByteArray("1.5") << fallback;
    QTest::newRow("trailing text") << QByteArray("12abc") << fallback;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << fallback;
    QTest::newRow("list") << QByteArray("1,2") << fallback;
    QTest::newRow("far too large") << QByteArray("99999999999") << fallback;
    QTest::newRow("just above unsigned") << QByteArray("4294967296") << fallback;
    QTest::newRow("just below signed") << QByteArray("-2147483649") << fallback;
    // The length 6 is needed because the constructor would otherwise stop at the NUL and store a
    // plain, valid "12".
    QTest::newRow("NUL after the digits") << QByteArray("12\0abc", 6) << fallback;
    // Here the file holds a backslash and a zero, which become a NUL only on unescaping; the text
    // after it must still spoil the number.
    QTest::newRow("escaped NUL after the digits") << QByteArray("12\\0abc") << fallback;
}

void SettingsStorageTest::storedIntOutsideRangeGivesDefault()
{
    QFETCH(QByteArray, stored);
    QFETCH(unsigned int, expected);
    // The line is put together by hand because WriteProfileInt could not produce most of these
    // texts.
    WriteFile(UserFile(), "[General]\nShowStartupScreen=" + stored + "\n");
    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", -5), expected);
}

// Both obstacles are of the wrong file type, not missing permissions, so they also stop a test run
// by root.
void SettingsStorageTest::unwritableStore_data()
{
    QTest::addColumn<bool>("userFileIsFolder");
    QTest::newRow("user file is a folder") << true;
    QTest::newRow("configuration folder is a file") << false;
}

void SettingsStorageTest::unwritableStore()
{
    QFETCH(bool, userFileIsFolder);
    if (userFileIsFolder)
        QVERIFY(QDir().mkpath(UserFile()));
    else
        WriteFile(m_folders.UserFolder() + "/Corvane", "not a folder");

    CSettingsStorage storage;
    // A folder in place of the file already denies the key. With a file in place of the folder the
    // key is still handed out, and the failure shows only in the writes.
    QCOMPARE(storage.GetAppSettingsKey().has_value(), !userFileIsFolder);
    QVERIFY(!storage.WriteProfileInt("", "ShowStartupScreen", 0));
    QVERIFY(!storage.WriteProfileString("", "Player1Data", std::string("Ann;HUMAN;NORMAL")));
    // Deletions, of a value here and of a section next, have to report failure just as writes do.
    QVERIFY(!storage.WriteProfileString("", "Player1Data", nullptr));
    QVERIFY(!storage.WriteProfileString("Extra", nullptr, nullptr));

    // Nothing of the failed writes may linger in memory.
    CSettingsStorage fresh;
    // The storage that failed and a new one must both give defaults: the refused write was 0, so a
    // 1 here shows that it was dropped and not kept for a later save.
    for (CSettingsStorage* s : {&storage, &fresh}) {
        QCOMPARE(s->GetProfileInt("", "ShowStartupScreen", 1), 1u);
        QCOMPARE(ReadString(*s, "", "Player1Data", PlayerSeats::kDefaults[0]), QString(PlayerSeats::kDefaults[0]));
    }
    // The file that blocks the folder is somebody's data and must not be replaced to make room.
    if (!userFileIsFolder)
        QCOMPARE(ReadFile(m_folders.UserFolder() + "/Corvane"), QByteArray("not a folder"));
}

// None of these contents yields a usable value, so the reads must give defaults instead of
// failing.
void SettingsStorageTest::damagedFileGivesDefaultsAndIsRewritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary garbage") << GarbageBytes(2463534242u);
    QTest::newRow("zero bytes") << QByteArray(64, '\0');
    QTest::newRow("line without a value") << QByteArray("[General]\nShowStartupScreen\n");
    QTest::newRow("unclosed section header") << QByteArray("[General\nPlayer1Data\n");
}

void SettingsStorageTest::damagedFileGivesDefaultsAndIsRewritten()
{
    QFETCH(QByteArray, content);
    WriteFile(UserFile(), content);

    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 1u);
    for (int i = 0; i < PlayerSeats::kSeatCount; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        QCOMPARE(ReadString(storage, "", PlayerSeats::kValueNames[seat], PlayerSeats::kDefaults[seat]),
                 QString(PlayerSeats::kDefaults[seat]));
    }

    // Damage must not block saving either: the write succeeds, and its value can be read after
    // reopening.
    QVERIFY(storage.WriteProfileString("", "Player1Data", "Ann;HUMAN;NORMAL"));
    ReopenFromDisk();
    CSettingsStorage reopened;
    QCOMPARE(ReadString(reopened, "", "Player1Data", ""), QString("Ann;HUMAN;NORMAL"));
}

// The empty section name stands for the application key itself and a named section for a group
// below it, so the same value name can exist in both without clashing.
void SettingsStorageTest::sectionsAreGroupsOfTheAppKey()
{
    CSettingsStorage storage;
    QVERIFY(storage.WriteProfileString("Extra", "Player1Data", "in a section"));
    QCOMPARE(ReadString(storage, "", "Player1Data", PlayerSeats::kDefaults[0]), QString(PlayerSeats::kDefaults[0]));
    QCOMPARE(ReadString(storage, "Extra", "Player1Data", ""), QString("in a section"));

    const auto appKey = storage.GetSectionKey("");
    QVERIFY(appKey);
    QCOMPARE(appKey->Group(), QString());
    // The one write so far went to "Extra", so it is the sole child group.
    QCOMPARE(appKey->ChildGroups(), QStringList{"Extra"});
    const auto extra = storage.GetSectionKey("Extra");
    QVERIFY(extra);
    // Names are looked up relative to the key's group, so the section is not repeated in the name.
    QCOMPARE(extra->Value("Player1Data"), std::optional<std::string>("in a section"));
}

// A null value deletes an entry, and a null entry name deletes the whole section. Both return true
// only if there was something to delete.
void SettingsStorageTest::deletesValueAndSection()
{
    CSettingsStorage storage;
    QVERIFY(storage.WriteProfileString("", "Player1Data", "one"));
    QVERIFY(storage.WriteProfileString("", "Player2Data", "two"));
    QVERIFY(storage.WriteProfileString("Extra", "A", "a"));
    QVERIFY(storage.WriteProfileInt("Extra", "B", 2));
    QVERIFY(storage.WriteProfileString("Other", "C", "c"));

    QVERIFY(storage.WriteProfileString("", "Player1Data", nullptr));
    QCOMPARE(ReadString(storage, "", "Player1Data", "gone"), QString("gone"));
    QCOMPARE(ReadString(storage, "", "Player2Data", ""), QString("two"));
    QVERIFY2(!storage.WriteProfileString("", "Player1Data", nullptr), "nothing left to delete");
    // Passes the name as a std::string instead of a literal; the null value must still mean
    // deletion.
    const std::string entry = "Player2Data";
    QVERIFY(storage.WriteProfileString("", entry, nullptr));
    QCOMPARE(ReadString(storage, "", entry, "gone"), QString("gone"));

    QVERIFY(storage.WriteProfileString("Extra", nullptr, nullptr));
    QCOMPARE(ReadString(storage, "Extra", "A", "gone"), QString("gone"));
    QCOMPARE(storage.GetProfileInt("Extra", "B", 9), 9u);
    QVERIFY2(!storage.WriteProfileString("Extra", nullptr, nullptr), "nothing left to delete");
    // With an empty section name this call would mean the whole application key, so it is refused.
    // The value in "Other", read back below, shows that unrelated sections survive the deletions.
    QVERIFY2(!storage.WriteProfileString("", nullptr, nullptr), "the application key is not a section");

    ReopenFromDisk();
    CSettingsStorage reopened;
    QCOMPARE(ReadString(reopened, "", "Player2Data", "gone"), QString("gone"));
    QCOMPARE(ReadString(reopened, "Extra", "A", "gone"), QString("gone"));
    QCOMPARE(ReadString(reopened, "Other", "C", ""), QString("c"));
}

// The last column says whether the first write has to change the bytes of the user's file.
void SettingsStorageTest::valueAlreadyStoredIsNotWrittenAgain_data()
{
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QByteArray>("systemFile");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QVariant>("value"); // an int goes through WriteProfileInt
    QTest::addColumn<bool>("rewritten");
    // A writer that rebuilds the file from its values, as CIniFileFormat::Write does, would lose
    // the comment line, so a needless rewrite shows up in the byte comparison.
    const QByteArray handMade = "[General]\n; kept by hand\nPlayer1Data=\"Ann;HUMAN;NORMAL\"\nShowStartupScreen=0\n";
    QTest::newRow("same text") << handMade << QByteArray() << "Player1Data" << QVariant("Ann;HUMAN;NORMAL") << false;
    QTest::newRow("same number") << handMade << QByteArray() << "ShowStartupScreen" << QVariant(0) << false;
    // The file holds the text 0 either way, so writing "0" as a string counts as no change.
    QTest::newRow("number as text") << handMade << QByteArray() << "ShowStartupScreen" << QVariant("0") << false;
    QTest::newRow("other text") << handMade << QByteArray() << "Player1Data" << QVariant("Bob;HUMAN;NORMAL") << true;
    QTest::newRow("other number") << handMade << QByteArray() << "ShowStartupScreen" << QVariant(1) << true;
    // Qt's INI format reads an unquoted comma as a list separator; the comparison must still see
    // the single text "Ann, Bob".
    QTest::newRow("unquoted comma") << QByteArray("[General]\nPlayer1Data=Ann, Bob\n") << QByteArray() << "Player1Data"
                                    << QVariant("Ann, Bob") << false;
    // Reading already gives 0, but from the machine-wide file. The write must reach the user's
    // file, or the user's choice would vanish when the administrator changes the shared value.
    QTest::newRow("only in the machine-wide file")
        << QByteArray("[General]\n; kept by hand\n") << QByteArray("[General]\nShowStartupScreen=0\n")
        << "ShowStartupScreen" << QVariant(0) << true;
}

// Writes the same value twice: first over the seeded file, where the table says whether the bytes
// change, then over the result, where the file must not be touched.
void SettingsStorageTest::valueAlreadyStoredIsNotWrittenAgain()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, systemFile);
    QFETCH(QString, entry);
    QFETCH(QVariant, value);
    QFETCH(bool, rewritten);
    WriteFile(UserFile(), userFile);
    if (!systemFile.isEmpty())
        WriteFile(SystemFile(), systemFile);

    CSettingsStorage storage;
    const std::string name = entry.toStdString();
    // The variant's type picks the call, so a row with 0 and one with "0" take different paths to
    // the same entry.
    const auto write = [&] {
        return value.metaType().id() == QMetaType::Int
                   ? storage.WriteProfileInt("", name, value.toInt())
                   : storage.WriteProfileString("", name, value.toString().toStdString());
    };
    // True is expected in the rows without a rewrite too: finding the value already stored counts
    // as success.
    QVERIFY(write());
    QCOMPARE(ReadFile(UserFile()) != userFile, rewritten);
    QCOMPARE(ReadString(storage, "", name, "none"), value.toString());
    // Again, now that the program wrote it.
    const ino_t inode = InodeOf(UserFile());
    QVERIFY(write());
    // Comparing bytes would not do here, since a rewrite with the same value could produce
    // identical content; the inode gives it away.
    QCOMPARE(InodeOf(UserFile()), inode);

    ReopenFromDisk();
    CSettingsStorage reopened;
    QCOMPARE(ReadString(reopened, "", name, "none"), value.toString());
}

// Creates a QCoreApplication without the GUI, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsStorageTest)
#include "SettingsStorageTest.moc"
