/*
 * Holds one seat's name, type and skill as free text beside its score. The setters accept any
 * words, so a type of "human" is stored as it stands and merely fails to match "HUMAN" in IsType.
 */
#pragma once

#include <string>

// One seat of the game: who plays it and how.
class Player
{
public:
    Player(std::string strName, std::string strType, std::string strSkill);
    virtual ~Player() = default;

    std::string GetName() const { return m_strName; }
    std::string GetType() const { return m_strType; }
    std::string GetSkill() const { return m_strSkill; }
    void SetName(std::string strName) { m_strName = std::move(strName); }
    void SetType(std::string strType) { m_strType = std::move(strType); }
    void SetSkill(std::string strSkill) { m_strSkill = std::move(strSkill); }

    // Exact comparisons, case included: the type words are plain text.
    bool IsType(const char* word) const { return m_strType == word; }

private:
    std::string m_strName;
    std::string m_strType;

public:
    // Public, so code outside the class changes it directly.
    int m_nScore = 0;

private:
    std::string m_strSkill;
};

namespace PlayerWords {
// Compare these with a std::string, as IsType does; == between two const char* compares addresses.
inline constexpr const char* kHuman = "HUMAN";
inline constexpr const char* kComputer = "COMPUTER";
inline constexpr const char* kInactive = "INACTIVE";
inline constexpr const char* kDaring = "DARING";
inline constexpr const char* kNormal = "NORMAL";
inline constexpr const char* kCautious = "CAUTIOUS";
inline constexpr const char* kExpert = "EXPERT";
} // namespace PlayerWords
