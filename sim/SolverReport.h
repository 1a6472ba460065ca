#pragma once

#include "RuleSet.h"

#include <ostream>

class CTurnSolver;
struct TurnStakes;

// The turn solver's figures under a rule set, as a table: the most a turn can
// be expected to bank, and from which turn total banking beats rolling on, by
// dice left; under an entry minimum, the same for a player's first bank, and
// under a bust penalty, for a turn after two busts in a row.
class SolverReport
{
public:
    static void Write(std::ostream& out, const RuleSet& rules = RuleSet{});

private:
    static void WriteThresholds(std::ostream& out, const CTurnSolver& solver, const TurnStakes& stakes);
};
