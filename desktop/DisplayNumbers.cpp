/*
 * Writes counts and percentages in a locale that follows the language of the texts. UseLanguage
 * stores the choice in one optional for the whole program, and Locale() reads it at each call, so
 * figures already written keep their old form.
 */
#include "DisplayNumbers.h"

#include <QCoreApplication>

#include <optional>

namespace {

std::optional<QLocale>& Chosen()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

void DisplayNumbers::UseLanguage(const QString& language, const QLocale& system)
{
    if (language.isEmpty()) {
        Chosen().reset();
        return;
    }
    const QLocale usual(language);
    Chosen() = system.language() == usual.language() ? system : usual;
}

QLocale DisplayNumbers::Locale()
{
    // With nothing chosen, QLocale() stands for the application's default locale.
    return Chosen().value_or(QLocale());
}

QString DisplayNumbers::Of(qint64 n)
{
    return Locale().toString(n);
}

QString DisplayNumbers::Percent(double dPercent, int nDecimals)
{
    return QCoreApplication::translate("DisplayNumbers", "%1 %", "a share in percent, as in 12.5 %")
        .arg(Locale().toString(dPercent, 'f', nDecimals));
}
