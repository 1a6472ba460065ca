#pragma once

#include "IniFileFormat.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// The settings file's text as CIniFileFormat reads and writes it, without a file.
inline QByteArray RewriteIniText(const QByteArray& text)
{
    return CIniFileFormat::Write(CIniFileFormat::Read(text));
}

// The string an entry of the text stands for; nothing when it has none.
inline std::optional<std::string> IniString(const QByteArray& text, const QString& key)
{
    const CIniFileFormat::Entries entries = CIniFileFormat::Read(text);
    const auto found = entries.constFind(key);
    return found == entries.constEnd() ? std::nullopt : CIniFileFormat::StringOf(*found);
}
