#pragma once

#include "Player.h"

#include <map>
#include <memory>

class CComputerPlayer;

// One computer player for each skill, made at its skill's first move and kept
// for the life of the object: whoever seats computers asks here.
class CComputersBySkill
{
public:
    CComputersBySkill();
    ~CComputersBySkill();
    CComputersBySkill(const CComputersBySkill&) = delete;
    CComputersBySkill& operator=(const CComputersBySkill&) = delete;

    const CComputerPlayer& Of(Skill skill);

private:
    std::map<Skill, std::unique_ptr<CComputerPlayer>> m_computers;
};
