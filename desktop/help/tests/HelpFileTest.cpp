/*
 * Checks the help file reader and the markup converter: where the file is looked for, what Parse
 * takes and refuses, how Load treats the bytes on disk, and what HTML comes out. Most tests are
 * table-driven, with a _data function filling the rows that the function of the same name then
 * runs through one at a time. Files are written to temporary folders that vanish with each run.
 * The last test reads the real help file and checks it against the numbers in HelpTables.h.
 */
#include "HelpFile.h"
#include "HelpMarkup.h"
#include "HelpTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Besides plain cases this holds a comment ahead of any section, contents that name topics defined
// further down, a context number in hex and one in decimal, a popup with two numbers, and one
// keyword in two spellings. Several tests compare its exact words, so a change here has to be
// followed there.
const char* const kSample = R"(; a comment before the first section
[contents]
title = Sample Help
topic = intro
book = Rules
topic = scoring

[topic intro]
title = Introduction

Welcome. See [Scoring](scoring).

[topic scoring]
title = Scoring
context = 0x20087 131073

Ones are worth **100**.

[popup 0x806603E8]
Rolls the dice.

[popup 0x806603EF 0x806603F0]
A die.

[index]
zebra = intro
Dice = scoring
dice = intro
)";

// Returns the full path, or an empty string if the file cannot be opened or not all bytes are
// written. The file is closed as the function returns, so the caller can read it back at once.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

// QtTest finds the tests through the private slots, so a new test must be declared there to run. A
// _data slot is not a test itself; it is called before its namesake.
class HelpFileTest : public QObject
{
    Q_OBJECT

private slots:
    void pathRule_data();
    void pathRule();
    void besideTheProgramComesBeforeTheDataFolder_data();
    void besideTheProgramComesBeforeTheDataFolder();

    void readsTopicsPopupsContentsAndIndex();
    void contentsDefaultToEveryTopic();
    void malformedTextIsRefused_data();
    void malformedTextIsRefused();
    void loadRefusesWhatIsNoHelpFile_data();
    void loadRefusesWhatIsNoHelpFile();
    void loadTakesCrLfAndByteOrderMark();

    void markup_data();
    void markup();

    void shippedFileCoversEveryContextNumber();
};

// The rule these rows fix: the last extension of the file name gives way to ".HLP", or ".HLP" is
// added if there is none.
void HelpFileTest::pathRule_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("no extension") << "/usr/bin/tumbler"
                                  << "/usr/bin/tumbler.HLP";
    // The dot belongs to the folder .local, so it must not be taken for the start of an extension.
    QTest::newRow("dot in a folder") << "/home/a/.local/bin/tumbler"
                                     << "/home/a/.local/bin/tumbler.HLP";
    QTest::newRow("extension") << "/opt/x/tumbler.bin"
                               << "/opt/x/tumbler.HLP";
    // Only the last extension goes: tumbler.v1.bin keeps its ".v1".
    QTest::newRow("several dots") << "/opt/my.games/tumbler.v1.bin"
                                  << "/opt/my.games/tumbler.v1.HLP";
    // A dot with nothing after it counts as an empty extension, so the result has one dot, not
    // two.
    QTest::newRow("trailing dot") << "/opt/x/tumbler."
                                  << "/opt/x/tumbler.HLP";
    // A leading dot is part of the name; treating it as an extension would leave just ".HLP".
    QTest::newRow("hidden file") << "/opt/x/.tumbler"
                                 << "/opt/x/.tumbler.HLP";
    QTest::newRow("bare name") << "tumbler.exe"
                               << "tumbler.HLP";
    // No program path gives no help path, rather than a bare ".HLP".
    QTest::newRow("no program") << ""
                                << "";
}

void HelpFileTest::pathRule()
{
    QFETCH(QString, program);
    QFETCH(QString, helpFile);
    QCOMPARE(CHelpFile::HelpFilePathFor(program), helpFile);
}

