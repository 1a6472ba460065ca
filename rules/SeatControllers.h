#pragma once

#include "ComputersBySkill.h"
#include "Player.h"
#include "SeatController.h"
#include "SeatSource.h"

#include <map>
#include <memory>
#include <vector>

class CComputerPlayer;

// Who plays each row of the line-up: the person at this window, or the
// computer of the seat's skill. A computer is made at its skill's first move
// and kept for the life of the object, and each row's is looked up once a
// line-up, since a skill changes only between games.
class CSeatControllers
{
public:
    CSeatControllers();
    ~CSeatControllers();
    CSeatControllers(const CSeatControllers&) = delete;
    CSeatControllers& operator=(const CSeatControllers&) = delete;

    // A new line-up of this many rows.
    void NewLineUp(std::size_t nRows);
    // Every row's moves from the source from now on (none: this window's and the computer's again).
    void SetSource(ISeatSource* pSource) { m_pSource = pSource; }
    bool HasSource() const { return m_pSource != nullptr; }
    // Row -1 for a player outside the line-up.
    const ISeatController& Of(int row, const Player& player);

private:
    // The person at this window: moves come through the buttons.
    class CPersonAtWindow : public ISeatController
    {
    public:
        std::optional<TurnMove> MoveFor(const CGame&) const override { return std::nullopt; }
    };

    CPersonAtWindow m_person;
    ISeatSource* m_pSource = nullptr;
    CComputersBySkill m_computers;
    std::vector<const ISeatController*> m_rows; // each row's, once asked
};
