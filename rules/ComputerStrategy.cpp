/*
 * Finds the strategy that plays a skill, and the word a stored skill word counts as.
 */
#include "ComputerStrategy.h"

#include "ExpertStrategy.h"
#include "Player.h"
#include "ThresholdStrategy.h"

std::string SkillPlayedAs(const std::string& strSkill)
{
    // Through the enum and back, so "expert" comes out as NORMAL.
    return PlayerWords::SkillWord(PlayerWords::SkillOf(strSkill));
}

std::unique_ptr<IComputerStrategy> MakeComputerStrategy(Skill skill)
{
    switch (skill) {
    case Skill::Daring:
        return std::make_unique<CThresholdStrategy>(2, 1);
    case Skill::Cautious:
        return std::make_unique<CThresholdStrategy>(4, 3);
    case Skill::Expert:
        return std::make_unique<CExpertStrategy>();
    case Skill::Normal:
        break;
    }
    // Normal's numbers lie between those of Daring and Cautious.
    return std::make_unique<CThresholdStrategy>(3, 2);
}
