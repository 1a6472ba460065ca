/*
 * Swaps other seats and the default rules into a game, and later puts the saved ones back. Replace
 * must come before Restore, which writes back whatever Replace last saved.
 */
#include "LocalLineUp.h"

#include "Game.h"

INetworkWindow::SeatWords CLocalLineUp::WordsOf(const CGame& game)
{
    INetworkWindow::SeatWords words;
    for (int i = 0; i < game.Seats().GetSize() && i < PlayerSeats::kSeatCount; ++i)
        words[static_cast<std::size_t>(i)] = PlayerSeats::MakePlayerString(game.Seats().GetAt(i));
    return words;
}

void CLocalLineUp::Replace(CGame& game, const INetworkWindow::SeatWords& seats)
{
    // Saved before Seat overwrites them; a second Replace without a Restore would save the
    // substitutes instead.
    m_seats = WordsOf(game);
    m_rules = game.NextRules();
    Seat(game, seats);
    game.SetRules(RuleSet{});
}

void CLocalLineUp::Restore(CGame& game) const
{
    Seat(game, m_seats);
    game.SetRules(m_rules);
}

void CLocalLineUp::Seat(CGame& game, const INetworkWindow::SeatWords& seats)
{
    PlayerSeats parsed;
    for (const std::string& word : seats)
        parsed.AddPlayer(word);
    // Stops at the shorter list, and changes the existing players in place.
    for (int i = 0; i < game.Seats().GetSize() && i < parsed.GetSize(); ++i) {
        Player* pSeat = game.Seats().GetAt(i);
        pSeat->SetName(parsed.GetAt(i)->GetName());
        pSeat->SetType(parsed.GetAt(i)->GetType());
        pSeat->SetSkill(parsed.GetAt(i)->GetSkill());
    }
}
