/*
 * Checks which translation is chosen for a user's ordered list of interface languages. Each row
 * pairs such a list with the language code that AppTranslations::Choose() must return.
 */
#include "AppTranslations.h"

#include <QTest>

class AppTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstTranslatedLanguageWins_data();
    void firstTranslatedLanguageWins();
};

void AppTranslationsTest::firstTranslatedLanguageWins_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Swiss German") << QStringList{"de-CH", "de"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
    // A language without a translation is passed over, and the next one is tried.
    QTest::newRow("untranslated first") << QStringList{"es-ES", "fr-FR"} << "fr";
    // English ends the search with an empty answer, so the German behind it is not used.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("no translation") << QStringList{"pt-BR", "ja"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void AppTranslationsTest::firstTranslatedLanguageWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(AppTranslations::Choose(uiLanguages), chosen);
}

QTEST_MAIN(AppTranslationsTest)
#include "AppTranslationsTest.moc"
