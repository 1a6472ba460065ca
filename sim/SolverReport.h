#pragma once

#include <ostream>

// The turn solver's figures, as a table: the most a turn can be expected to
// bank, and from which turn total banking beats rolling on, by dice left.
class SolverReport
{
public:
    static void Write(std::ostream& out);
};