// Paths are relative to a scratch folder. A name in "present" that ends in a slash is made as a
// folder, and "@" in the data folder stands for the scratch folder's own path. A relative data
// folder starts from the program's folder: games and ../share/games/tumbler lead to
// share/games/tumbler.
void HelpFileTest::besideTheProgramComesBeforeTheDataFolder_data()
{
    QTest::addColumn<QStringList>("present"); // help files in the scratch tree
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("found");
    const QString installed = "share/games/tumbler/tumbler.HLP";
    QTest::newRow("beside only") << QStringList{"games/tumbler.HLP"} << "../share/games/tumbler"
                                 << "games/tumbler.HLP";
    QTest::newRow("installed only") << QStringList{installed} << "../share/games/tumbler" << installed;
    QTest::newRow("both") << QStringList{"games/tumbler.HLP", installed} << "../share/games/tumbler"
                          << "games/tumbler.HLP";
    // When no file is found, the answer is still a path, the one beside the program.
    QTest::newRow("neither names the place beside") << QStringList{} << "../share/games/tumbler"
                                                    << "games/tumbler.HLP";
    // A folder named like the help file must be passed over, so the installed copy wins.
    QTest::newRow("a folder of that name is no file")
        << QStringList{"games/tumbler.HLP/", installed} << "../share/games/tumbler" << installed;
    QTest::newRow("absolute data folder") << QStringList{installed} << "@/share/games/tumbler" << installed;
    // The installed copy exists here, but without a data folder nothing points to it.
    QTest::newRow("no data folder") << QStringList{installed} << ""
                                    << "games/tumbler.HLP";
}

void HelpFileTest::besideTheProgramComesBeforeTheDataFolder()
{
    QFETCH(QStringList, present);
    QFETCH(QString, dataFolder);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    // The program's folder is made even for rows that put nothing in it, so that a path going up
    // from it with ".." can be resolved on disk. The program itself is never created.
    QVERIFY(QDir(prefix.path()).mkpath("games"));
    for (const QString& name : present) {
        if (name.endsWith('/')) {
            QVERIFY(QDir(prefix.path()).mkpath(name));
            continue;
        }
        QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(name).path()));
        QFile file(prefix.filePath(name));
        // Opening for writing creates an empty file, which is enough because the search does not
        // read the contents.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    dataFolder.replace('@', prefix.path());
    // The strings are compared exactly, so a path still holding "games/../share" would fail even
    // though it leads to the same file.
    QCOMPARE(CHelpFile::FindHelpFile(prefix.filePath("games/tumbler"), dataFolder), prefix.filePath(found));
}

void HelpFileTest::readsTopicsPopupsContentsAndIndex()
{
    CHelpFile file;
    QVERIFY2(file.Parse(QString::fromUtf8(kSample)), qPrintable(file.Error()));
    QCOMPARE(file.Title(), QString("Sample Help"));

    QCOMPARE(file.Topics().size(), 2u);
    const CHelpFile::Topic* scoring = file.TopicNamed("scoring");
    // QVERIFY leaves the function when it fails, so the lines below never use a null topic.
    QVERIFY(scoring);
    QCOMPARE(scoring->title, QString("Scoring"));
    // The blank lines around the body in the sample are not part of it.
    QCOMPARE(scoring->body, QString("Ones are worth **100**."));
    // Both numbers of the context line must lead to the very same Topic object; the pointers are
    // compared, not the text.
    QCOMPARE(file.TopicForContext(0x20087), scoring);
    QCOMPARE(file.TopicForContext(0x20001), scoring); // decimal 131073
    // A number no topic claims gives null, which CHelpViewer turns into the "Topic Not Found"
    // page.
    QVERIFY(!file.TopicForContext(0x20066));
    QCOMPARE(file.TopicNamed("intro")->body, QString("Welcome. See [Scoring](scoring)."));

    QVERIFY(file.PopupText(0x806603E8));
    QCOMPARE(*file.PopupText(0x806603E8), QString("Rolls the dice."));
    // The second number of a shared popup section finds the text as well as the first would.
    QCOMPARE(*file.PopupText(0x806603F0), QString("A die."));
    QVERIFY(!file.PopupText(0x806603E9));

    const auto& contents = file.Contents();
    QCOMPARE(contents.size(), 3u);
    QVERIFY(!contents[0].isBook);
    // The contents line gives only the name intro; the text shown is that topic's title.
    QCOMPARE(contents[0].text, QString("Introduction"));
    QVERIFY(contents[1].isBook);
    QCOMPARE(contents[1].text, QString("Rules"));
    QCOMPARE(contents[2].topic, QString("scoring"));

    // Sorted without regard to case; the same keyword twice is one entry.
    const auto& index = file.Index();
    QCOMPARE(index.size(), 2u);
    QCOMPARE(index[0].keyword, QString("Dice"));
    // The merged entry keeps the spelling of its first line, "Dice", and lists the topics in file
    // order, not alphabetically.
    QCOMPARE(index[0].topics, QStringList({"scoring", "intro"}));
    QCOMPARE(index[1].keyword, QString("zebra"));
}

