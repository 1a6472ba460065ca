#pragma once

#include <string>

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
};
