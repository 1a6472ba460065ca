/*
 * Flattens a game record into the plain values the statistics add up. The rules come first, then
 * the seats in row order, the turns and the ending. A turn names its player by row, so the seats
 * must keep the record's order.
 */
#include "RecordSummary.h"

#include "ComputerStrategy.h"
#include "GameRecord.h"
#include "Player.h"
#include "RuleBooks.h"
#include "RuleSetText.h"

GameSummary SummaryOf(const CGameRecord& record)
{
    GameSummary summary;
    // The default rules leave both texts empty; a named book gives only its name, and a set of no
    // book gives its rules' text as well.
    if (!(record.Rules() == RuleSet{})) {
        summary.strBook = RuleBooks::NameOf(record.Rules());
        if (summary.strBook == RuleBooks::kCustomName)
            summary.strRules = RuleSetText::Format(record.Rules());
    }
    const std::vector<CGameRecord::Seat>& lineUp = record.LineUp();
    for (int row = 0; row < int(lineUp.size()); ++row) {
        const CGameRecord::Seat& seat = lineUp[std::size_t(row)];
        const bool bComputer = seat.strType == PlayerWords::kComputer;
        // A word the computer does not know is counted as the skill it plays as.
        const std::string strSkill = bComputer ? SkillPlayedAs(seat.strSkill) : std::string();
        summary.seats.push_back(
            {seat.strName, bComputer, strSkill, record.Score(row), seat.strType == PlayerWords::kNetwork});
    }
    for (const CGameRecord::Turn& turn : record.Turns())
        summary.turns.push_back({turn.row, turn.nPoints, turn.nRolls, turn.bBust});
    summary.bFinished = record.IsFinished();
    summary.nWinnerRow = summary.bFinished ? record.WinnerRow() : GameSummary::kNoWinner;
    return summary;
}
