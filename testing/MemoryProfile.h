/*
 * Keeps every setting as text in one map, numbers included, so a value written as an int can be
 * read as a string and a numeric string as an int. Getters and setters share Key() to find an
 * entry, and nothing outlives the object.
 */
#pragma once

#include "PlayerSeats.h"
#include "Profile.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

// Settings held in memory only: for tools that must leave the user's stored
// settings alone, such as the simulator.
class MemoryProfile : public IProfile
{
public:
    unsigned int GetProfileInt(const std::string& section, const std::string& entry, int nDefault) override
    {
        const auto it = m_values.find(Key(section, entry));
        int value = 0;
        if (it == m_values.end())
            return static_cast<unsigned int>(nDefault);
        const std::string& s = it->second;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole text must be a number within int's range: "12" gives 12, while "12px", " 12",
        // an empty text and "3000000000" give the default.
        if (ec != std::errc() || end != s.data() + s.size())
            return static_cast<unsigned int>(nDefault);
        // A stored -1 leaves here as 4294967295 where int has 32 bits; the caller gets -1 back by
        // converting to int.
        return static_cast<unsigned int>(value);
    }
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& strDefault) override
    {
        const auto it = m_values.find(Key(section, entry));
        return it == m_values.end() ? strDefault : it->second;
    }
    bool WriteProfileInt(const std::string& section, const std::string& entry, int nValue) override
    {
        m_values[Key(section, entry)] = std::to_string(nValue);
        return true;
    }
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& strValue) override
    {
        m_values[Key(section, entry)] = strValue;
        return true;
    }
    // These seat strings for the first seats, the rest inactive.
    void WriteSeats(const std::vector<const char*>& seats)
    {
        // Every seat is written, so none keeps a string from an earlier call; strings beyond
        // kSeatCount are ignored.
        for (std::size_t i = 0; i < PlayerSeats::kSeatCount; ++i)
            WriteProfileString("", PlayerSeats::kValueNames[i], i < seats.size() ? seats[i] : "-;INACTIVE;NORMAL");
    }

    const std::map<std::string, std::string>& Values() const { return m_values; }

private:
    static std::string Key(const std::string& section, const std::string& entry)
    {
        return section.empty() ? entry : section + "/" + entry;
    }
    std::map<std::string, std::string> m_values;
};
