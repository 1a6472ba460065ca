#pragma once

#include "SeatController.h"

#include <optional>

// A seat of the host's game played from another computer. It answers the
// move its peer sent, once checked; while the peer is gone and waited for it
// answers nothing, and once the wait is over its stand-in (a Normal
// computer) plays it until a peer takes the seat again.
class CNetworkSeat : public ISeatController
{
public:
    enum class State { Open, Taken, Waiting, StoodIn };

    explicit CNetworkSeat(const ISeatController& standIn) : m_standIn(standIn) {}

    std::optional<TurnMove> MoveFor(const CGame& game) const override;

    State GetState() const { return m_state; }
    void SetState(State state);
    // A move checked against the game, to be played at the game's next step.
    void Offer(const TurnMove& move) { m_pending = move; }
    bool HasMove() const { return m_pending.has_value(); }
    // The game's next step at this seat's move would play one.
    bool CanAnswer() const { return HasMove() || m_state == State::StoodIn; }

private:
    const ISeatController& m_standIn;
    State m_state = State::Open;
    mutable std::optional<TurnMove> m_pending;
};
