/*
 * Checks the high score table: its ranking rules, its line format, and what it keeps when the file
 * cannot be read, written or removed. Tests that need control over the file pass in a
 * MemoryDataFile and set its contents and failure switches; a table constructed without one works
 * on Tumbler.dat in the scratch folder. Looking at the scores loads the file on demand, and until
 * a load succeeds the table holds ten defaults. Adding an entry reads the file again, inserts and
 * then saves, so the tests compare the result, the entries in memory and the bytes in the file.
 */
#include "DataFile.h"
#include "ForeignLock.h"
#include "HighScoreTable.h"
#include "MemoryDataFile.h"
#include "NoRootOverride.h"
#include "ScratchFolder.h"
#include "StdStringToString.h"

#include <QObject>
#include <QTest>

#include <climits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(HighScoreTable::AddResult)

namespace {

// The defaults share one score, so these rising turn counts alone give them their order.
const int kDefaultTurns[HighScoreTable::kEntries] = {40, 45, 50, 55, 60, 65, 70, 75, 80, 90};

// The explicit size keeps NUL bytes, at which a conversion from a plain C string would stop.
std::string Bytes(const char* text, size_t size)
{
    return std::string(text, size);
}

// Here rank counts from 0, unlike the rank column of the qualification test, which counts from 1.
bool IsDefaultEntry(const HighScore& entry, int rank)
{
    return entry.GetName() == "Computer" && entry.m_nScore == 10000 && entry.m_nTurns == kDefaultTurns[rank] &&
           entry.GetComment() == "I won.";
}

// Splits at CR LF only, so a lone CR or LF stays inside its line. A tail without a line end gets a
// marker that makes it differ from the expected line: "a\r\nb" gives "a" and "<unterminated>b",
// while "a\r\n" gives just "a".
std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start != bytes.size())
        lines.push_back("<unterminated>" + bytes.substr(start));
    return lines;
}

} // namespace

class HighScoreTableTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_scratch.Enter(); }
    void cleanup() { m_scratch.Leave(); }

    void startsWithDefaultsUnloaded();
    void qualificationAgainstDefaults_data();
    void qualificationAgainstDefaults();
    void addReadsTheFileAgainFirst_data();
    void addReadsTheFileAgainFirst();
    void readsFields_data();
    void readsFields();
    void readsLines_data();
    void readsLines();
    void writesBackByteForByte_data();
    void writesBackByteForByte();
    void unreadableFileKeepsTableAndRetries();
    void failedSaveKeepsTableAndOldFile();
    void removeReportsCause_data();
    void removeReportsCause();

private:
    ScratchFolder m_scratch;
};

void HighScoreTableTest::startsWithDefaultsUnloaded()
{
    MemoryDataFile file;
    HighScoreTable table(file);
    QVERIFY(!table.IsLoaded());
    const auto& entries = table.GetHighScores(); // no file: the defaults stay
    QCOMPARE(entries.size(), size_t(HighScoreTable::kEntries));
    for (int rank = 0; rank < HighScoreTable::kEntries; ++rank)
        QVERIFY2(IsDefaultEntry(*entries[rank], rank), qPrintable(QString::number(rank)));
    // A missing file does not count as loaded, so the next access tries again.
    QVERIFY(!table.IsLoaded());
}

void HighScoreTableTest::qualificationAgainstDefaults_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("rank"); // 0: no place

    QTest::newRow("equal to the tenth") << 10000 << 90 << 0;
    // The score decides first: 9999 loses to the tenth's 10000 even with a single turn. Turns
    // matter only between equal scores, where fewer is better.
    QTest::newRow("lower score, fewer turns") << 9999 << 1 << 0;
    QTest::newRow("one turn fewer than the tenth") << 10000 << 89 << 10;
    // A full tie goes below the entry already there: 40 turns equal the first default and beat the
    // second's 45, which makes rank 2.
    QTest::newRow("equal to the first goes below it") << 10000 << 40 << 2;
    QTest::newRow("fewer turns than the first") << 10000 << 39 << 1;
    QTest::newRow("higher score, many turns") << 10001 << 500 << 1;
}

