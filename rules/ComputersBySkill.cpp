/*
 * Builds a skill's computer player on the first request for it and hands back that same one
 * afterwards.
 */
#include "ComputersBySkill.h"

#include "ComputerPlayer.h"
#include "ComputerStrategy.h"

// Defined here, where CComputerPlayer is complete, because the map's unique_ptr must be able to
// delete it.
CComputersBySkill::CComputersBySkill() = default;
CComputersBySkill::~CComputersBySkill() = default;

const CComputerPlayer& CComputersBySkill::Of(Skill skill)
{
    std::unique_ptr<CComputerPlayer>& pComputer = m_computers[skill];
    if (!pComputer)
        pComputer = std::make_unique<CComputerPlayer>(MakeComputerStrategy(skill));
    return *pComputer;
}
