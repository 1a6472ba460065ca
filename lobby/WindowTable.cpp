/*
 * Runs the host's side of a network game: it decides who answers for each row, checks moves sent
 * by peers, and turns what happens into one ordered stream. The game asks ControllerOf for a row's
 * controller, and a computer's or network seat's move is announced on its way back to the game.
 * Moves made at the window take TakeOwnMove instead, and a peer's move enters through OfferMove.
 * Announcements all pass through Tell, which keeps them in m_gameSoFar before handing them on.
 * Seats still open are to be closed before play, since closing changes the seat words and destroys
 * controllers.
 */
#include "WindowTable.h"

#include "Game.h"
#include "PlayerSeats.h"

#include <QRandomGenerator>

#include <algorithm>

CWindowTable::CWindowTable(const INetworkWindow::SeatWords& seats, Announce announce)
    : m_seatWords(seats), m_announce(std::move(announce))
{
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        PlayerSeats parsed;
        parsed.AddPlayer(seats[seat]);
        // Each network seat keeps hold of a controller owned by m_computers, which is declared
        // before m_networkSeats and so is destroyed after it.
        if (parsed.GetAt(0)->Type() == SeatType::Network)
            m_networkSeats[static_cast<int>(seat)] = std::make_unique<CNetworkSeat>(m_computers.Of(Skill::Normal));
    }
}

CWindowTable::~CWindowTable() = default;

CNetworkSeat* CWindowTable::NetworkSeat(int seat)
{
    const auto it = m_networkSeats.find(seat);
    return it == m_networkSeats.end() ? nullptr : it->second.get();
}

// Erasing a seat destroys its controller, so a pointer from NetworkSeat or a wrapper made by
// ControllerOf for that seat would dangle afterwards.
void CWindowTable::CloseOpenSeats(bool bComputer)
{
    for (auto it = m_networkSeats.begin(); it != m_networkSeats.end();) {
        if (it->second->GetState() != CNetworkSeat::State::Open) {
            ++it;
            continue;
        }
        PlayerSeats parsed;
        parsed.AddPlayer(m_seatWords[static_cast<std::size_t>(it->first)]);
        Player* pSeat = parsed.GetAt(0);
        pSeat->SetType(bComputer ? PlayerWords::kComputer : PlayerWords::kInactive);
        pSeat->SetSkill(PlayerWords::kNormal);
        m_seatWords[static_cast<std::size_t>(it->first)] = PlayerSeats::MakePlayerString(pSeat);
        it = m_networkSeats.erase(it);
    }
}

void CWindowTable::NameSeat(int seat, const std::string& strName)
{
    PlayerSeats parsed;
    parsed.AddPlayer(m_seatWords.at(static_cast<std::size_t>(seat)));
    // The stored form keeps its separator out of a name.
    std::string name = strName;
    std::replace(name.begin(), name.end(), ';', ',');
    parsed.GetAt(0)->SetName(name);
    m_seatWords[static_cast<std::size_t>(seat)] = PlayerSeats::MakePlayerString(parsed.GetAt(0));
}

// Inactive seats take no row: with Human, Inactive, Network, seat 2 is row 1, while seat 1 and a
// seat beyond the table both give -1.
int CWindowTable::RowOfSeat(int seat) const
{
    int row = 0;
    for (int i = 0; i < static_cast<int>(m_seatWords.size()); ++i) {
        PlayerSeats parsed;
        parsed.AddPlayer(m_seatWords[static_cast<std::size_t>(i)]);
        if (i == seat)
            return parsed.GetAt(0)->Type() == SeatType::Inactive ? -1 : row;
        if (parsed.GetAt(0)->Type() != SeatType::Inactive)
            ++row;
    }
    return -1;
}

int CWindowTable::RowInTurn(const CGame& game)
{
    const auto& rows = game.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == game.CurrentPlayer())
            return static_cast<int>(i);
    return -1;
}

const ISeatController& CWindowTable::ControllerOf(int row, const Player& player)
{
    const ISeatController* pInner = &m_person;
    if (player.Type() == SeatType::Network) {
        for (auto& [seat, pSeat] : m_networkSeats)
            if (RowOfSeat(seat) == row)
                pInner = pSeat.get();
    } else if (player.Type() == SeatType::Computer) {
        pInner = &m_computers.Of(player.PlayedSkill());
    }
    if (pInner == &m_person)
        return m_person;
    // One wrapper serves each inner controller, however often the game asks. Seats sharing a
    // controller can share it, because the row announced is read from the game and not from the
    // wrapper.
    for (const auto& pAnnounced : m_announced)
        if (&pAnnounced->Inner() == pInner)
            return *pAnnounced;
    m_announced.push_back(std::make_unique<CAnnouncedSeat>(*this, *pInner));
    return *m_announced.back();
}