void HelpFileTest::contentsDefaultToEveryTopic()
{
    CHelpFile file;
    // Topic b comes before a on purpose: with no contents section, the topics must appear in file
    // order and not sorted.
    QVERIFY(file.Parse("[topic b]\ntitle = Bee\n\n[topic a]\ntitle = Ay\n"));
    QCOMPARE(file.Contents().size(), 2u);
    QCOMPARE(file.Contents()[0].topic, QString("b"));
    QCOMPARE(file.Contents()[1].text, QString("Ay"));
}

void HelpFileTest::malformedTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    // This piece is valid alone, so a row that adds to it is refused for the added part and not
    // for want of a topic.
    const QString topic = "[topic a]\ntitle = A\n\n";
    QTest::newRow("empty") << "";
    // Popups alone do not make a help file; at least one topic is needed.
    QTest::newRow("no topic") << "[popup 1]\nText\n";
    QTest::newRow("text before a section") << "hello\n" + topic;
    QTest::newRow("unknown section") << topic + "[chapter x]\n";
    QTest::newRow("broken section line") << topic + "[topic a b]]\n";
    QTest::newRow("topic without title") << "[topic a]\n\nBody\n";
    QTest::newRow("bad topic name") << "[topic a b]\ntitle = A\n";
    QTest::newRow("topic twice") << topic + topic;
    QTest::newRow("bad context number") << "[topic a]\ntitle = A\ncontext = 0xZZ\n";
    // 0x100000000 is one more than 0xFFFFFFFF, the largest 32-bit number, and must not wrap round
    // to 0.
    QTest::newRow("context over 32 bits") << "[topic a]\ntitle = A\ncontext = 0x100000000\n";
    // A context number may lead to one topic only, otherwise the page it opens would be unclear.
    QTest::newRow("context in two topics") << "[topic a]\ntitle = A\ncontext = 5\n[topic b]\ntitle = B\ncontext = 5\n";
    QTest::newRow("popup without number") << topic + "[popup]\nText\n";
    QTest::newRow("popup without text") << topic + "[popup 7]\n\n";
    // The repeated 7 is second in its list, so each number of a section has to be checked, not
    // just the first.
    QTest::newRow("popup twice") << topic + "[popup 7]\nOne\n[popup 8 7]\nTwo\n";
    QTest::newRow("contents: unknown topic") << topic + "[contents]\ntopic = b\n";
    QTest::newRow("contents: stray line") << topic + "[contents]\nintro\n";
    QTest::newRow("index: unknown topic") << topic + "[index]\nword = b\n";
    QTest::newRow("index: no topic") << topic + "[index]\nword =\n";
    QTest::newRow("index: no equals sign") << topic + "[index]\nword a\n";
    // Links in a topic's body are checked while reading, so a dead link shows up as a parse error
    // and not when a user clicks it.
    QTest::newRow("link to unknown topic") << "[topic a]\ntitle = A\n\nSee [B](b).\n";
    // Built from a QChar because a plain string literal would end at the NUL and add nothing.
    QTest::newRow("NUL character") << topic + QString(QChar(0));
}

