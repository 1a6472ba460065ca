#include "NetworkSeat.h"

#include <utility>

std::optional<TurnMove> CNetworkSeat::MoveFor(const CGame& game) const
{
    if (m_pending)
        return std::exchange(m_pending, std::nullopt);
    if (m_state == State::StoodIn)
        return m_standIn.MoveFor(game);
    return std::nullopt;
}

// A move offered by a peer that has gone is not played.
void CNetworkSeat::SetState(State state)
{
    m_state = state;
    if (state != State::Taken)
        m_pending.reset();
}
