#include "ComputerPlayer.h"

#include "Game.h"

#include <algorithm>

// The computer's pick as it works it out, die by die as a person would, as
// counts of each face. Picking moves no die in or out of play, so the counts
// of the dice in play serve the whole pick.
class CPick
{
public:
    CPick(const CScoring& scoring, const FaceCounts& inPlay, const FaceCounts& picked)
        : m_scoring(scoring), m_inPlay(inPlay), m_picked(picked)
    {}

    const FaceCounts& InPlay() const { return m_inPlay; }
    const FaceCounts& Picked() const { return m_picked; }
    int InPlayOf(int face) const { return m_inPlay.c[At(face)]; }
    bool HasUnpicked(int face) const { return m_picked.c[At(face)] < m_inPlay.c[At(face)]; }
    void PickEvery(int face) { m_picked.c[At(face)] = m_inPlay.c[At(face)]; }
    void PickOneMore(int face) { ++m_picked.c[At(face)]; }
    void PickAll() { m_picked = m_inPlay; }
    // Three of the face, with any of it picked already; every one where each
    // die of the kind scores with the triple.
    void PickTriple(int face)
    {
        if (m_scoring.ScoresWholeKind())
            PickEvery(face);
        else
            m_picked.c[At(face)] = std::max(m_picked.c[At(face)], std::min(3, InPlayOf(face)));
    }
    int CountInPlay() const { return m_inPlay.Total() + m_inPlay.nInvalid; }
    int CountUnpicked() const { return CountInPlay() - m_picked.Total() - m_picked.nInvalid; }
    // What the pick is worth, its dice out of 1..6 left out.
    DiceWorth PickedWorth() const
    {
        if (m_picked.nInvalid == 0)
            return m_scoring.Worth(m_picked);
        FaceCounts picked = m_picked;
        picked.nInvalid = 0;
        return m_scoring.Worth(picked);
    }

private:
    static std::size_t At(int face) { return static_cast<std::size_t>(face); }

    const CScoring& m_scoring;
    const FaceCounts& m_inPlay;
    FaceCounts m_picked;
};

CComputerPlayer::CComputerPlayer(std::unique_ptr<IComputerStrategy> pStrategy)
    : m_pStrategy(std::move(pStrategy)), m_bOwnMoves(m_pStrategy->MakesOwnMoves())
{}

std::optional<TurnMove> CComputerPlayer::MoveFor(const CGame& game) const
{
    // The rivals' scores stand still through the turn; they are read once.
    const int nBestOther = BestOtherScore(game);
    const bool bCanWin = CanWinNow(game, nBestOther);
    if (m_bOwnMoves && !bCanWin)
        if (std::optional<TurnMove> move = OwnMove(game))
            return move;

    const CDiceBoard& board = game.Board();
    const SetPick& pick = PickOf(board);
    const bool bThreat = nBestOther > m_nThreatAbove;
    bool bBank = true;
    if (!bCanWin && game.IsRollEnabled()) {
        const ComputerPosition position{pick.nUnpicked, game.TurnScore() + pick.pickWorth.nPoints, bThreat};
        const ComputerMove move = m_pStrategy->Decide(game, position);
        bBank = move == ComputerMove::KeepAllAndBank;
        if (move == ComputerMove::RollOn) {
            board.KnowWorth(pick.pick, pick.pickWorth);
            return TurnMove{pick.pick, false};
        }
    }
    board.KnowWorth(pick.scoring, pick.scoringWorth);
    return TurnMove{pick.scoring, bBank};
}

std::optional<TurnMove> CComputerPlayer::OwnMove(const CGame& game) const
{
    const std::optional<ComputerChoice> choice = m_pStrategy->Choose(game);
    if (!choice)
        return std::nullopt;
    const FaceCounts& inPlay = game.Board().CountDice(false);
    TurnMove move{{}, choice->bBank};
    for (std::size_t f = 1; f <= 6; ++f)
        move.setAside.c[f] = std::min(choice->setAside.c[f], inPlay.c[f]);
    return move;
}

