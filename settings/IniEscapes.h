// The escapes of INI text as Qt's INI format writes it, both ways.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace IniEscapes {

// Keys: '\' stands for '/', "%XX" and "%UXXXX" for the character of that number; letters,
// digits, '_', '-' and '.' stand for themselves.
void AppendUnescapedKey(QByteArrayView raw, QString& key);
void AppendEscapedKey(QStringView key, QByteArray& out);

// Values, as bytes: quotes group, backslashes escape as in C, an escaped number stands
// for that character in UTF-8, and every other byte stands for itself, UTF-8 or not.
// Blanks at either end of an unquoted value are dropped. A ',' is text like any other:
// Qt's own reader would make a list of a value with one outside quotes.
std::string Unescape(QByteArrayView raw);
// Quoted when it holds ';', ',' or '=' or has a blank at either end. A character that is
// escaped by number is followed by hex digits escaped too, or they would read as part of
// its number. Control characters and U+FEFF are escaped; other bytes are written as
// they are.
void AppendEscapedText(std::string_view text, QByteArray& out);

} // namespace IniEscapes
