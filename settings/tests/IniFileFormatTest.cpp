// The settings file's text against Qt's own INI format: what one writes the other reads
// alike, the typed notations Qt decodes are kept as they stand, and a value written by
// hand reads as its bytes, semicolons, commas and all.
#include "IniText.h"
#include "SettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Entries = QList<std::pair<QString, QVariant>>;

QString Shown(const std::optional<std::string>& value)
{
    return value ? QString::fromLatin1(QByteArray::fromStdString(*value).toPercentEncoding(" ;,@")) : "<none>";
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class IniFileFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtReads_data();
    void readsAsQtReads();
    void semicolonFirstOnALineMakesAComment_data();
    void semicolonFirstOnALineMakesAComment();
    void valueReadsAsItsBytes_data();
    void valueReadsAsItsBytes();
    void writesAsQtWrites_data();
    void writesAsQtWrites();
    void byteOrderMarkInAValueSurvivesRewrites();
    void typedValuesAreKeptUndecoded();
    void hugeTypedValueReadsAsDefault();

private:
    // Each file at a path of its own: QSettings keeps what it parsed for the whole process.
    QString FreshPath() { return m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_files)); }

    QTemporaryDir m_dir;
    int m_files = 0;
};

void IniFileFormatTest::readsAsQtReads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("as the program writes")
        << QByteArray("[General]\nPlayer1Data=\"Human #1;0;0\"\nShowStartupScreen=0\n");
    QTest::newRow("comments") << QByteArray("; top\n[General]\n;c\n  A = 1 \n#C=3\n  ;indented\nD=4\n");
    QTest::newRow("quotes span lines") << QByteArray("A=\"x\ny\"\nB=2\nC=\"open\n[S]\nk=1\n");
    QTest::newRow("continued lines") << QByteArray("A=one\\\ntwo\nB=3\\\r\n4\nC=5\\\n\rD=6\n");
    QTest::newRow("CR LF and CR") << QByteArray("[General]\r\nA=1\r\nB=\"x\"\r\rC=3\r");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "A=1\n");
    QTest::newRow("escapes") << QByteArray("A=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\\x41\\x\\101\\0x\n"
                                           "B=\\q\\x4142z\\1234567\nC=\\x1\\x31\\u00e9\n");
    QTest::newRow("quotes and blanks") << QByteArray("B=\"a, b\"\nD=\"\"\nE= x \nF=\" x \"\nG=\"q\" tail \n"
                                                     "H=a\\ \nI=b\\\t\n");
    QTest::newRow("sections") << QByteArray("[Grp]\nk=1\n[general]\nr=2\n[%General]\ng=3\n[%25weird]\nw=4\n"
                                            "[ Sp ]\ns=5\n[Sub\\Deeper]\nd=6\n[Unclosed\nu=7\n[x]y]\nz=8\n");
    QTest::newRow("repeated") << QByteArray("[A]\nk=1\n[B]\nk=2\n[A]\nk=3\nj=4\nk=5\n");
    QTest::newRow("keys") << QByteArray("K%20Space=1\nK\\Sub=2\n%U0100=3\nK%=4\n%zz=5\nK\xC3\xA9=6\n"
                                        "%C3%A9=7\nK%4=8\ntab\t=9\n\"q\"=10\n");
    QTest::newRow("UTF-8") << QByteArray("A=caf\xC3\xA9\nC=a\xF0\x9F\x98\x80"
                                         "b\n");
    QTest::newRow("strings with @") << QByteArray("A=@@bob\nB=@String(x\\0y)\nC=@bob\nD=@Invalid()\n"
                                                  "E=@String(\n");
    QTest::newRow("not entries") << QByteArray("garbage line\n=v\nA==b\n[\nB\n[S]\n=v\na\\\\b=1\nc\\=2\n");
    QTest::newRow("escape at the end") << QByteArray("A=abc  \\");
    QTest::newRow("escaped line break at the end") << QByteArray("A=x\\\rB=1\nC=y\\\r");
    QTest::newRow("hex at the end") << QByteArray("A=y \\x41");
    QTest::newRow("x at the end") << QByteArray("A=y \\x");
}

void IniFileFormatTest::readsAsQtReads()
{
    QFETCH(QByteArray, file);
    const QString path = FreshPath();
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QSettings qt(path, QSettings::IniFormat);
    const CIniFileFormat::Entries ours = CIniFileFormat::Read(file);
    // Keys QSettings cannot look up ("a/", "a//b"; "" it finds but will not read) are
    // left out of ours.
    for (const QString& key : qt.allKeys())
        QVERIFY2(ours.contains(key) == (qt.contains(key) && !key.isEmpty()), qPrintable(key));
    for (auto entry = ours.cbegin(); entry != ours.cend(); ++entry) {
        const QVariant theirs = qt.value(entry.key());
        const std::optional<std::string> string = CIniFileFormat::StringOf(entry.value());
        QVERIFY2(string.has_value() == (theirs.metaType().id() == QMetaType::QString), qPrintable(entry.key()));
        if (string)
            QCOMPARE(QString::fromStdString(*string), theirs.toString());
    }
    // What is kept reads the same when written again.
    QCOMPARE(CIniFileFormat::Read(CIniFileFormat::Write(ours)), ours);
}

