/*
 * Checks how bytes from a file become text for display. ToDisplay() must read them as UTF-8 if
 * they are valid as a whole, and otherwise read all of them as Windows-1252. ToIsolatedDisplay()
 * must give the same text, put between directional isolates when its characters could upset the
 * direction of the text around it.
 */
#include "StoredText.h"

#include <QTest>

#include <string>

class StoredTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shownAsTheFileMeantIt_data();
    void shownAsTheFileMeantIt();
    void directionIsKeptToItself_data();
    void directionIsKeptToItself();
};

void StoredTextTest::shownAsTheFileMeantIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << QByteArray("Human #1") << QStringLiteral("Human #1");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("UTF-8") << QByteArray("Ren\xc3\xa9") << QStringLiteral(u"Ren\u00e9");
    QTest::newRow("UTF-8 outside the BMP") << QByteArray("\xf0\x9f\x8e\xb2") << QStringLiteral(u"\U0001F3B2");
    QTest::newRow("Latin letter") << QByteArray("Ren\xe9") << QStringLiteral(u"Ren\u00e9");
    QTest::newRow("euro and quotes") << QByteArray("\x80 \x93x\x94") << QStringLiteral(u"\u20ac \u201cx\u201d");
    // Windows-1252 assigns no character to 0x81; it comes through as the control character of the
    // same number and is not dropped.
    QTest::newRow("unassigned byte") << QByteArray("a\x81z") << QStringLiteral(u"a\u0081z");
    QTest::newRow("last byte") << QByteArray("\xff") << QStringLiteral(u"\u00ff");
    QTest::newRow("UTF-8 cut short") << QByteArray("Ren\xc3") << QStringLiteral(u"Ren\u00c3");
    // UTF-8 forbids this two-byte form of NUL, so the bytes are read one by one, 0x80 being the
    // euro sign.
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << QStringLiteral(u"\u00c0\u20ac");
    QTest::newRow("mixed: read whole as Windows-1252")
        << QByteArray("\xc3\xa9\xe9") << QStringLiteral(u"\u00c3\u00a9\u00e9");
}

void StoredTextTest::shownAsTheFileMeantIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(StoredText::ToDisplay(std::string_view(bytes.constData(), std::size_t(bytes.size()))), shown);
}

void StoredTextTest::directionIsKeptToItself_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isolated");

    QTest::newRow("Latin") << QByteArray("Ren\xc3\xa9 #1") << false;
    // Digits and punctuation set no direction of their own that needs isolating.
    QTest::newRow("digits and marks") << QByteArray("1,000!") << false;
    QTest::newRow("right-to-left override") << QByteArray("Bob\xe2\x80\xae") << true;
    QTest::newRow("pop directional isolate") << QByteArray("x\xe2\x81\xa9") << true;
    QTest::newRow("Hebrew") << QByteArray("\xd7\xa9\xd7\xa8\xd7\x94") << true;
    QTest::newRow("Arabic") << QByteArray("\xd8\xb9\xd9\x84\xd9\x8a") << true;
}

void StoredTextTest::directionIsKeptToItself()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isolated);
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    const QString plain = StoredText::ToDisplay(view);
    const QString shown = StoredText::ToIsolatedDisplay(view);
    // U+2068 opens an isolate whose direction follows its first strong letter, and U+2069 closes
    // it.
    QCOMPARE(shown, isolated ? QChar(0x2068) + plain + QChar(0x2069) : plain);
}

// Plain text conversion needs no application object, so none is created.
QTEST_APPLESS_MAIN(StoredTextTest)
#include "StoredTextTest.moc"
