// Tumbler keeps its settings in Corvane/Tumbler.ini in the user's configuration folder
// (~/.config on Linux). A value the user's file lacks is taken from the machine-wide file
// of the same name (/etc/xdg on Linux), so an administrator can set ShowStartupScreen=0
// for everyone; the program itself writes only to the user's file. Both are INI text as
// CIniFileFormat reads and writes it. When editing either file by hand, put values that
// hold ';' or ',' in double quotes, as the program does.
#pragma once

#include "Profile.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <string>

// The program's persistent settings. Nothing is held in memory: every operation
// opens the store afresh and closes it before returning, so constructing the object
// touches no file. Strings cross the interface as UTF-8.
class CSettingsStorage : public IProfile
{
public:
    CSettingsStorage();   // registry key "Corvane", profile name "Tumbler"

    // The program's settings as one view, the user's values over the machine-wide ones;
    // null when the user's file exists but cannot be read.
    std::unique_ptr<QSettings> GetAppRegistryKey() const;
    // "" is the application key itself; any other name is a group of it.
    std::unique_ptr<QSettings> GetSectionKey(const QString& section) const;

    // The default also stands in for a stored value that is not a 32-bit number,
    // signed or unsigned.
    unsigned int GetProfileInt(const std::string& section, const std::string& entry, int nDefault) override;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& strDefault) override;
    // FALSE when the user's file could not be written. A value the user's file already
    // holds is not written again.
    bool WriteProfileInt(const std::string& section, const std::string& entry, int nValue) override;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& strValue) override;

    // Null entry: delete the section (not "", the application key itself).
    // Null value: delete the entry. FALSE also when there was nothing to delete;
    // a machine-wide value of the same name then shows through again.
    bool WriteProfileString(const std::string& section, const char* entry, const char* value);
    // Lets a std::string entry be passed with a null value to delete it.
    bool WriteProfileString(const std::string& section, const std::string& entry, const char* value);

private:
    std::unique_ptr<QSettings> OpenUserFileForWriting(const QString& section) const;
    // Null also for an empty entry name, which no file can hold.
    std::unique_ptr<QSettings> OpenUserFileForEntry(const std::string& section, const std::string& entry) const;
    bool StoreValue(const std::string& section, const std::string& entry, const QVariant& value);
    bool DeleteSection(const std::string& section);
    bool DeleteEntry(const std::string& section, const std::string& entry);

    QString m_strRegistryKey;
    QString m_strProfileName;
};