void HighScoreTableTest::qualificationAgainstDefaults()
{
    QFETCH(int, score);
    QFETCH(int, turns);
    QFETCH(int, rank);

    MemoryDataFile file;
    HighScoreTable table(file);
    // Asked before the entry is added, so the forecast is measured against the same defaults as
    // the insertion.
    QCOMPARE(table.IsHighScore(score, turns), rank != 0);

    table.AddHighScore("Eve", score, turns, "hi");
    const auto& entries = table.GetHighScores();
    QCOMPARE(entries.size(), size_t(HighScoreTable::kEntries));
    if (rank != 0) {
        QCOMPARE(entries[rank - 1]->GetName(), std::string("Eve"));
        // An entry placed above the tenth pushes out the 90-turn default and leaves the one with
        // 80 turns last. At rank 10 the new entry is itself the last, with 89 turns.
        QCOMPARE(entries.back()->m_nTurns, rank == 10 ? turns : 80); // the 90-turn default drops out
    }

    // Saved even when nothing was inserted: ten lines in rank order, each ending in CR LF.
    QVERIFY(file.contents);
    // The file did not exist before, so these lines come entirely from the save that AddHighScore
    // made.
    const std::vector<std::string> lines = SplitCrLf(*file.contents);
    QCOMPARE(lines.size(), size_t(HighScoreTable::kEntries));
    for (int i = 0; i < HighScoreTable::kEntries; ++i) {
        const HighScore& entry = *entries[i];
        QCOMPARE(lines[i], entry.GetName() + ";" + std::to_string(entry.m_nScore) + ";" +
                               std::to_string(entry.m_nTurns) + ";" + entry.GetComment());
    }
    // An entry that found no place must not have displaced the tenth.
    if (rank == 0)
        QCOMPARE(lines.back(), std::string("Computer;10000;90;I won."));
}

void HighScoreTableTest::addReadsTheFileAgainFirst_data()
{
    QTest::addColumn<bool>("bReadFirst");
    QTest::addColumn<QString>("change"); // made to the file after the table read it
    QTest::addColumn<HighScoreTable::AddResult>("result");
    QTest::addColumn<QStringList>("file"); // its first lines afterwards

    // When the file cannot be read, nothing may be written either, so its single line has to
    // survive as it is.
    const QStringList kept = {"Ann;20000;10;best"};
    // A table that never loaded must still take in the file's entries before it saves; otherwise
    // Ann would be overwritten by defaults.
    QTest::newRow("never read before") << false << "" << HighScoreTable::AddResult::Saved
                                       << QStringList{"Ann;20000;10;best", "Bob;15000;20;"};
    // The file wins over memory: Ann, read earlier, is gone, and Bob ranks below the hand-made
    // entry.
    QTest::newRow("edited by hand since")
        << true << "edited" << HighScoreTable::AddResult::Saved << QStringList{"Cy;30000;9;edited", "Bob;15000;20;"};
    // With the file gone the table starts again from the defaults and does not bring Ann back.
    // Bob's 15000 beats their 10000, so the 40-turn default follows him.
    QTest::newRow("cleared since") << true << "removed" << HighScoreTable::AddResult::Saved
                                   << QStringList{"Bob;15000;20;", "Computer;10000;40;I won."};
    QTest::newRow("unreadable now") << true << "unreadable" << HighScoreTable::AddResult::FileUnreadable << kept;
    QTest::newRow("unreadable, never read")
        << false << "unreadable" << HighScoreTable::AddResult::FileUnreadable << kept;
}

void HighScoreTableTest::addReadsTheFileAgainFirst()
{
    QFETCH(bool, bReadFirst);
    QFETCH(QString, change);
    QFETCH(HighScoreTable::AddResult, result);
    QFETCH(QStringList, file);

    MemoryDataFile data;
    data.contents = "Ann;20000;10;best\r\n";
    HighScoreTable table(data);
    if (bReadFirst)
        QCOMPARE(table.GetHighScores().front()->GetName(), std::string("Ann"));
    if (change == "edited")
        data.contents = "Cy;30000;9;edited\r\n";
    else if (change == "removed")
        data.contents.reset();
    // Switched on only now, so that the first read above could still succeed.
    data.bFailReads = change == "unreadable";

    QCOMPARE(table.AddHighScore("Bob", 15000, 20, ""), result);
    QVERIFY(data.contents);
    const std::vector<std::string> lines = SplitCrLf(*data.contents);
    // A successful save writes the full ten lines; a refused add leaves the one line that was
    // there.
    QCOMPARE(lines.size(), size_t(result == HighScoreTable::AddResult::Saved ? HighScoreTable::kEntries : 1));
    for (int i = 0; i < file.size(); ++i)
        QCOMPARE(QString::fromStdString(lines[i]), file[i]);
    // What the table holds is what the file holds: an unreadable file leaves it as it was.
    data.bFailReads = false;
    const std::string held = table.Serialize();
    // After a save, memory and file agree byte for byte. After a refusal Bob must be missing from
    // memory too, or a later save would write him after all.
    if (result == HighScoreTable::AddResult::Saved)
        QCOMPARE(held, *data.contents);
    else
        QCOMPARE(held.find("Bob;"), std::string::npos);
}

