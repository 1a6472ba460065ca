/*
 * Plays whole games on a hosted table within one process, with no network between the two ends.
 * Match hands each stream item the host puts out straight to a game copy, and a Normal computer
 * answers from that copy for the network seat. The yardstick is LocalTrace, the text of the same
 * games played by a local tournament on the same seed, which the host's trace has to equal. Other
 * tests give either end something that does not fit and check how it is refused.
 */
#include "ComputerPlayer.h"
#include "GameCopy.h"
#include "HostedTable.h"
#include "Tournament.h"
#include "TournamentTable.h"

#include <QTest>

namespace {

// Pads the list to a full table. A skill word becomes a computer of that skill, while NETWORK and
// INACTIVE stand as the type and get NORMAL for a skill: in second place, EXPERT gives "Seat
// 2;COMPUTER;EXPERT" and NETWORK gives "Seat 2;NETWORK;NORMAL".
std::array<std::string, PlayerSeats::kSeatCount> Seats(std::vector<std::string> words)
{
    std::array<std::string, PlayerSeats::kSeatCount> seats;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const std::string type = i < words.size() ? words[i] : "INACTIVE";
        const bool bNetwork = type == "NETWORK";
        seats[i] = "Seat " + std::to_string(i + 1) + ";" + (bNetwork || type == "INACTIVE" ? type : "COMPUTER") + ";" +
                   (bNetwork || type == "INACTIVE" ? "NORMAL" : type);
    }
    return seats;
}

// The host's table with one copy following its stream, whose Normal
// computer plays the network seat as a peer would: from the copy's game.
struct Match
{
    explicit Match(std::vector<std::string> words, std::uint32_t seed = 1)
        : seats(Seats(words)), host(seats, seed, totals, [this](const StreamItem& item) { Follow(item); }), copy(seats),
          peer(MakeComputerStrategy(Skill::Normal))
    {
        // The words have to hold a NETWORK entry, or networkSeat stays -1, which is no seat's
        // index. With several, the last one counts.
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == "NETWORK")
                networkSeat = static_cast<int>(i);
        host.NetworkSeat(networkSeat)->SetState(CNetworkSeat::State::Taken);
    }

    void Follow(const StreamItem& item)
    {
        stream.push_back(item);
        copy.Push(item);
    }

    // Plays game g on both; false if the copy lost its way.
    bool PlayGame(std::uint64_t g)
    {
        host.StartGame(g, &trace);
        // In one round the host steps on, the copy catches up with what that put out, and the peer
        // answers if the copy awaits its move. The round limit ends a game that would otherwise go
        // on for ever.
        for (int n = 0; n < 100000 && host.Advance(1000); ++n) {
            if (!copy.Advance())
                return false;
            // A move names a row, not a seat, so the seat's row is asked for first.
            const int row = host.RowOfSeat(networkSeat);
            if (copy.AwaitsMoveOf(row)) {
                // The peer decides from the copy's game, so a copy that has drifted from the host
                // can show up as a refused move, which ends the game with false.
                const WireMove wire{static_cast<std::uint8_t>(row), copy.MovesApplied(), *peer.MoveFor(copy.Game())};
                if (!host.OfferMove(networkSeat, wire).empty())
                    return false;
            }
        }
        host.FinishGame();
        // The copy takes in whatever came after the last round, and must then see the game as over
        // too.
        return copy.Advance() && !copy.Game().IsGameInProgress();
    }

    // Plays on until the network seat is to move, without answering it.
    void PlayToNetworkMove()
    {
        host.StartGame(0, nullptr);
        host.Advance(100000);
        copy.Advance();
    }

    // Members are built in this order: seats and totals before the host that is given them, the
    // copy after it. The host's callback uses the copy, so it must not run before the
    // constructor's body.
    std::array<std::string, PlayerSeats::kSeatCount> seats;
    SimTotals totals;
    std::string trace;
    std::vector<StreamItem> stream;
    CHostedTable host;
    CGameCopy copy;
    CComputerPlayer peer;
    int networkSeat = -1;
};

std::string LocalTrace(const std::vector<std::string>& skills, std::uint32_t seed, std::uint64_t nGames)
{
    std::string trace;
    SimTotals totals;
    // One table plays all the games in order, as the one host does in Match.
    auto table = Tournament(skills, seed).NewTable();
    for (std::uint64_t g = 0; g < nGames; ++g)
        table->Play(g, totals, &trace);
    return trace;
}

} // namespace

