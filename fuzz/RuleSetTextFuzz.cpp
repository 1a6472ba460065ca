// Any bytes as the rules' text, as a hand-edited setting or --rule holds it:
// every rule ends inside its range, each piece refused says so in a short
// message, the rules as written read back alike and write back byte for byte,
// and the scoring they make scores every valid pick in steps of the point step.

#include "FuzzCheck.h"
#include "RuleSetText.h"
#include "Scoring.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

void CheckRanges(const RuleSet& rules)
{
    for (const RuleSetText::Rule& rule : RuleSetText::Rules()) {
        const std::string value = RuleSetText::ValueOf(rules, rule.key);
        if (rule.nLeast == 0 && rule.nMost == 0) {
            FUZZ_CHECK(!value.empty(), "the rule %.*s has no value", int(rule.key.size()), rule.key.data());
            continue;
        }
        const int n = std::stoi(value);
        FUZZ_CHECK(n >= rule.nLeast && n <= rule.nMost && n % RuleSet::kPointStep == 0, "the rule %.*s is %d",
                   int(rule.key.size()), rule.key.data(), n);
    }
}

void CheckScoring(const RuleSet& rules)
{
    const CScoring scoring(rules);
    FaceCounts set;
    auto visit = [&](auto& self, std::size_t face, int nLeft) -> void {
        if (face > 6) {
            const DiceWorth worth = scoring.Worth(set);
            if (worth.IsValidSelection())
                FUZZ_CHECK(worth.nPoints % RuleSet::kPointStep == 0, "a pick scores %d", worth.nPoints);
            FUZZ_CHECK(worth.nPoints >= 0, "a set scores %d", worth.nPoints);
            FUZZ_CHECK(!worth.IsValidSelection() || scoring.HasScoringDice(set), "a valid pick of no score");
            return;
        }
        for (int c = 0; c <= nLeft; ++c) {
            set.c[face] = c;
            self(self, face + 1, nLeft - c);
        }
        set.c[face] = 0;
    };
    visit(visit, 1, 6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RuleSetText::Parsed parsed = RuleSetText::Parse(text);

    const auto nPieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    FUZZ_CHECK(parsed.problems.size() <= nPieces, "%zu problems in %zu pieces", parsed.problems.size(), nPieces);
    for (const std::string& problem : parsed.problems)
        FUZZ_CHECK(!problem.empty() && problem.size() <= 200, "a problem of %zu bytes", problem.size());
    CheckRanges(parsed.rules);

    const std::string written = RuleSetText::Format(parsed.rules);
    const RuleSetText::Parsed again = RuleSetText::Parse(written);
    FUZZ_CHECK(again.problems.empty(), "the written rules \"%s\" are refused: %s", written.c_str(),
               again.problems.front().c_str());
    FUZZ_CHECK(again.rules == parsed.rules, "the written rules \"%s\" read back otherwise", written.c_str());
    FUZZ_CHECK(RuleSetText::Format(again.rules) == written, "the rules \"%s\" write back otherwise", written.c_str());

    CheckScoring(parsed.rules);
    return 0;
}
