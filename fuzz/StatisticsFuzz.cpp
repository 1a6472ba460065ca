// Any bytes as the statistics file: taken or refused whole, a foreign file told
// from a damaged one by its first line; what is taken writes back byte for byte,
// and stays a file that reads after a game is counted on it.

#include "FuzzCheck.h"
#include "StatisticsFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every player of the file at one more game, and one who was not there yet.
GameSummary GameOfEveryone(const PlayerStatistics& statistics)
{
    GameSummary game;
    for (const PlayerTotals& player : statistics.Players()) {
        const int nRow = int(game.seats.size());
        game.seats.push_back({player.strName, player.bComputer, player.strSkill, 10000 + nRow});
        game.turns.push_back({nRow, nRow % 3 == 0 ? 0 : 350 * nRow, 1 + nRow % 4, nRow % 3 == 0});
    }
    game.seats.push_back({"Newcomer", true, "EXPERT", 12000});
    game.turns.push_back({int(game.seats.size()) - 1, 12000, 20, false});
    game.bFinished = true;
    game.nWinnerRow = int(game.seats.size()) - 1;
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(bytes);
    using Verdict = StatisticsFormat::Verdict;

    constexpr std::string_view kMagic = "Tumbler statistics ";
    const bool bOurFirstLine = bytes.starts_with(kMagic) || kMagic.starts_with(bytes);
    FUZZ_CHECK((parsed.verdict == Verdict::Foreign) == !bOurFirstLine, "verdict %d for a file %s our first line",
               int(parsed.verdict), bOurFirstLine ? "with" : "without");
    if (parsed.verdict != Verdict::Read) {
        FUZZ_CHECK(parsed.statistics.Players().empty(), "a refused file gave %zu players",
                   parsed.statistics.Players().size());
        return 0;
    }
    FUZZ_CHECK(parsed.statistics.Players().size() <= PlayerStatistics::kMostPlayers, "%zu players taken",
               parsed.statistics.Players().size());

    const std::string written = StatisticsFormat::Serialize(parsed.statistics, parsed.book);
    FUZZ_CHECK(written == bytes, "a file taken writes back as %zu other bytes (of %zu)", written.size(), size);

    PlayerStatistics counted = parsed.statistics;
    counted.Add(GameOfEveryone(parsed.statistics));
    const std::string after = StatisticsFormat::Serialize(counted, parsed.book);
    FUZZ_CHECK(after.size() <= StatisticsFormat::kLargestFile, "a game made the file %zu bytes", after.size());
    const StatisticsFormat::Parsed reread = StatisticsFormat::Parse(after);
    FUZZ_CHECK(reread.verdict == Verdict::Read, "after a game the file reads as verdict %d", int(reread.verdict));
    FUZZ_CHECK(reread.statistics == counted && reread.book == parsed.book,
               "after a game the file reads back otherwise");
    for (const PlayerTotals& player : parsed.statistics.Players()) {
        const PlayerTotals* now = counted.Find(player.strName, player.bComputer);
        FUZZ_CHECK(now && now->nGames >= player.nGames && now->nFinished >= player.nFinished,
                   "a game lost a player's games");
    }
    return 0;
}
