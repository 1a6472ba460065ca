/*
 * Works out best play for a rule set, times the work and prints the figures. Write() gives the
 * ordinary turn first, then a section for a player's first bank and one for a turn that risks a
 * third bust, each only when the rules call for it. The sections share WriteThresholds() and
 * differ in the stakes passed to it.
 */
#include "SolverReport.h"

#include "RuleBooks.h"
#include "RuleSetText.h"
#include "TurnSolver.h"

#include <chrono>
#include <iomanip>

void SolverReport::Write(std::ostream& out, const RuleSet& rules)
{
    const auto start = std::chrono::steady_clock::now();
    const CTurnSolver solver(rules);
    // Asked before the clock is read again, so the time shown covers building the solver and this
    // first figure.
    const double dBest = solver.ExpectedPointsOfTurn();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

    if (!(rules == RuleSet{}))
        out << "rules: " << RuleBooks::NameOf(rules) << " (" << RuleSetText::Format(rules) << ")\n";
    out << std::fixed << std::setprecision(2);
    out << "expected points of a turn, played at best: " << dBest << "\n";
    out << "solved in " << std::setprecision(1) << took.count() << " ms\n\n";
    WriteThresholds(out, solver, {});
    out << "bank whatever is left from " << solver.BankAlwaysFrom() << "\n";
    // With an ordinary minimum of 300, an entry minimum of 500 gets a section and one of 300 does
    // not.
    if (rules.nEntryMinimum > rules.nMinimumBank) {
        const TurnStakes entering{rules.nEntryMinimum, 0};
        // Precision stays set on the stream, and the time above left it at one decimal.
        out << std::setprecision(2) << "\nbefore a player's first bank of the game, at least " << rules.nEntryMinimum
            << "\nexpected points of such a turn: " << solver.ExpectedPointsOfTurn(entering) << "\n";
        WriteThresholds(out, solver, entering);
    }
    if (rules.nThreeBustPenalty > 0) {
        const TurnStakes fearing{TurnStakes::kMinimumBank, rules.nThreeBustPenalty};
        out << std::setprecision(2) << "\nafter two busts in a row, a third costing " << rules.nThreeBustPenalty
            << "\nexpected points of such a turn: " << solver.ExpectedPointsOfTurn(fearing) << "\n";
        WriteThresholds(out, solver, fearing);
    }
}

void SolverReport::WriteThresholds(std::ostream& out, const CTurnSolver& solver, const TurnStakes& stakes)
{
    out << "bank from this turn total, by dice left to roll\n";
    out << "dice  second roll  third roll on\n";
    // Widths of 4, 13 and 15 end each number under the last letter of its heading.
    for (int nDice = 1; nDice <= 6; ++nDice)
        out << std::setw(4) << nDice << std::setw(13) << solver.BankThreshold(nDice, 2, stakes) << std::setw(15)
            << solver.BankThreshold(nDice, 3, stakes) << "\n";
}
