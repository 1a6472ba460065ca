// The escapes of INI text as Qt's INI format writes it, both ways.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace IniEscapes {

// Keys: '\' stands for '/', "%XX" and "%UXXXX" for the character of that number; letters,
// digits, '_', '-' and '.' stand for themselves.
void AppendUnescapedKey(QByteArrayView raw, QString& key);
void AppendEscapedKey(QStringView key, QByteArray& out);

struct Value
{
    bool isList = false;
    QString text;   // the value, or the list's last item
    QStringList list;
};

// Values: quotes group, backslashes escape as in C, and an unquoted comma separates list
// items. Blanks around an unquoted item are dropped.
Value Unescape(QByteArrayView raw);
// Quoted when it holds ';', ',' or '=' or has a blank at either end. A character that is
// escaped by number is followed by hex digits escaped too, or they would read as part of
// its number. Control characters and U+FEFF are escaped; other text is UTF-8.
void AppendEscapedText(const QString& text, QByteArray& out);

} // namespace IniEscapes