class HostedTableTest : public QObject
{
    Q_OBJECT
private slots:
    void networkSeatPlaysTheLocalGame_data();
    void networkSeatPlaysTheLocalGame();
    void peersMovesAreChecked_data();
    void peersMovesAreChecked();
    void moveOutOfTurnIsRefused();
    void copyStopsOnAStreamItCannotFollow();
    void droppedSeatIsPlayedByTheComputer();
};

void HostedTableTest::networkSeatPlaysTheLocalGame_data()
{
    QTest::addColumn<QStringList>("hosted");
    QTest::addColumn<QStringList>("local");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("nGames");
    // The local list is the hosted one with NETWORK replaced by NORMAL, the skill of Match's peer.
    // A new row has to keep to this, or the traces differ.
    QTest::newRow("second seat") << QStringList{"NORMAL", "NETWORK"} << QStringList{"NORMAL", "NORMAL"} << 1 << 12;
    QTest::newRow("first of three") << QStringList{"NETWORK", "EXPERT", "DARING"}
                                    << QStringList{"NORMAL", "EXPERT", "DARING"} << 1 << 12;
    QTest::newRow("between computers") << QStringList{"NORMAL", "NETWORK", "EXPERT"}
                                       << QStringList{"NORMAL", "NORMAL", "EXPERT"} << 9 << 40;
}

// Seat for seat the game the simulator plays, and the copy's dice and turns the host's.
void HostedTableTest::networkSeatPlaysTheLocalGame()
{
    QFETCH(QStringList, hosted);
    QFETCH(QStringList, local);
    QFETCH(int, seed);
    QFETCH(int, nGames);
    std::vector<std::string> words;
    for (const QString& w : hosted)
        words.push_back(w.toStdString());
    std::vector<std::string> skills;
    for (const QString& w : local)
        skills.push_back(w.toStdString());
    Match match(words, static_cast<std::uint32_t>(seed));
    SimTotals copyTotals;
    std::string copyTrace;
    for (std::uint64_t g = 0; g < static_cast<std::uint64_t>(nGames); ++g) {
        // Each game gets its own recorder, attached before the host starts the game. The heading
        // is added by hand, since the copy's text is compared whole with the host's trace.
        GameRecorder recorder(match.copy.Game(), copyTotals, &copyTrace);
        match.copy.Game().SetEvents(&recorder);
        copyTrace += "game " + std::to_string(g) + "\n";
        QVERIFY2(match.PlayGame(g), (std::to_string(g) + ": " + match.copy.Failure()).c_str());
        // The copy's game outlives this recorder, so the pointer is taken back before the recorder
        // goes.
        match.copy.Game().SetEvents(nullptr);
        recorder.GameWon();
    }
    // The host is compared with the local games first, then the copy with the host: the line that
    // fails tells which of the two went astray.
    QCOMPARE(match.trace, LocalTrace(skills, static_cast<std::uint32_t>(seed), static_cast<std::uint64_t>(nGames)));
    QCOMPARE(copyTrace, match.trace);
}

void HostedTableTest::peersMovesAreChecked_data()
{
    QTest::addColumn<int>("rowShift");
    QTest::addColumn<int>("numberShift");
    QTest::addColumn<QString>("change"); // what is made of the peer's own move
    // A part of the expected answer, or empty if the move is to be accepted.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("its own, as is") << 0 << 0 << ""
                                    << "";
    QTest::newRow("for another seat") << 1 << 0 << ""
                                      << "another seat";
    QTest::newRow("an earlier move's number") << 0 << -1 << ""
                                              << "already played";
    QTest::newRow("a later move's number") << 0 << 1 << ""
                                           << "already played";
    QTest::newRow("a die not in play") << 0 << 0 << "held"
                                       << "not in play";
    QTest::newRow("nothing set aside") << 0 << 0 << "none"
                                       << "cannot be set aside";
    QTest::newRow("a die that does not score") << 0 << 0 << "all"
                                               << "cannot be set aside";
    QTest::newRow("offered twice") << 0 << 0 << "twice"
                                   << "already played";
}

