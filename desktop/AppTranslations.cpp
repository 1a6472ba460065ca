/*
 * Picks the first of the player's languages that has a translation among the program's resources,
 * then installs our translator and Qt's on the application.
 */
#include "AppTranslations.h"

#include "DisplayNumbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString AppTranslations::ResourceFor(const QString& language)
{
    return QStringLiteral(":/i18n/tumbler_%1.qm").arg(language);
}

QString AppTranslations::Choose(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // A player who puts English before a language we have keeps English.
        if (locale.language() == QLocale::English)
            return {};
        // QLocale also yields C for a name it cannot parse; the next preference is tried.
        if (locale.language() == QLocale::C)
            continue;
        // The region is dropped: "de-AT" gives "de" and looks for :/i18n/tumbler_de.qm.
        const QString language = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
        if (QFileInfo::exists(ResourceFor(language)))
            return language;
    }
    return {};
}

QString AppTranslations::Install(QCoreApplication& app)
{
    const QString language = Choose(QLocale::system().uiLanguages());
    // Comes before the return below, so that English sets its formats too.
    DisplayNumbers::UseLanguage(language);
    if (language.isEmpty())
        return {};
    // installTranslator takes no ownership; the application as parent keeps the translator alive.
    auto* ours = new QTranslator(&app);
    if (ours->load(ResourceFor(language)))
        QCoreApplication::installTranslator(ours);
    auto* qts = new QTranslator(&app);
    if (qts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
    return language;
}