// The pick depends on nothing but the dice in play and the scoring while none
// is picked yet, which is every computer's move: worked out once for each set
// of dice under a scoring, and looked up.
const CComputerPlayer::SetPick& CComputerPlayer::PickOf(const CDiceBoard& board) const
{
    const FaceCounts& inPlay = board.CountDice(false);
    const FaceCounts& picked = board.CountDice(true);
    const int nSet = board.InPlaySet();
    if (m_pPicksScoring != &board.Scoring()) {
        MakePicks(board.Scoring());
        m_pPicksScoring = &board.Scoring();
        m_nThreatAbove = board.Scoring().Rules().nGoal / 10 * kThreatTenths;
    }
    if (nSet < 0 || inPlay.nInvalid != 0 || picked.Total() + picked.nInvalid != 0)
        return OtherPick(board);
    return m_arrPicks[static_cast<std::size_t>(nSet)];
}

const CComputerPlayer::SetPick& CComputerPlayer::OtherPick(const CDiceBoard& board) const
{
    m_otherPick = WorkOutPick(board.Scoring(), board.CountDice(false), board.CountDice(true));
    return m_otherPick;
}

void CComputerPlayer::MakePicks(const CScoring& scoring) const
{
    m_arrPicks.assign(CDiceRules::kSets, {});
    FaceCounts set;
    auto visit = [&](auto& self, std::size_t f, int nLeft) -> void {
        if (f > 6) {
            m_arrPicks[static_cast<std::size_t>(CDiceRules::SetNumber(set))] = WorkOutPick(scoring, set, {});
            return;
        }
        for (int c = 0; c <= nLeft; ++c) {
            set.c[f] = c;
            self(self, f + 1, nLeft - c);
        }
        set.c[f] = 0;
    };
    visit(visit, 1, CGame::kDice);
}

CComputerPlayer::SetPick CComputerPlayer::WorkOutPick(const CScoring& scoring, const FaceCounts& inPlay,
                                                      const FaceCounts& picked)
{
    CPick pick(scoring, inPlay, picked);
    if (scoring.Worth(inPlay).bAllScore)
        pick.PickAll();
    else
        SelectComputerDice(pick);
    SetPick set;
    set.pick = pick.Picked();
    set.pickWorth = pick.PickedWorth();
    set.nUnpicked = pick.CountUnpicked();
    SelectAllScoringDice(pick);
    set.scoring = pick.Picked();
    set.scoringWorth = pick.PickedWorth();
    return set;
}

int CComputerPlayer::BestOtherScore(const CGame& game)
{
    int nBestOther = 0;
    for (const Player* p : game.Rows())
        if (p != game.CurrentPlayer())
            nBestOther = std::max(nBestOther, p->m_nScore);
    return nBestOther;
}

// Banking every scoring die now would win, unless a rival already leads.
bool CComputerPlayer::CanWinNow(const CGame& game, int nBestOther)
{
    const int nBest = game.ScoreAllDice();
    const int nIfBanked = game.CurrentPlayer()->m_nScore + nBest + game.TurnScore();
    return nIfBanked >= game.Rules().nGoal && game.TurnScore() + nBest >= game.LeastToBank() && nIfBanked >= nBestOther;
}

void CComputerPlayer::SelectComputerDice(CPick& pick)
{
    const int c1 = pick.InPlayOf(1);
    const int c5 = pick.InPlayOf(5);
    if (c1 >= 3) {
        pick.PickEvery(1);
        pick.PickEvery(5);
        return;
    }
    if (pick.InPlayOf(2) >= 3 && c1 == 0 && c5 == 0) {
        pick.PickTriple(2);
        return;
    }

    for (int face = 6; face >= 3; --face) {
        if (pick.InPlayOf(face) >= 3) {
            pick.PickTriple(face);
            break;
        }
    }

    if (pick.HasUnpicked(1)) {
        pick.PickEvery(1);
    } else if (pick.HasUnpicked(5)) {
        const int nUnselected = pick.CountUnpicked();
        if (nUnselected <= 2 || nUnselected == pick.CountInPlay())
            pick.PickOneMore(5);
    }

    if (pick.CountInPlay() == CGame::kDice && pick.CountUnpicked() == 2)
        pick.PickEvery(5);
}

void CComputerPlayer::SelectAllScoringDice(CPick& pick)
{
    if (CDiceRules::IsSpecialCombination(pick.InPlay())) {
        pick.PickAll();
        return;
    }
    for (int face = 6; face >= 1; --face) {
        if (pick.InPlayOf(face) >= 3) {
            pick.PickTriple(face);
            break;
        }
    }
    pick.PickEvery(1);
    pick.PickEvery(5);
}
