#include "ComputerStrategy.h"

#include "ExpertStrategy.h"
#include "Player.h"
#include "ThresholdStrategy.h"

std::string SkillPlayedAs(const std::string& strSkill)
{
    for (const char* known : {PlayerWords::kDaring, PlayerWords::kNormal, PlayerWords::kCautious, PlayerWords::kExpert})
        if (strSkill == known)
            return strSkill;
    return PlayerWords::kNormal;
}

std::unique_ptr<IComputerStrategy> MakeComputerStrategy(const std::string& strSkill)
{
    const std::string played = SkillPlayedAs(strSkill);
    if (played == PlayerWords::kDaring)
        return std::make_unique<CThresholdStrategy>(2, 1);
    if (played == PlayerWords::kCautious)
        return std::make_unique<CThresholdStrategy>(4, 3);
    if (played == PlayerWords::kExpert)
        return std::make_unique<CExpertStrategy>();
    return std::make_unique<CThresholdStrategy>(3, 2);
}
