/*
 * Checks that numbers and percentages follow the language of the texts, and follow the system's
 * regional habits only where the two agree. Each row names a language and a system locale along
 * with three expected figures; the test loads the translation, hands both to DisplayNumbers and
 * compares what comes back. The chosen language outlasts the call, so the test puts it back after
 * every row.
 */
#include "DisplayNumbers.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class DisplayNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuresFollowTheTextsLanguage_data();
    void figuresFollowTheTextsLanguage();
};

void DisplayNumbersTest::initTestCase()
{
    // Pins the default locale, so that code falling back on it gives the same result on every
    // machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void DisplayNumbersTest::figuresFollowTheTextsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("tenThousand");
    QTest::addColumn<QString>("noShare");
    QTest::addColumn<QString>("share");
    // With the texts in English, the system's formats as before.
    QTest::newRow("English") << ""
                             << "en_US"
                             << "10,000"
                             << "0.0 %"
                             << "54.5 %";
    // An empty language means the built-in English texts: no translator is loaded, and the German
    // system must not turn 10,000 into 10.000.
    QTest::newRow("English on a German system") << ""
                                                << "de_DE"
                                                << "10,000"
                                                << "0.0 %"
                                                << "54.5 %";
    QTest::newRow("German on an English system")
        << "de"
        << "en_US"
        << "10.000" << QString::fromUtf8("0,0\u00a0%") << QString::fromUtf8("54,5\u00a0%");
    // Language and system agree here, so the Swiss habits are expected: 10’000 and 0.0, where the
    // German row above has 10.000 and 0,0.
    QTest::newRow("Swiss German") << "de"
                                  << "de_CH" << QString::fromUtf8("10\u2019000") << QString::fromUtf8("0.0\u00a0%")
                                  << QString::fromUtf8("54.5\u00a0%");
    QTest::newRow("French on an English system") << "fr"
                                                 << "en_GB" << QString::fromUtf8("10\u202f000")
                                                 << QString::fromUtf8("0,0\u00a0%") << QString::fromUtf8("54,5\u00a0%");
    QTest::newRow("French on a German system") << "fr"
                                               << "de_DE" << QString::fromUtf8("10\u202f000")
                                               << QString::fromUtf8("0,0\u00a0%") << QString::fromUtf8("54,5\u00a0%");
}

void DisplayNumbersTest::figuresFollowTheTextsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, tenThousand);
    QFETCH(QString, noShare);
    QFETCH(QString, share);
    QTranslator translator;
    if (!language.isEmpty()) {
        // A failure leaves the function here, before anything has been installed or switched that
        // would need undoing.
        QVERIFY(translator.load(QStringLiteral(":/i18n/tumbler_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    DisplayNumbers::UseLanguage(language, QLocale(system));
    // The figures are gathered first and compared last. A failing QCOMPARE returns at once, which
    // would skip the two resets below and carry this row's language into the next one.
    const QStringList shown{DisplayNumbers::Of(10000), DisplayNumbers::Percent(0.0, 1),
                            DisplayNumbers::Percent(54.506, 1)};
    QCoreApplication::removeTranslator(&translator);
    DisplayNumbers::UseLanguage({});
    QCOMPARE(shown, (QStringList{tenThousand, noShare, share}));
}

QTEST_MAIN(DisplayNumbersTest)
#include "DisplayNumbersTest.moc"