void HelpFileTest::malformedTextIsRefused()
{
    QFETCH(QString, text);
    CHelpFile file;
    // The good text is read first so that there is something to lose when the bad text fails.
    QVERIFY(file.Parse(QString::fromUtf8(kSample)));
    QVERIFY(!file.Parse(text));
    QVERIFY(!file.Error().isEmpty());
    // Nothing of the earlier content survives a failed read.
    QVERIFY(file.IsEmpty());
    QVERIFY(!file.PopupText(0x806603E8));
    QVERIFY(file.Contents().empty());
    QVERIFY(file.Index().empty());
}

// Empty bytes with asFolder false create nothing at all, which is the case of the missing file.
void HelpFileTest::loadRefusesWhatIsNoHelpFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("a folder") << QByteArray() << true;
    // 0xC3 opens a two-byte character, but 0x28 cannot be its second byte.
    QTest::newRow("not UTF-8") << QByteArray("[topic a]\ntitle = \xC3\x28\n") << false;
    QTest::newRow("binary") << QByteArray::fromHex("3f5f0300000000ffff00000010ff") << false;
    // The bytes are valid text, but the topic has no title, so Load has to pass on Parse's
    // refusal.
    QTest::newRow("malformed") << QByteArray("[topic a]\n") << false;
}

void HelpFileTest::loadRefusesWhatIsNoHelpFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asFolder);
    QTemporaryDir dir;
    QString path = dir.filePath("tumbler.HLP");
    if (asFolder)
        QVERIFY(QDir(dir.path()).mkdir("tumbler.HLP"));
    else if (!bytes.isEmpty())
        QVERIFY(!WriteFile(dir, "tumbler.HLP", bytes).isEmpty());
    CHelpFile file;
    QVERIFY(!file.Load(path));
    // A failed Load must leave the object empty and with a message, just as a failed Parse does.
    QVERIFY(file.IsEmpty());
    QVERIFY(!file.Error().isEmpty());
}

void HelpFileTest::loadTakesCrLfAndByteOrderMark()
{
    QTemporaryDir dir;
    // The three bytes are the UTF-8 byte order mark. It lands in front of the ";" that opens the
    // sample, so it has to be dropped for that line still to count as a comment.
    QByteArray bytes = "\xEF\xBB\xBF" + QByteArray(kSample).replace("\n", "\r\n");
    // Puts a two-byte letter into the body, to show that the text is read as UTF-8 and not byte by
    // byte.
    bytes.replace("Welcome.", "Bienvenue \xC3\xA0 tous.");
    const QString path = WriteFile(dir, "tumbler.HLP", bytes);
    CHelpFile file;
    QVERIFY2(file.Load(path), qPrintable(file.Error()));
    QCOMPARE(file.TopicNamed("intro")->title, QString("Introduction"));
    QVERIFY(file.TopicNamed("intro")->body.startsWith(QString::fromUtf8("Bienvenue \xC3\xA0 tous.")));
    // An exact comparison, which a carriage return left at the end of the line would fail.
    QCOMPARE(*file.PopupText(0x806603E8), QString("Rolls the dice."));
}