std::optional<TurnMove> CWindowTable::CAnnouncedSeat::MoveFor(const CGame& game) const
{
    std::optional<TurnMove> move = m_inner.MoveFor(game);
    // Announced before the game gets the move, while the mover is still the current player; an
    // empty answer announces nothing.
    if (move)
        m_table.MoveAnnounced(game, *move);
    return move;
}

void CWindowTable::Tell(const StreamItem& item)
{
    m_gameSoFar.push_back(item);
    if (m_announce)
        m_announce(item);
}

void CWindowTable::MoveAnnounced(const CGame& game, const TurnMove& move)
{
    StreamItem item;
    item.type = Wire::Type::Move;
    item.move.nRow = static_cast<std::uint8_t>(RowInTurn(game));
    // The first move of a game is number 0, and afterwards m_nMoves is the number the next move
    // must carry, which CheckMove compares.
    item.move.nMoveNumber = m_nMoves++;
    item.move.move = move;
    Tell(item);
}

std::uint32_t CWindowTable::NextSeed()
{
    const std::uint32_t seed = QRandomGenerator::global()->generate();
    Tell({Wire::Type::Seed, seed, {}});
    return seed;
}

void CWindowTable::GameStarted(std::uint32_t nGame)
{
    // Cleared first so that GameStart heads the kept stream; a seed drawn before this call is no
    // longer in it.
    m_gameSoFar.clear();
    m_nMoves = 0;
    Tell({Wire::Type::GameStart, nGame, {}});
}

void CWindowTable::GameEnded()
{
    Tell({Wire::Type::GameEnd, 0, {}});
}

// Only a move the game will play is announced: the person's picks and the
// button, as the copies will play them.
bool CWindowTable::TakeOwnMove(const CGame& game, bool bBank)
{
    const bool bPersonToMove = game.Phase() == GamePhase::AwaitingMove && game.CurrentPlayer() != nullptr &&
                               game.CurrentPlayer()->Type() == SeatType::Human;
    const TurnMove move{game.Board().CountDice(true), bBank};
    if (bPersonToMove && move.setAside.nInvalid == 0 && game.Scoring().IsValidSelection(move.setAside) &&
        (bBank ? game.IsEndTurnEnabled() : game.IsRollEnabled()))
        MoveAnnounced(game, move);
    // False even after announcing, which leaves the game to play the move itself.
    return false;
}

void CWindowTable::Leave()
{
    if (m_onLeave)
        m_onLeave();
}

std::string CWindowTable::OfferMove(const CGame& game, int seat, const WireMove& wire)
{
    std::string refusal = CheckMove(game, seat, wire);
    // CheckMove has already refused a seat without a controller, so the pointer is not null here.
    if (refusal.empty())
        NetworkSeat(seat)->Offer(wire.move);
    return refusal;
}

// The same rules as a click at the window.
std::string CWindowTable::CheckMove(const CGame& game, int seat, const WireMove& wire) const
{
    const auto it = m_networkSeats.find(seat);
    const int row = RowOfSeat(seat);
    if (it == m_networkSeats.end() || it->second->GetState() != CNetworkSeat::State::Taken)
        return "a move from a peer without a seat";
    if (wire.nRow != row)
        return "a move for another seat";
    if (game.Phase() != GamePhase::AwaitingMove || RowInTurn(game) != row)
        return "a move out of turn";
    // An accepted move raises m_nMoves only when it is played, so a repeat arriving before then
    // still has the right number and is caught by HasMove.
    if (wire.nMoveNumber != m_nMoves || it->second->HasMove())
        return "a move already played, or made on an earlier position";
    // The counts come from the peer, so they are bounded before the scoring rules see them: three
    // fives are refused when two are in play, as is a negative count.
    const FaceCounts& inPlay = game.Board().CountDice(false);
    for (std::size_t face = 1; face <= 6; ++face)
        if (wire.move.setAside.c[face] < 0 || wire.move.setAside.c[face] > inPlay.c[face])
            return "an impossible move: a die set aside that is not in play";
    if (wire.move.setAside.nInvalid != 0 || !game.Scoring().IsValidSelection(wire.move.setAside))
        return "an impossible move: those dice cannot be set aside";
    if (wire.move.bBank ? !game.IsEndTurnEnabled() : !game.IsRollEnabled())
        return "an impossible move: the turn cannot be banked or rolled now";
    return {};
}