// Refused and never applied: the game still awaits the seat's move, as it stood.
void HostedTableTest::peersMovesAreChecked()
{
    QFETCH(int, rowShift);
    QFETCH(int, numberShift);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    // The network seat plays first; seed 5's first roll has dice that do not score.
    Match match({"NETWORK", "NORMAL"}, 5);
    match.PlayToNetworkMove();
    QVERIFY(match.host.IsWaitingForSeat());
    const int row = match.host.RowOfSeat(0);
    // Two seats play, so the remainder turns a shift of 1 into the other row. The number is cut to
    // 16 bits: with no move applied yet, a shift of -1 gives 65535.
    WireMove wire{static_cast<std::uint8_t>((row + rowShift) % 2),
                  static_cast<std::uint16_t>(match.copy.MovesApplied() + numberShift),
                  *match.peer.MoveFor(match.copy.Game())};
    const FaceCounts inPlay = match.copy.Game().Board().CountDice(false);
    // One more 1 than is in play, so the move asks for a missing die whatever the roll was.
    if (change == "held")
        wire.move.setAside.c[1] = inPlay.c[1] + 1;
    if (change == "none")
        wire.move.setAside = {};
    if (change == "all")
        wire.move.setAside = inPlay;
    // The first offer is accepted and not yet played when the same move comes again.
    if (change == "twice")
        QCOMPARE(match.host.OfferMove(0, wire), std::string());
    const std::size_t nStream = match.stream.size();
    const std::string answer = match.host.OfferMove(0, wire);
    // Any text contains the empty one, so the first half alone would let a wrongly refused move
    // pass; the second half demands an empty answer exactly when no refusal is expected.
    QVERIFY2(QString::fromStdString(answer).contains(refusal) && answer.empty() == refusal.isEmpty(), answer.c_str());
    // This holds for the accepted move too: an offer puts nothing on the stream by itself, and the
    // host takes the move up when it next advances.
    QCOMPARE(match.stream.size(), nStream);
    match.host.Advance(1);
    // Only an accepted move ends the wait. In the "twice" row that is the first offer, although
    // the second was refused.
    QCOMPARE(match.host.IsWaitingForSeat(), !refusal.isEmpty() && change != "twice");
}

// Sent while the computer at the other seat plays: refused, and the stream has no trace of it.
void HostedTableTest::moveOutOfTurnIsRefused()
{
    Match match({"NORMAL", "NETWORK"});
    match.host.StartGame(0, nullptr);
    match.host.Advance(1);
    QCOMPARE(match.host.Game().CurrentPlayer(), match.host.Game().Rows()[0]);
    const std::size_t nStream = match.stream.size();
    WireMove wire{1, 0, {}};
    wire.move.setAside.c[1] = 1;
    wire.move.bBank = true;
    QCOMPARE(match.host.OfferMove(1, wire), std::string("a move out of turn"));
    // Nor is the move kept for when the seat's turn does come.
    QVERIFY(!match.host.NetworkSeat(1)->HasMove());
    QCOMPARE(match.stream.size(), nStream);
}

// A seed arrives while the copy waits for a move. The check before the push shows that the failure
// comes from that item, and the second Advance that a failed copy stays failed.
void HostedTableTest::copyStopsOnAStreamItCannotFollow()
{
    Match match({"NORMAL", "NETWORK"});
    match.PlayToNetworkMove();
    QVERIFY(match.copy.Failure().empty());
    match.copy.Push({Wire::Type::Seed, 7, {}});
    QVERIFY(!match.copy.Advance());
    QVERIFY(!match.copy.Failure().empty());
    QVERIFY(!match.copy.Advance());
}

// A Normal computer in the peer's place plays what the peer's own Normal would have.
void HostedTableTest::droppedSeatIsPlayedByTheComputer()
{
    Match match({"NORMAL", "NETWORK"});
    // Match marked the seat as taken; now the host plays it itself, so a single Advance runs each
    // game to its end and returns false. The copy is still sent the stream but is not advanced.
    match.host.NetworkSeat(1)->SetState(CNetworkSeat::State::StoodIn);
    for (std::uint64_t g = 0; g < 3; ++g) {
        match.host.StartGame(g, &match.trace);
        QVERIFY(!match.host.Advance(100000));
        match.host.FinishGame();
    }
    QCOMPARE(match.trace, LocalTrace({"NORMAL", "NORMAL"}, 1, 3));
}

QTEST_APPLESS_MAIN(HostedTableTest)
#include "HostedTableTest.moc"
