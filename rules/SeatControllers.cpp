/*
 * Picks who moves for a row: the source if one is set, otherwise the person for a seat that is not
 * a computer's, or the computer of the player's skill.
 */
#include "SeatControllers.h"

#include "ComputerPlayer.h"
#include "ComputerStrategy.h"

CSeatControllers::CSeatControllers() = default;
CSeatControllers::~CSeatControllers() = default;

void CSeatControllers::NewLineUp(std::size_t nRows)
{
    m_rows.assign(nRows, nullptr);
}

const ISeatController& CSeatControllers::Of(int row, const Player& player)
{
    if (m_pSource != nullptr)
        return m_pSource->ControllerOf(row, player);
    if (player.Type() != SeatType::Computer)
        return m_person;
    // A row outside the line-up has no slot to remember its computer in, so it is looked up at
    // each call.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return m_computers.Of(player.PlayedSkill());
    const ISeatController*& pController = m_rows[static_cast<std::size_t>(row)];
    if (pController == nullptr)
        pController = &m_computers.Of(player.PlayedSkill());
    return *pController;
}
