/*
 * Adds finished and unfinished games to lasting totals per player, where a player is a name
 * together with its kind, human or computer. Add first matches each row to a player, creating new
 * ones while there is room, then counts the turns, and last counts the game once for each player,
 * however many rows they held.
 */
#include "PlayerStatistics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Totals stop at kLargestCount instead of overflowing, and a negative amount counts as 0: a
// penalty turn of -500 leaves nPoints as it was.
void AddTo(std::int64_t& nTotal, std::int64_t nMore)
{
    nTotal = std::min(PlayerTotals::kLargestCount, nTotal + std::max<std::int64_t>(0, nMore));
}

void CountTurn(PlayerTotals& player, const GameSummary::Turn& turn)
{
    AddTo(player.nTurns, 1);
    AddTo(player.nPoints, turn.nPoints);
    AddTo(player.nRolls, turn.nRolls);
    if (turn.bBust)
        AddTo(player.nBusts, 1);
    player.nBestTurn = std::max<std::int64_t>(player.nBestTurn, turn.nPoints);
}

// A player may sit at more than one row of a game: the game counts once for them,
// with the better of their final scores.
void CountEnd(PlayerTotals& player, const GameSummary& game, const std::vector<int>& rows)
{
    AddTo(player.nGames, 1);
    if (!game.bFinished)
        return;
    // Starting from 0 means that a final score below zero is counted as 0.
    int nFinal = 0;
    for (int nRow : rows)
        nFinal = std::max(nFinal, game.seats[std::size_t(nRow)].nFinalScore);
    AddTo(player.nFinished, 1);
    // kNoWinner is -1 and matches no row, so such a game is a win for nobody.
    if (std::find(rows.begin(), rows.end(), game.nWinnerRow) != rows.end())
        AddTo(player.nWon, 1);
    AddTo(player.nFinalSum, nFinal);
    player.nHighestFinal = std::max<std::int64_t>(player.nHighestFinal, nFinal);
}

} // namespace

// The pointer leads into m_players, so it holds only until a player is added or the list is
// cleared.
const PlayerTotals* PlayerStatistics::Find(const std::string& strName, bool bComputer) const
{
    const int nIndex = IndexOf(strName, bComputer);
    return nIndex < 0 ? nullptr : &m_players[std::size_t(nIndex)];
}

int PlayerStatistics::IndexOf(const std::string& strName, bool bComputer) const
{
    const auto it = std::find_if(m_players.begin(), m_players.end(), [&](const PlayerTotals& player) {
        return player.bComputer == bComputer && player.strName == strName;
    });
    return it == m_players.end() ? -1 : int(it - m_players.begin());
}

int PlayerStatistics::IndexOrAdd(const GameSummary::Seat& seat)
{
    if (seat.strName.size() > kLongestName)
        return kNameTooLong;
    const int nFound = IndexOf(seat.strName, seat.bComputer);
    if (nFound >= 0)
        return nFound;
    // Checked after the search, so known players are still counted when the list is full.
    if (m_players.size() >= kMostPlayers)
        return kNoRoom;
    PlayerTotals& added = m_players.emplace_back();
    added.strName = seat.strName;
    added.bComputer = seat.bComputer;
    return int(m_players.size()) - 1;
}

std::vector<std::string> PlayerStatistics::Add(const GameSummary& game)
{
    std::vector<std::string> leftOut;
    if (game.turns.empty())
        return leftOut;
    // Each row's player, and each player's rows in this game.
    std::vector<int> playerOfRow(game.seats.size(), -1);
    // Seats Ann, Bob, Ann give Ann rows 0 and 2, and Bob row 1.
    std::vector<std::pair<int, std::vector<int>>> rowsOfPlayer;
    for (int nRow = 0; nRow < int(game.seats.size()); ++nRow) {
        const GameSummary::Seat& seat = game.seats[std::size_t(nRow)];
        if (seat.bElsewhere)
            continue;
        const int nPlayer = IndexOrAdd(seat);
        // Only want of room is reported, once per name; a name that is too long is skipped
        // silently.
        if (nPlayer == kNoRoom && std::find(leftOut.begin(), leftOut.end(), seat.strName) == leftOut.end())
            leftOut.push_back(seat.strName);
        if (nPlayer < 0)
            continue;
        playerOfRow[std::size_t(nRow)] = nPlayer;
        // The latest skill replaces the earlier one, and one that is too long leaves it empty.
        if (seat.bComputer)
            m_players[std::size_t(nPlayer)].strSkill =
                seat.strSkill.size() <= kLongestSkill ? seat.strSkill : std::string();
        auto it = std::find_if(rowsOfPlayer.begin(), rowsOfPlayer.end(),
                               [nPlayer](const auto& entry) { return entry.first == nPlayer; });
        if (it == rowsOfPlayer.end())
            it = rowsOfPlayer.insert(rowsOfPlayer.end(), {nPlayer, {}});
        it->second.push_back(nRow);
    }
    // Turns of rows that were skipped above, or that don't exist, count for nobody.
    for (const GameSummary::Turn& turn : game.turns)
        if (turn.nRow >= 0 && std::size_t(turn.nRow) < playerOfRow.size() && playerOfRow[std::size_t(turn.nRow)] >= 0)
            CountTurn(m_players[std::size_t(playerOfRow[std::size_t(turn.nRow)])], turn);
    for (const auto& [nPlayer, rows] : rowsOfPlayer)
        CountEnd(m_players[std::size_t(nPlayer)], game, rows);
    return leftOut;
}
