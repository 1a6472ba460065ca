// The text of the settings file, read and written by the program itself so that a
// value in the file is only ever text, kept as the file's bytes. The text is the one
// Qt's INI format writes, so a file the program wrote reads alike in Qt. By hand a
// value may be written without quotes: a ';' starts a comment only at the start of a
// line and a ',' is plain text, where Qt's reader would cut the value at the one and
// make a list at the other.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

class CIniFileFormat
{
public:
    // Full key ("Section/key"; a key of [General] stands alone) to the value's text as
    // the file holds it, so that a value nobody changes is written back as it stood,
    // byte for byte, a value in one of Qt's typed notations included.
    using Entries = QMap<QString, QByteArray>;

    // Lines that are not entries are skipped, as are keys no lookup could reach (empty,
    // or with a slash at either end or two together). Reading never fails.
    static Entries Read(QByteArrayView data);
    // Sections and keys sorted by name, as Qt writes them.
    static QByteArray Write(const Entries& entries);

    // The string a value's text stands for, as bytes (UTF-8 where the file is); nothing
    // for "@Invalid()" and for Qt's typed notations ("@Variant(...)", "@Rect(...)"...),
    // which are not decoded.
    static std::optional<std::string> StringOf(QByteArrayView text);
    // The text that stands for the string, as Qt would write it.
    static QByteArray TextOf(std::string_view value);
};