void HighScoreTableTest::readsFields_data()
{
    QTest::addColumn<std::string>("line");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("turns");
    QTest::addColumn<std::string>("comment");

    QTest::newRow("well formed") << std::string("Ann;850;38;Easy") << std::string("Ann") << 850 << 38
                                 << std::string("Easy");
    // Each separator closes the next of name, score and turns, and whatever remains is the
    // comment. With a single separator "500" therefore becomes the comment, and both numbers stay
    // 0.
    QTest::newRow("one separator") << std::string("Bob;500") << std::string("Bob") << 0 << 0 << std::string("500");
    // Without a separator even the name stays empty and the whole line is the comment.
    QTest::newRow("no separator") << std::string("just text") << std::string() << 0 << 0 << std::string("just text");
    QTest::newRow("separators in comment")
        << std::string("Ann;1200;30;one;two") << std::string("Ann") << 1200 << 30 << std::string("one;two");
    // The name ends at its first separator, which shifts the rest: "B" is read as the score and
    // gives 0, 700 becomes the turns, and "40;c" the comment.
    QTest::newRow("name with separator") << std::string("A;B;700;40;c") << std::string("A") << 0 << 700
                                         << std::string("40;c");
    QTest::newRow("empty fields") << std::string(";;;") << std::string() << 0 << 0 << std::string();
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit: " \t+12abc" gives 12 and "-0042 7" gives -42.
    QTest::newRow("atoi prefix") << std::string("n; \t+12abc;-0042 7;x") << std::string("n") << 12 << -42
                                 << std::string("x");
    QTest::newRow("no digits") << std::string("n;abc;-;x") << std::string("n") << 0 << 0 << std::string("x");
    // A digit must follow the sign directly, so "- 5" and "+ 5" both give 0.
    QTest::newRow("space after sign") << std::string("n;- 5;+ 5;x") << std::string("n") << 0 << 0 << std::string("x");
    QTest::newRow("32-bit limits") << std::string("n;2147483647;-2147483648;x") << std::string("n") << INT_MAX
                                   << INT_MIN << std::string("x");
    // Values outside the range stop at the nearest limit instead of wrapping round: 2147483648
    // becomes INT_MAX, not INT_MIN.
    QTest::newRow("one past the limits") << std::string("n;2147483648;-2147483649;x") << std::string("n") << INT_MAX
                                         << INT_MIN << std::string("x");
    QTest::newRow("clamped") << std::string("n;99999999999;-99999999999;x") << std::string("n") << INT_MAX << INT_MIN
                             << std::string("x");
    // The length of a number says nothing about its size: the leading zeros still leave 12, while
    // the run of nines is too large even for 64 bits and must clamp all the same.
    QTest::newRow("clamped, long") << std::string("n;000000000000000000000000012;99999999999999999999999999;x")
                                   << std::string("n") << 12 << INT_MAX << std::string("x");
}

void HighScoreTableTest::readsFields()
{
    QFETCH(std::string, line);
    QFETCH(std::string, name);
    QFETCH(int, score);
    QFETCH(int, turns);
    QFETCH(std::string, comment);

    MemoryDataFile file;
    file.contents = line + "\r\n";
    HighScoreTable table(file);
    // Lines take their ranks in file order and are not sorted on loading. A line that yields score
    // 0 is therefore still first, ahead of defaults with 10000.
    const HighScore& entry = *table.GetHighScores().front();
    QCOMPARE(entry.GetName(), name);
    QCOMPARE(entry.m_nScore, score);
    QCOMPARE(entry.m_nTurns, turns);
    QCOMPARE(entry.GetComment(), comment);
}

