/*
 * Builds a turn solver, times it together with its main figure, and prints the banking thresholds
 * for one to six dice. The time varies from run to run, so the output is not identical each time.
 */
#include "SolverReport.h"

#include "TurnSolver.h"

#include <chrono>
#include <iomanip>

void SolverReport::Write(std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    const CTurnSolver solver;
    const double dBest = solver.ExpectedPointsOfTurn();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

    // These settings stay on the caller's stream after the return.
    out << std::fixed << std::setprecision(2);
    out << "expected points of a turn, played at best: " << dBest << "\n";
    out << "solved in " << std::setprecision(1) << took.count() << " ms\n\n";
    out << "bank from this turn total, by dice left to roll\n";
    out << "dice  second roll  third roll on\n";
    for (int nDice = 1; nDice <= 6; ++nDice)
        out << std::setw(4) << nDice << std::setw(13) << solver.BankThreshold(nDice, 2) << std::setw(15)
            << solver.BankThreshold(nDice, 3) << "\n";
    out << "bank whatever is left from " << solver.BankAlwaysFrom() << "\n";
}
