/*
 * Holds the seats and carries them between their stored strings and the Player records.
 * LoadPlayers reads one string for each seat, or its default, and AddPlayer splits it; SavePlayers
 * joins each record again and hands them all over in one call. Loading appends, so it must run
 * once, on empty seats: a second load would make twelve, more than there are value names.
 */
#include "PlayerSeats.h"

#include "Profile.h"

const std::array<const char*, PlayerSeats::kSeatCount> PlayerSeats::kValueNames = {
    "Player1Data", "Player2Data", "Player3Data", "Player4Data", "Player5Data", "Player6Data",
};

const std::array<const char*, PlayerSeats::kSeatCount> PlayerSeats::kDefaults = {
    "Human #1;HUMAN;NORMAL",         "ICBM Computer;COMPUTER;NORMAL",     "Compact Computer;INACTIVE;NORMAL",
    "Dill Computer;INACTIVE;NORMAL", "Packhard Computer;INACTIVE;NORMAL", "Chatty Computer;INACTIVE;NORMAL",
};

PlayerSeats::~PlayerSeats()
{
    // Seat 6 goes first, seat 1 last.
    while (!m_players.empty())
        m_players.pop_back();
}

void PlayerSeats::AddPlayer(const std::string& s)
{
    // A missing separator leaves the field before it empty and the rest whole.
    auto cut = [](std::string& rest) {
        const auto pos = rest.find(';');
        if (pos == std::string::npos)
            return std::string();
        std::string field = rest.substr(0, pos);
        rest.erase(0, pos + 1);
        return field;
    };
    std::string rest = s;
    std::string name = cut(rest);
    std::string type = cut(rest);
    // What is left after two cuts is the skill, further separators included: "A;COMPUTER;DARING;x"
    // gives the skill "DARING;x".
    m_players.push_back(std::make_unique<Player>(std::move(name), std::move(type), std::move(rest)));
}

std::string PlayerSeats::MakePlayerString(const Player* p)
{
    return p->GetName() + ";" + p->GetType() + ";" + p->GetSkill();
}

void PlayerSeats::LoadPlayers(IProfile& profile)
{
    for (int i = 0; i < kSeatCount; ++i)
        AddPlayer(profile.GetProfileString("", kValueNames[static_cast<std::size_t>(i)],
                                           kDefaults[static_cast<std::size_t>(i)]));
}

void PlayerSeats::SavePlayers(IProfile& profile) const
{
    // Together, so that an exit cut short leaves the old line-up or the new one.
    std::vector<std::pair<std::string, std::string>> values;
    for (int i = 0; i < GetSize(); ++i)
        values.emplace_back(kValueNames[static_cast<std::size_t>(i)], MakePlayerString(GetAt(i)));
    profile.WriteProfileStrings("", values);
}

int PlayerSeats::SeatOf(const Player* p) const
{
    // Compares addresses, not contents, so two seats with equal words stay distinct.
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) == p)
            return i;
    return -1;
}

std::vector<Player*> PlayerSeats::ActivePlayers(bool bHosted) const
{
    std::vector<Player*> active;
    active.reserve(m_players.size());
    // Seat order is kept, and a seat whose type word is unknown stays in, as Other is neither
    // Inactive nor Network. The pointers remain owned by the seats.
    for (const auto& p : m_players)
        if (p->Type() != SeatType::Inactive && (bHosted || p->Type() != SeatType::Network))
            active.push_back(p.get());
    return active;
}
