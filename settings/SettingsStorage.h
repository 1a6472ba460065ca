// Tumbler keeps its settings in Corvane/Tumbler.ini in the user's configuration folder
// (~/.config on Linux). A value the user's file lacks is taken from the machine-wide file
// of the same name (/etc/xdg on Linux, or the folders of XDG_CONFIG_DIRS), so an
// administrator can set ShowStartupScreen=0 for everyone; no other file is read, and the
// program writes only to the user's file. Both are INI text as CIniFileFormat reads and
// writes it. Where the files are is QSettings' choice for the INI format
// (QSettings::setPath), though QSettings itself never opens them.
#pragma once

#include "Profile.h"
#include "SettingsKey.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The program's persistent settings. Nothing is held in memory: every operation
// reads the files afresh, so constructing the object touches no file. Values cross the
// interface as the file's bytes, UTF-8 or not.
class CSettingsStorage : public IProfile
{
public:
    // Far above what the program's few values need; a larger file is not read at all.
    static constexpr qint64 kLargestFile = 1024 * 1024;

    CSettingsStorage(); // organisation "Corvane", program "Tumbler"

    // The program's settings as one view, the user's values over the machine-wide ones;
    // nothing when the user's file exists but cannot be read (it is not a regular file,
    // or is larger than kLargestFile).
    std::optional<CSettingsKey> GetAppSettingsKey() const;
    // "" is the application key itself; any other name is a group of it.
    std::optional<CSettingsKey> GetSectionKey(const std::string& section) const;

    // The default also stands in for a stored value that is not a 32-bit number,
    // signed or unsigned.
    unsigned int GetProfileInt(const std::string& section, const std::string& entry, int nDefault) override;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& strDefault) override;
    // False when the user's file could not be written, also when another writer holds
    // it for longer than a second. A value the user's file already holds is not
    // written again.
    bool WriteProfileInt(const std::string& section, const std::string& entry, int nValue) override;
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& strValue) override;
    // All the values in one replacement of the file, or none of them.
    bool WriteProfileStrings(const std::string& section,
                             const std::vector<std::pair<std::string, std::string>>& values) override;

    // Null entry: delete the section (not "", the application key itself).
    // Null value: delete the entry. False also when there was nothing to delete;
    // a machine-wide value of the same name then shows through again.
    bool WriteProfileString(const std::string& section, const char* entry, const char* value);
    // Lets a std::string entry be passed with a null value to delete it.
    bool WriteProfileString(const std::string& section, const std::string& entry, const char* value);

    // A value of the machine-wide files alone, never of the user's: for what only an
    // administrator may set.
    std::optional<std::string> GetMachineWideString(const std::string& section, const std::string& entry) const;

    QString UserFilePath() const;
    // The first of them that holds a value gives it.
    QStringList MachineWideFilePaths() const;

private:
    enum class Edit {
        Changed,       // the file is to be replaced
        AlreadyStored, // nothing to write, and that is a success
        Refused        // nothing to write, and that is a failure
    };
    // Reads the user's file under its lock, lets edit change its entries and replaces
    // the file once if it did.
    bool ChangeUserFile(const std::function<Edit(CIniFileFormat::Entries&)>& edit);
    bool DeleteSection(const std::string& section);
    bool DeleteEntry(const std::string& section, const std::string& entry);

    QString m_strOrganisation;
    QString m_strProfileName;
};