void HighScoreTableTest::readsLines_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QList<QByteArray>>("comments"); // of the first entries; the rest keep the defaults

    // An empty file leaves all the defaults in place, yet counts as loaded, unlike a missing one.
    QTest::newRow("empty file") << std::string() << QList<QByteArray>{};
    QTest::newRow("CR LF") << std::string("n;1;1;a\r\nn;2;2;b\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF") << std::string("n;1;1;a\nn;2;2;b\n") << QList<QByteArray>{"a", "b"};
    // Each line may end in its own way, and a last line without an end still counts.
    QTest::newRow("mixed") << std::string("n;1;1;a\nn;2;2;b\r\nn;3;3;c") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("no line end at the end") << std::string("n;1;1;a\r\nn;2;2;b") << QList<QByteArray>{"a", "b"};
    // A CR belongs to the line end only when LF follows directly, so this is one line whose
    // comment runs on past the CR.
    QTest::newRow("lone CR stays in the line")
        << std::string("n;1;1;a\rn;2;2;b\r\n") << QList<QByteArray>{"a\rn;2;2;b"};
    // Just one CR goes with the LF; the one before it stays in the comment.
    QTest::newRow("CR before CR LF") << std::string("n;1;1;a\r\r\n") << QList<QByteArray>{"a\r"};
    QTest::newRow("lone CR at the end") << std::string("n;1;1;a\r") << QList<QByteArray>{"a\r"};
    // An empty line is not skipped: it takes a rank and gives an entry with an empty comment.
    QTest::newRow("one empty line") << std::string("\r\n") << QList<QByteArray>{""};
    QTest::newRow("empty line between") << std::string("n;1;1;a\n\nn;3;3;c\n") << QList<QByteArray>{"a", "", "c"};

    // Two lines more than the table holds. Their scores rise with i, so sorting or keeping the
    // last ten would change the expected comments.
    std::string twelve;
    QList<QByteArray> firstTen;
    for (int i = 0; i < 12; ++i) {
        twelve += "n;" + std::to_string(i) + ";1;line" + std::to_string(i) + "\r\n";
        if (i < 10)
            firstTen << QByteArray("line") + QByteArray::number(i);
    }
    QTest::newRow("lines after the tenth") << twelve << firstTen;
}

void HighScoreTableTest::readsLines()
{
    QFETCH(std::string, bytes);
    QFETCH(QList<QByteArray>, comments);

    MemoryDataFile file;
    file.contents = bytes;
    file.bIgnoreLineLimit = true; // the table itself must stop at ten
    HighScoreTable table(file);
    const auto& entries = table.GetHighScores();
    QVERIFY(table.IsLoaded());
    QCOMPARE(entries.size(), size_t(HighScoreTable::kEntries));
    // A rank the file does not reach keeps the default of that same rank: after a file of two
    // lines the third entry is the default with 50 turns, not the first default.
    for (int i = 0; i < HighScoreTable::kEntries; ++i) {
        if (i < comments.size())
            QCOMPARE(entries[i]->GetComment(), comments[i].toStdString());
        else
            QVERIFY2(IsDefaultEntry(*entries[i], i), qPrintable(QString::number(i)));
    }
}

// The format has no escaping, so what is read back can differ from what was added. The columns
// therefore hold the written line and the fields read from it separately.
void HighScoreTableTest::writesBackByteForByte_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("comment");
    QTest::addColumn<std::string>("line");     // as written
    QTest::addColumn<std::string>("readName"); // as read back
    QTest::addColumn<int>("readScore");
    QTest::addColumn<int>("readTurns");
    QTest::addColumn<std::string>("readComment");

    // Read back, "A;B;20000;40;c" gives the name "A", score 0 from "B", 20000 turns and the
    // comment "40;c".
    QTest::newRow("name with separator") << std::string("A;B") << std::string("c") << std::string("A;B;20000;40;c")
                                         << std::string("A") << 0 << 20000 << std::string("40;c");
    // The CR is followed by x and not by LF, so it does not end the line. The separator in the
    // comment does no harm, as the comment is the last field.
    const std::string binaryName = Bytes("N\0\xff\xfe\rx", 6);
    const std::string binaryComment = Bytes("\xe9t\xe9\0;", 5);
    QTest::newRow("NUL, non-UTF-8 and a lone CR")
        << binaryName << binaryComment << binaryName + ";20000;40;" + binaryComment << binaryName << 20000 << 40
        << binaryComment;
    const std::string longComment(1 << 20, 'x');
    QTest::newRow("1 MB comment") << std::string("Long") << longComment << "Long;20000;40;" + longComment
                                  << std::string("Long") << 20000 << 40 << longComment;
}