// Expected pieces are only parts of the output, so the converter may add line breaks or attributes
// between them. A null "absent" means there is nothing to rule out.
void HelpFileTest::markup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("expected"); // pieces the HTML must hold, in this order
    QTest::addColumn<QString>("absent");       // a piece it must not hold
    QTest::newRow("paragraph lines run together")
        << "one\ntwo\n\nthree" << QStringList{"<p>one two</p>", "<p>three</p>"} << QString();
    QTest::newRow("text is escaped") << "a <b> & \"c\"" << QStringList{"<p>a &lt;b&gt; &amp; &quot;c&quot;</p>"}
                                     << QString();
    QTest::newRow("bold and link") << "**Roll** see [Scoring](scoring)"
                                   << QStringList{"<b>Roll</b>", "<a href=\"scoring\">Scoring</a>"} << QString();
    // The indented "more" joins the first item, while "after", not indented, ends the list without
    // a blank line between them.
    QTest::newRow("bullets with continuation")
        << "- one\n  more\n- two\nafter"
        << QStringList{"<ul>", "<li>one more</li>", "<li>two</li>", "</ul>", "<p>after</p>"} << QString();
    QTest::newRow("numbered") << "1. first\n2. second" << QStringList{"<ol>", "<li>first</li>", "<li>second</li>"}
                              << QString();
    // The heading ends with its line, so the text right below becomes a paragraph of its own.
    QTest::newRow("heading") << "## Rules\ntext" << QStringList{"<h3>Rules</h3>", "<p>text</p>"} << QString();
    // "---" leaves the first column left-aligned and "---:" sets the second to the right, for the
    // header cell and the cells below alike. The row of dashes itself yields no cells.
    QTest::newRow("table with header and alignment")
        << "| Dice | Points |\n|---|---:|\n| 1 | 100 |"
        << QStringList{"<th align=\"left\"",  ">Dice</th>", "<th align=\"right\"", "<td align=\"left\"", ">1</td>",
                       "<td align=\"right\"", ">100</td>"}
        << QString();
    // Without a row of dashes the first row is ordinary data, so no header cell may appear.
    QTest::newRow("table without header")
        << "| a | b |" << QStringList{"<td align=\"left\"", ">a</td>"} << QString("<th");
}

void HelpFileTest::markup()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    const QString html = HelpMarkup::ToHtml(markup);
    qsizetype from = 0;
    for (const QString& piece : expected) {
        const qsizetype at = html.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(QString("'%1' missing after %2 in: %3").arg(piece).arg(from).arg(html)));
        // The next search starts after this piece, which enforces the order. If "<p>one two</p>",
        // 14 characters long, is found at 0, the next piece is looked for from 14 on.
        from = at + piece.size();
    }
    if (!absent.isEmpty())
        QVERIFY2(!html.contains(absent), qPrintable(html));
}

void HelpFileTest::shippedFileCoversEveryContextNumber()
{
    CHelpFile file;
    // The path is a macro that must be defined as a string literal when this test is compiled.
    QVERIFY2(file.Load(QStringLiteral(TUMBLER_HELP_FILE_COPY)), qPrintable(file.Error()));

    // Controls without an id of their own, the OK-command buttons, and anything the tables miss;
    // every dialog's own controls are checked where the dialogs are built.
    QVERIFY(file.PopupText(kStaticControlHelp));
    QVERIFY(file.PopupText(kOkButtonHelp));
    // CHelpViewer::ShowPopup falls back on the text for 0 when a context number has none.
    QVERIFY(file.PopupText(0));

    // 0x20000 + 135 is 0x20087. Checking the title as well as the number catches a number that has
    // moved to another topic.
    const CHelpFile::Topic* selectPlayers = file.TopicForContext(kSelectPlayersTopic);
    QVERIFY(selectPlayers);
    QCOMPARE(selectPlayers->title, QString("Select Players"));
    // House Rules' Help button opens its page, which leads to each book's page, as the scoring page does.
    const CHelpFile::Topic* houseRules = file.TopicForContext(kHouseRulesTopic);
    QVERIFY(houseRules);
    QCOMPARE(houseRules->title, QString("House Rules"));
    // The names are sought in brackets because that is how a link writes its target. Since Parse
    // refuses links to unknown topics, finding the link also shows that the book's page exists.
    for (const CHelpFile::Topic* page : {houseRules, file.TopicNamed("scoring")})
        for (const char* book : {"(rules-tumbler)", "(rules-farkle)"})
            QVERIFY2(page->body.contains(book), book);
    // The link labels' failure message sends the user to this topic.
    QVERIFY(std::any_of(file.Topics().begin(), file.Topics().end(),
                        [](const CHelpFile::Topic& topic) { return topic.title == "Known Issues"; }));
    // Loose lower bounds: they allow ordinary edits of the file but catch a contents or index
    // section that was lost or cut short.
    QVERIFY(file.Contents().size() > 5);
    QVERIFY(file.Index().size() > 20);
}

// Starts the tests without a GUI, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"
