#pragma once

#include "IniFileFormat.h"

#include <QBuffer>

// The settings file's text as CIniFileFormat reads and writes it, without a file.
inline QSettings::SettingsMap ReadIniText(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    CIniFileFormat::Read(buffer, map);
    return map;
}

inline QByteArray WriteIniText(const QSettings::SettingsMap& map)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CIniFileFormat::Write(buffer, map);
    return buffer.data();
}