// A comment line that looks like an entry holds none, whether blanks come before its ';' or not.
void IniFileFormatTest::semicolonFirstOnALineMakesAComment_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("at the start") << QByteArray(";E=5\nF=6\n");
    QTest::newRow("after blanks") << QByteArray("  ;E=5\nF=6\n");
    QTest::newRow("after a tab, CR line ends") << QByteArray("F=6\r\t;E=5\r");
    QTest::newRow("in a section") << QByteArray("[General]\n  ;E=5\n;E=7\nF=6\n");
}

void IniFileFormatTest::semicolonFirstOnALineMakesAComment()
{
    QFETCH(QByteArray, file);
    const CIniFileFormat::Entries ours = CIniFileFormat::Read(file);
    QCOMPARE(ours.keys(), QStringList{QStringLiteral("F")});
    QCOMPARE(Shown(IniString(file, "F")), Shown(std::string("6")));
    const QString path = FreshPath();
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{QStringLiteral("F")});
}

// By hand a seat is written without quotes; and names are often in a Western
// single-byte encoding rather than UTF-8. Each value is read as its bytes and written
// back byte for byte.
void IniFileFormatTest::valueReadsAsItsBytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("seat without quotes") << QByteArray("A=ICBM Computer;COMPUTER;CAUTIOUS")
                                         << QByteArray("ICBM Computer;COMPUTER;CAUTIOUS");
    QTest::newRow("comma without quotes")
        << QByteArray("A=Smith, John;HUMAN;NORMAL") << QByteArray("Smith, John;HUMAN;NORMAL");
    QTest::newRow("blanks inside kept") << QByteArray("A = x ; y ,z  ") << QByteArray("x ; y ,z");
    QTest::newRow("quoted parts") << QByteArray("A=\"a, b\", c;\"d\"") << QByteArray("a, b, c;d");
    QTest::newRow("as the program writes")
        << QByteArray("A=\"Human #1;HUMAN;NORMAL\"") << QByteArray("Human #1;HUMAN;NORMAL");
    QTest::newRow("Western letter") << QByteArray("A=Ren\xE9;HUMAN;NORMAL") << QByteArray("Ren\xE9;HUMAN;NORMAL");
    QTest::newRow("Western letter quoted")
        << QByteArray("A=\"B\xF6rje;HUMAN;NORMAL\"") << QByteArray("B\xF6rje;HUMAN;NORMAL");
    QTest::newRow("UTF-8 cut short") << QByteArray("A=Zo\xC3") << QByteArray("Zo\xC3");
    QTest::newRow("bytes that are never UTF-8") << QByteArray("A=\xFF\xFE x") << QByteArray("\xFF\xFE x");
    QTest::newRow("escape beside a byte") << QByteArray("A=\\xe9\xE9\\t") << QByteArray("\xC3\xA9\xE9\t");
    QTest::newRow("escaped pair of UTF-16 units") << QByteArray("A=\\xd83d\\xde00") << QByteArray("\xF0\x9F\x98\x80");
}

void IniFileFormatTest::valueReadsAsItsBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, value);
    const QByteArray file = "[General]\n; kept by hand\n" + line + "\nZ=1\n";
    const std::optional<std::string> read = IniString(file, "A");
    QCOMPARE(Shown(read), Shown(value.toStdString()));
    // Written again, the line keeps its text; and the value as the program writes it
    // reads back the same.
    const QByteArray text = line.sliced(line.indexOf('=') + 1).trimmed();
    QVERIFY2(RewriteIniText(file).contains("\nA=" + text + '\n'), RewriteIniText(file).constData());
    const QByteArray written = "A=" + CIniFileFormat::TextOf(value.toStdString()) + '\n';
    QCOMPARE(Shown(IniString(written, "A")), Shown(value.toStdString()));
}

