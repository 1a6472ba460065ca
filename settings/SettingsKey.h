#pragma once

#include "IniFileFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// The program's settings as read at one moment: the user's file over the machine-wide
// ones, seen from one section ("" the application key itself). It is a copy; nothing
// written later shows in it.
class CSettingsKey
{
public:
    CSettingsKey(QList<CIniFileFormat::Entries> layers, QString group);

    const QString& Group() const { return m_group; }
    // The text of the entry in the first file that holds it, or nothing.
    std::optional<QByteArray> Text(const std::string& entry) const;
    // The string it stands for; nothing as well for a value that is not a string.
    std::optional<std::string> Value(const std::string& entry) const;
    // The sections directly under this one, sorted, each once.
    QStringList ChildGroups() const;

private:
    QList<CIniFileFormat::Entries> m_layers; // the user's file first
    QString m_group;
};
