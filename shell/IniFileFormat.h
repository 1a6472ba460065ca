// The text of the settings file, read and written by the program itself so that a
// value in the file is only ever text. Qt's own INI reader turns "@Variant(...)" values
// into objects through QDataStream, where a damaged file can ask for gigabytes of memory
// or build an object of any registered type. The text is the one Qt's INI format
// writes, so a file moves freely between the two.
#pragma once

#include <QSettings>

class CIniFileFormat
{
public:
    // The format to give QSettings; it keeps the INI format's folders and extension.
    static QSettings::Format Id();

    // Values come back as QString, QStringList (an unquoted list separated by commas) or
    // no value ("@Invalid()"). A value in one of Qt's typed notations ("@Variant(...)",
    // "@Rect(...)"...) is not decoded: it reads as a value of no readable type and is
    // written back as it stood. Lines that are not entries are skipped, as are keys that
    // QSettings could not look up (empty, or with a slash at either end or two together).
    // Reading never fails: QSettings would drop the whole file's contents, and its next
    // write lose them.
    static bool Read(QIODevice& device, QSettings::SettingsMap& map);
    // Sections and keys sorted by name; ints and the other numbers as plain numbers.
    static bool Write(QIODevice& device, const QSettings::SettingsMap& map);
};