void IniFileFormatTest::writesAsQtWrites_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::newRow("the program's settings") << Entries{{"ShowStartupScreen", 0},
                                                       {"Player1Data", QString("Human #1;0;0")},
                                                       {"Player2Data", QString("Computer #1;1;2")}};
    QTest::newRow("numbers") << Entries{{"Neg", -5}, {"Big", 4294967295u}, {"Min", INT32_MIN}};
    QTest::newRow("texts") << Entries{{"Plain", QString("abc")},
                                      {"Blanks", QString(" x ")},
                                      {"Marks", QString("a=b;c,d")},
                                      {"Empty", QString()},
                                      {"Quote", QString("say \"hi\" \\ there")},
                                      {"Control", QString("a\tb\nc\r\a\b\f\v\x01"
                                                          "1e")},
                                      {"Nul", QString(QChar(0)) + QStringLiteral("7fz")},
                                      {"At", QString("@bob")},
                                      {"AtTyped", QString("@Variant(x)")},
                                      {"Comment", QString("#x")},
                                      {"Brackets", QString("[x]")},
                                      {"Unicode", QString::fromUtf8("Zo\xC3\xAB \xE6\x97\xA5 \x7F a\xF0\x9F\x98\x80"
                                                                    "b")}};
    QTest::newRow("sections") << Entries{{"Grp/Key With Space", QString("v")},
                                         {"%weird/k", QString("v")},
                                         {"General/x", QString("g")},
                                         {"Grp/a/b", 1},
                                         {"Top", QString("t")},
                                         {QString::fromUtf8("K\xC3\xAB/\xC4\x80"), QString("u")}};
}

void IniFileFormatTest::writesAsQtWrites()
{
    QFETCH(Entries, entries);
    const QString path = FreshPath();
    CIniFileFormat::Entries ours;
    {
        QSettings qt(path, QSettings::IniFormat);
        for (const auto& [key, value] : entries) {
            qt.setValue(key, value);
            ours.insert(key, CIniFileFormat::TextOf(value.toString().toStdString()));
        }
    }
    const QByteArray written = CIniFileFormat::Write(ours);
    QCOMPARE(written, FileBytes(path));
    // And it reads back as it was written.
    for (const auto& [key, value] : entries)
        QCOMPARE(Shown(IniString(written, key)), Shown(value.toString().toStdString()));
}

// Qt writes U+FEFF as it stands, and after an escape its reader takes it for a byte
// order mark and drops it: the value would change at every write.
void IniFileFormatTest::byteOrderMarkInAValueSurvivesRewrites()
{
    const QString value = QStringLiteral("\a\uFEFFx, \uFEFF");
    const QByteArray written = "A=" + CIniFileFormat::TextOf(value.toStdString()) + '\n';
    QCOMPARE(Shown(IniString(written, "A")), Shown(value.toStdString()));
    QCOMPARE(RewriteIniText(RewriteIniText(written)), RewriteIniText(written));

    const QString path = FreshPath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written) == written.size());
    file.close();
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("A").toString(), value);
}

// Qt writes any other type in its typed notations; such a value stays in the file as
// Qt wrote it, through a write of something else, and no object is made of it.
void IniFileFormatTest::typedValuesAreKeptUndecoded()
{
    const QString qtPath = FreshPath();
    {
        QSettings qt(qtPath, QSettings::IniFormat);
        qt.setValue("Size", QSizeF(1.5, 2));
        qt.setValue("Bytes", QByteArray("\x01\xFFz", 3));
        qt.setValue("Rect", QRect(1, 2, 3, 4));
        qt.setValue("Mixed", QVariantList{QString("a"), QSize(1, 2)});
        qt.setValue("Text", QString("t"));
    }
    const QByteArray qtBytes = FileBytes(qtPath);
    CIniFileFormat::Entries entries = CIniFileFormat::Read(qtBytes);
    // A list of them ("Mixed") reads as one string, since a ',' is text.
    for (const char* key : {"Size", "Bytes", "Rect"})
        QVERIFY2(entries.contains(key) && !CIniFileFormat::StringOf(entries.value(key)), key);
    QCOMPARE(CIniFileFormat::Write(entries), qtBytes);

    entries.insert("Text", CIniFileFormat::TextOf("changed"));
    QByteArray expected = qtBytes;
    expected.replace("Text=t\n", "Text=changed\n");
    QCOMPARE(CIniFileFormat::Write(entries), expected);
}

// A list whose stored length asks for 63 GB: read through QDataStream it would be
// allocated before a single item is read.
void IniFileFormatTest::hugeTypedValueReadsAsDefault()
{
    QTemporaryDir user;
    QVERIFY(user.isValid() && QDir().mkpath(user.filePath("Corvane")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user.path());
    QFile file(user.filePath("Corvane/Tumbler.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nShowStartupScreen=@Variant(\\0\\0\\0\\tupS~)\nPlayer1Data=@Variant(\\0\\0\\0\\tupS~)\n");
    file.close();

    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), 1u);
    QCOMPARE(storage.GetProfileString("", "Player1Data", "Human #1;0;0"), std::string("Human #1;0;0"));
    QVERIFY(storage.WriteProfileInt("", "ShowStartupScreen", 0));
    QVERIFY(FileBytes(file.fileName()).contains("Player1Data=@Variant(\\0\\0\\0\\tupS~)\n"));
}

QTEST_GUILESS_MAIN(IniFileFormatTest)
#include "IniFileFormatTest.moc"
