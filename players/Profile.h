#pragma once

#include <string>
#include <utility>
#include <vector>

// The program's persistent settings as the game sees them: named values in
// sections, with the caller's default whenever a value cannot be had.
// The empty section "" is the program's own settings key.
class IProfile
{
public:
    virtual ~IProfile() = default;

    virtual unsigned int GetProfileInt(const std::string& section, const std::string& entry, int nDefault) = 0;
    virtual std::string GetProfileString(const std::string& section, const std::string& entry,
                                         const std::string& strDefault) = 0;
    virtual bool WriteProfileInt(const std::string& section, const std::string& entry, int nValue) = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& entry,
                                    const std::string& strValue) = 0;
    // Several values of one section. A store that can writes them in one step, so that
    // they are all stored or none; this one writes them one by one.
    virtual bool WriteProfileStrings(const std::string& section,
                                     const std::vector<std::pair<std::string, std::string>>& values)
    {
        bool bAll = true;
        for (const auto& [entry, value] : values)
            bAll = WriteProfileString(section, entry, value) && bAll;
        return bAll;
    }
};
