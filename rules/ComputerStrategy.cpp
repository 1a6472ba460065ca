/*
 * Turns a skill word into a newly made strategy that the caller owns; the threshold skills share
 * one class and differ only in their two numbers.
 */
#include "ComputerStrategy.h"

#include "ExpertStrategy.h"
#include "Player.h"
#include "ThresholdStrategy.h"

std::unique_ptr<IComputerStrategy> MakeComputerStrategy(const std::string& strSkill)
{
    if (strSkill == PlayerWords::kDaring)
        return std::make_unique<CThresholdStrategy>(2, 1);
    if (strSkill == PlayerWords::kCautious)
        return std::make_unique<CThresholdStrategy>(4, 3);
    if (strSkill == PlayerWords::kExpert)
        return std::make_unique<CExpertStrategy>();
    return std::make_unique<CThresholdStrategy>(3, 2);
}
