#pragma once

#include "RuleSet.h"
#include "SimTotals.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The run's summary, as a readable table or as one JSON object.
class SimReport
{
public:
    // Rules other than the game's own are named in the summary.
    SimReport(std::uint32_t seed, std::vector<std::string> skills, const SimTotals& totals,
              const RuleSet& rules = RuleSet{});

    void WriteTable(std::ostream& out) const;
    void WriteJson(std::ostream& out) const;

    static std::string JsonString(const std::string& text);
    static std::string Number(double value); // shortest form that reads back exactly

private:
    std::uint32_t m_seed;
    std::vector<std::string> m_skills;
    SimTotals m_totals;
    RuleSet m_rules;
};
