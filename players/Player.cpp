/*
 * Reads a seat's stored type and skill words as the enums the game asks for, and turns a skill
 * back into its word. The constructor and both setters store the word first and then read the enum
 * from the stored copy, so the two change together.
 */
#include "Player.h"

Player::Player(std::string strName, std::string strType, std::string strSkill)
    : m_strName(std::move(strName)), m_strType(std::move(strType)), m_strSkill(std::move(strSkill))
{
    // The parameter has been moved from by now, so the word is read from the member.
    m_type = TypeOf(m_strType);
    m_skill = PlayerWords::SkillOf(m_strSkill);
}

SeatType Player::TypeOf(const std::string& word)
{
    if (word == PlayerWords::kHuman)
        return SeatType::Human;
    if (word == PlayerWords::kComputer)
        return SeatType::Computer;
    if (word == PlayerWords::kInactive)
        return SeatType::Inactive;
    if (word == PlayerWords::kNetwork)
        return SeatType::Network;
    return SeatType::Other;
}

void Player::SetType(std::string strType)
{
    m_strType = std::move(strType);
    m_type = TypeOf(m_strType);
}

void Player::SetSkill(std::string strSkill)
{
    m_strSkill = std::move(strSkill);
    m_skill = PlayerWords::SkillOf(m_strSkill);
}

Skill PlayerWords::SkillOf(const std::string& word)
{
    // Normal is not tried: its own word and an unknown one, such as "expert" in small letters,
    // both end at the return below.
    for (Skill skill : {Skill::Daring, Skill::Cautious, Skill::Expert})
        if (word == SkillWord(skill))
            return skill;
    return Skill::Normal;
}

const char* PlayerWords::SkillWord(Skill skill)
{
    switch (skill) {
    case Skill::Daring:
        return kDaring;
    case Skill::Cautious:
        return kCautious;
    case Skill::Expert:
        return kExpert;
    case Skill::Normal:
        break;
    }
    return kNormal;
}