void HighScoreTableTest::writesBackByteForByte()
{
    QFETCH(std::string, name);
    QFETCH(std::string, comment);
    QFETCH(std::string, line);
    QFETCH(std::string, readName);
    QFETCH(int, readScore);
    QFETCH(int, readTurns);
    QFETCH(std::string, readComment);

    HighScoreTable writer;
    // A score of 20000 beats all the defaults, so the new line must come first in the file.
    writer.AddHighScore(name, 20000, 40, comment);
    const std::string written = ScratchFolder::Read("Tumbler.dat");
    QVERIFY(written.starts_with(line + "\r\n"));
    QCOMPARE(SplitCrLf(written).size(), size_t(HighScoreTable::kEntries));

    // A second table, so that the values below come from the file and not from the writer's
    // memory.
    HighScoreTable reader;
    const HighScore& first = *reader.GetHighScores().front();
    QCOMPARE(first.GetName(), readName);
    QCOMPARE(first.m_nScore, readScore);
    QCOMPARE(first.m_nTurns, readTurns);
    QCOMPARE(first.GetComment(), readComment);

    // A table that read the file writes the same bytes again.
    reader.SaveHighScores();
    // The name with a separator is left out because its fields have shifted: that entry is saved
    // as "A;0;20000;40;c", which is not the line it was read from.
    if (readName == name)
        QCOMPARE(ScratchFolder::Read("Tumbler.dat"), written);
}

void HighScoreTableTest::unreadableFileKeepsTableAndRetries()
{
    MemoryDataFile file;
    file.bFailReads = true;
    HighScoreTable table(file);
    // With no readable file the question is judged against the defaults, where 89 turns beat the
    // tenth's 90.
    QVERIFY(table.IsHighScore(10000, 89));
    QVERIFY(!table.IsLoaded());
    QVERIFY(IsDefaultEntry(*table.GetHighScores().front(), 0));
    // One attempt by IsHighScore and one by GetHighScores: a failed load is tried again at the
    // next access, while IsLoaded does not read.
    QCOMPARE(file.reads, 2);

    file.bFailReads = false;
    file.contents = "Ann;20000;10;best\r\n";
    QCOMPARE(table.GetHighScores().front()->GetName(), std::string("Ann"));
    QVERIFY(table.IsLoaded());
    table.IsHighScore(1, 1);
    table.GetHighScores();
    QCOMPARE(file.reads, 3); // once loaded, the table keeps what it read

    // The same with a real file: first missing, then a folder in its place, then present.
    HighScoreTable onDisk;
    onDisk.LoadHighScores();
    QVERIFY(!onDisk.IsLoaded());
    // Now something exists under the name but cannot be read as a file; this must not count as
    // loaded either.
    QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    onDisk.LoadHighScores();
    QVERIFY(!onDisk.IsLoaded());
    QVERIFY(QDir::current().rmdir("Tumbler.dat"));
    ScratchFolder::Write("Tumbler.dat", "Cy;30000;5;yes\n");
    // No explicit load is needed here: GetHighScores makes the new attempt by itself.
    QCOMPARE(onDisk.GetHighScores().front()->GetName(), std::string("Cy"));
    QVERIFY(onDisk.IsLoaded());
}

