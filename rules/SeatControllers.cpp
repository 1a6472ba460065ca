#include "SeatControllers.h"

#include "ComputerPlayer.h"
#include "ComputerStrategy.h"
#include "Player.h"
#include "PlayerSeats.h"

CSeatControllers::CSeatControllers() = default;
CSeatControllers::~CSeatControllers() = default;

void CSeatControllers::NewLineUp(std::size_t nRows)
{
    m_rows.assign(nRows, nullptr);
}

const ISeatController& CSeatControllers::Of(int row, const Player& player)
{
    if (!player.IsType(PlayerWords::kComputer))
        return m_person;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return ComputerFor(player.GetSkill());
    const ISeatController*& pController = m_rows[static_cast<std::size_t>(row)];
    if (pController == nullptr)
        pController = &ComputerFor(player.GetSkill());
    return *pController;
}

const ISeatController& CSeatControllers::ComputerFor(const std::string& strSkill)
{
    std::unique_ptr<CComputerPlayer>& pComputer = m_computers[strSkill];
    if (!pComputer)
        pComputer = std::make_unique<CComputerPlayer>(MakeComputerStrategy(strSkill));
    return *pComputer;
}
