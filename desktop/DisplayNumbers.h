#pragma once

#include <QLocale>
#include <QString>

// Figures in the views this program adds (the chart, the statistics, the
// hint), written as the player's language writes them: with the texts in
// German, "10.000" and "0,0 %" even where the system's formats are English.
// With the texts in English the system's own formats stay. The stored files
// and the game window's own fields keep plain numbers.
class DisplayNumbers
{
public:
    // The language the texts are shown in; empty for English. The system's
    // formats stay where they are the language's own (Swiss German, Canadian
    // French); otherwise the language's usual ones are taken.
    static void UseLanguage(const QString& language, const QLocale& system = QLocale::system());

    static QLocale Locale();
    static QString Of(qint64 n);
    // nDecimals places and the language's percent sign: "12.5 %", "12,5 %".
    static QString Percent(double dPercent, int nDecimals);
};