void HighScoreTableTest::failedSaveKeepsTableAndOldFile()
{
    MemoryDataFile file;
    file.contents = "Ann;20000;10;best\r\n";
    HighScoreTable table(file);
    table.GetHighScores();
    // Reads still work, so AddHighScore gets past its fresh read and fails only when it saves.
    file.bFailWrites = true;
    // In this case the entry stays in the table although it is not in the file, so a later save
    // could still write it. With FileUnreadable the entry is not taken at all.
    QCOMPARE(table.AddHighScore("Eve", 30000, 1, "new"), HighScoreTable::AddResult::NotWritten);
    QVERIFY(!table.SaveHighScores());
    QCOMPARE(*file.contents, std::string("Ann;20000;10;best\r\n"));
    const auto& entries = table.GetHighScores();
    QCOMPARE(entries[0]->GetName(), std::string("Eve"));
    QCOMPARE(entries[1]->GetName(), std::string("Ann"));
    // Ann's line took the first default's place, leaving those with 45 to 90 turns. Eve then
    // pushed out the one with 90.
    QCOMPARE(entries.back()->m_nTurns, 80);

    // A folder where the file should be can be neither read nor replaced,
    // so the table takes no entry it could not save.
    QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    HighScoreTable onDisk;
    QCOMPARE(onDisk.AddHighScore("Eve", 20000, 1, "new"), HighScoreTable::AddResult::FileUnreadable);
    // A direct save must fail as well, without harming the folder or leaving a temporary file
    // beside it.
    QVERIFY(!onDisk.SaveHighScores());
    QVERIFY(QFileInfo("Tumbler.dat").isDir());
    QCOMPARE(ScratchFolder::Entries(), QStringList{"Tumbler.dat"});
    QCOMPARE(onDisk.GetHighScores().front()->GetName(), std::string("Computer"));
}

void HighScoreTableTest::removeReportsCause_data()
{
    QTest::addColumn<QString>("kind"); // of what is there under the name
    QTest::addColumn<int>("lock");     // -1: none, else a ForeignLock::Holder
    QTest::addColumn<FileError>("cause");

    QTest::newRow("removed") << "file" << -1 << FileError::None;
    QTest::newRow("missing") << "" << -1 << FileError::NotFound;
    QTest::newRow("locked through another open")
        << "file" << int(ForeignLock::Holder::OtherDescription) << FileError::SharingViolation;
    QTest::newRow("locked by another process")
        << "file" << int(ForeignLock::Holder::ChildProcess) << FileError::SharingViolation;
    // Deleting a file needs write access to its folder only, so AccessDenied here has to come from
    // a look at the file itself.
    QTest::newRow("read-only file in a writable folder") << "read-only file" << -1 << FileError::AccessDenied;
    QTest::newRow("folder") << "folder" << -1 << FileError::AccessDenied;
    // The link itself is what gets removed, so a missing target is no obstacle, although a read of
    // the same name finds no file.
    QTest::newRow("link to nothing") << "dangling link" << -1 << FileError::None;
}

void HighScoreTableTest::removeReportsCause()
{
    QFETCH(QString, kind);
    QFETCH(int, lock);
    QFETCH(FileError, cause);

    // Matches "file" and "read-only file" alike.
    if (kind.endsWith("file"))
        ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;best\r\n");
    if (kind == "read-only file")
        QVERIFY(::chmod("Tumbler.dat", 0444) == 0);
    if (kind == "folder")
        QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    if (kind == "dangling link")
        QVERIFY(::symlink("gone.dat", "Tumbler.dat") == 0);
    HighScoreTable table;
    // Loads before any lock is taken, so the rows with a file start from a loaded table and the
    // others from the defaults.
    table.GetHighScores();
    const bool wasLoaded = table.IsLoaded();
    {
        // The block ends the lock and the override before the checks that follow it.
        std::unique_ptr<ForeignLock> pLock;
        if (lock >= 0) {
            pLock = std::make_unique<ForeignLock>("Tumbler.dat", ForeignLock::Holder(lock));
            QVERIFY(pLock->IsHeld());
        }
        // Root could write to the read-only file regardless of its mode, so that row would lose
        // its point without this.
        NoRootOverride noOverride;
        if (!noOverride.IsActive())
            QSKIP("cannot give up root's file access here");
        QCOMPARE(table.RemoveHighScoreFile(), cause);
    }
    // QFileInfo::exists follows links and is false for one that points nowhere, hence the second
    // question. The name must still be there exactly when there was something to remove and the
    // removal failed.
    QCOMPARE(QFileInfo::exists("Tumbler.dat") || QFileInfo("Tumbler.dat").isSymLink(),
             !kind.isEmpty() && cause != FileError::None);
    // Removing the file does not touch the table in memory: it stays loaded and still shows Ann,
    // even where the removal succeeded.
    QCOMPARE(table.IsLoaded(), wasLoaded);
    QCOMPARE(table.GetHighScores().front()->GetName(), std::string(kind.endsWith("file") ? "Ann" : "Computer"));
}

QTEST_GUILESS_MAIN(HighScoreTableTest)
#include "HighScoreTableTest.moc"
