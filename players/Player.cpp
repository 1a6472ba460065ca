#include "Player.h"

Player::Player(std::string strName, std::string strType, std::string strSkill)
    : m_strName(std::move(strName)), m_strType(std::move(strType)), m_strSkill(std::move(strSkill))
{}

SeatType Player::Type() const
{
    if (m_strType == PlayerWords::kHuman)
        return SeatType::Human;
    if (m_strType == PlayerWords::kComputer)
        return SeatType::Computer;
    if (m_strType == PlayerWords::kInactive)
        return SeatType::Inactive;
    return SeatType::Other;
}

Skill Player::PlayedSkill() const
{
    return PlayerWords::SkillOf(m_strSkill);
}

Skill PlayerWords::SkillOf(const std::string& word)
{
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
