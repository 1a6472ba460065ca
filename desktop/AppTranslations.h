#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The player's language for every text the program shows: ours from the
// translations built into the program, Qt's own (standard buttons, edit
// menus) from Qt's installed translations. English is the texts' own
// language and needs no translation.
class AppTranslations
{
public:
    // The first of the languages, in the order of preference, that the
    // program is translated into; empty for English, or when none is.
    static QString Choose(const QStringList& uiLanguages);
    // Installs the translators for the system's languages, and the figures'
    // formats with them (DisplayNumbers); returns the language chosen, as
    // Choose does.
    static QString Install(QCoreApplication& app);

private:
    static QString ResourceFor(const QString& language);
};
