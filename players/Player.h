#pragma once

#include <string>

// Who plays a seat, as the game reads its stored type word. A word it does
// not know (another case, say) is kept as written and plays as Other: at the
// window, like a person, but not a person's for the high-score table. A
// Network seat is played from another computer; only a hosted game seats it.
enum class SeatType { Human, Computer, Inactive, Network, Other };

// The skill a computer seat plays at, from its stored skill word; a word the
// computer does not know plays as Normal.
enum class Skill { Daring, Normal, Cautious, Expert };

// One seat of the game: who plays it and how. The type and skill are kept as
// the words stored in the settings, and read as SeatType and Skill.
class Player
{
public:
    Player(std::string strName, std::string strType, std::string strSkill);
    virtual ~Player() = default;

    std::string GetName() const { return m_strName; }
    std::string GetType() const { return m_strType; }
    std::string GetSkill() const { return m_strSkill; }
    void SetName(std::string strName) { m_strName = std::move(strName); }
    void SetType(std::string strType);
    void SetSkill(std::string strSkill);

    // Exact comparisons, case included: the type words are plain text.
    bool IsType(const char* word) const { return m_strType == word; }
    // Read from the words as they are set: a turn asks many times.
    SeatType Type() const { return m_type; }
    Skill PlayedSkill() const { return m_skill; }

private:
    static SeatType TypeOf(const std::string& word);

    std::string m_strName;
    std::string m_strType;
    SeatType m_type;

public:
    // Public, so code outside the class changes it directly.
    int m_nScore = 0;

private:
    std::string m_strSkill;
    Skill m_skill;
};

namespace PlayerWords {
inline constexpr const char* kHuman = "HUMAN";
inline constexpr const char* kComputer = "COMPUTER";
inline constexpr const char* kInactive = "INACTIVE";
inline constexpr const char* kNetwork = "NETWORK";
inline constexpr const char* kDaring = "DARING";
inline constexpr const char* kNormal = "NORMAL";
inline constexpr const char* kCautious = "CAUTIOUS";
inline constexpr const char* kExpert = "EXPERT";
// The word a skill is stored as, and the skill a word plays as.
const char* SkillWord(Skill skill);
Skill SkillOf(const std::string& word);
} // namespace PlayerWords
