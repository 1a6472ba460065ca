// A host run by tumbler-sim against peers that break the protocol, on the
// loopback: each is kept out or refused, and the host then plays its games
// with an honest bot as if nothing had happened.
#include "ComputerPlayer.h"
#include "GameCopy.h"
#include "GameHost.h"
#include "InvitationLink.h"
#include "MessageReader.h"
#include "NetworkTls.h"
#include "Payload.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Used for the hosted run and for the local run it is compared with; their traces can match only
// if both play the same number of games.
constexpr int kGames = 3;

QString Sim()
{
    return QStringLiteral(TUMBLER_SIM_PATH);
}

// An event loop may have seen the process end before the wait.
bool Finished(QProcess& process, int ms)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

// The body of a hello: the role byte, then the name. It is not yet framed, so that a row can frame
// it as it likes, for instance with another version.
std::string Hello(std::uint8_t role)
{
    return CPayload().Put8(role).PutText("Mallory").Bytes();
}

// A host that plays kGames games with one NETWORK seat.
struct Host
{
    Host()
    {
        // canReadLine and readLine now look at standard error, where the invitation appears; the
        // trace on standard output stays buffered for the comparison at the end.
        process.setReadChannel(QProcess::StandardError);
        // Port 0 leaves the choice to the system, so runs do not collide, and the link read below
        // tells the test where to connect. The fixed seed lets a local run repeat the same games.
        process.start(Sim(), {"--host", "0", "--seats", "NORMAL,NETWORK", "--games", QString::number(kGames), "--seed",
                              "1", "--trace", "--wait", "1"});
        process.waitForStarted(10000);
        QDeadlineTimer deadline(10000);
        // One read may bring just part of the line, so this goes on until a whole one is there or
        // ten seconds have passed.
        while (!process.canReadLine() && !deadline.hasExpired())
            process.waitForReadyRead(100);
        link = CInvitationLink::Parse(process.readLine().trimmed().toStdString());
    }
    ~Host()
    {
        // A failed QVERIFY returns from the test early; this keeps such a test from leaving its
        // host running.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
    std::optional<CInvitationLink> link;
};

// A peer at the byte level: TLS keyed by the secret given (or none at all),
// its bytes as the row writes them, and what comes back.
class RawPeer : public QObject
{
public:
    enum class Kind { Psk, PlainTls, Tcp };

    RawPeer(Kind kind, const QByteArray& secret)
    {
        // The peer raises no objection of its own to the host's certificate, so it is not the one
        // to break off the handshake.
        if (kind == Kind::PlainTls)
            m_socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        if (kind == Kind::Psk)
            m_socket.setSslConfiguration(NetworkTls::Configuration());
        const QByteArray key = NetworkTls::KeyOf(secret);
        // The key is captured by value, because the handshake asks for it long after the
        // constructor has returned.
        connect(&m_socket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
                [key](QSslPreSharedKeyAuthenticator* p) { NetworkTls::AnswerAsGuest(p, key); });
        connect(&m_socket, &QSslSocket::sslErrors, this, [this] { m_socket.ignoreSslErrors(); });
        connect(&m_socket, &QSslSocket::disconnected, this, [this] { bClosed = true; });
        // A connection that was never made emits no disconnected signal, so its error has to mark
        // the peer closed. An error on a socket still connected does not count as closing.
        connect(&m_socket, &QSslSocket::errorOccurred, this, [this] {
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                bClosed = true;
        });
        connect(&m_socket, &QSslSocket::readyRead, this, &RawPeer::Read);
        m_kind = kind;
    }

    void Connect(const CInvitationLink& link)
    {
        // For TLS, "tumbler" is the name expected in the certificate, in place of the address
        // connected to.
        if (m_kind == Kind::Tcp)
            m_socket.connectToHost(QString::fromStdString(link.Host()), link.Port());
        else
            m_socket.connectToHostEncrypted(QString::fromStdString(link.Host()), link.Port(), "tumbler");
    }
    // With TLS a connected socket is not enough: bytes count as sendable once the handshake is
    // done.
    bool IsReady() const
    {
        return m_kind == Kind::Tcp ? m_socket.state() == QAbstractSocket::ConnectedState : m_socket.isEncrypted();
    }
    void Write(const std::string& bytes) { m_socket.write(bytes.data(), static_cast<qint64>(bytes.size())); }
    // Takes in no more than a few bytes, and tells the kernel to hold as few.
    void StopReading()
    {
        // With Qt's buffer capped at 16 bytes and no longer emptied by Read, the kernel's small
        // buffer fills too, TCP stops the sender, and what the host still writes piles up on its
        // own side.
        m_socket.setReadBufferSize(16);
        m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        m_bReading = false;
    }
    void Close() { m_socket.abort(); }

    std::function<void(const Wire::Message&)> onMessage;
    std::vector<Wire::Message> received;
    // Set once and never cleared, so a wait that begins after the close still sees it.
    bool bClosed = false;

private:
    void Read()
    {
        if (!m_bReading)
            return;
        const QByteArray bytes = m_socket.readAll();
        m_reader.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // One read may hold several messages or end in the middle of one, so every complete
        // message is taken and the rest waits in the reader. Each is stored before onMessage runs,
        // so the callback already finds it in received.
        while (auto message = m_reader.Next()) {
            received.push_back(*message);
            if (onMessage)
                onMessage(*message);
        }
    }

    QSslSocket m_socket;
    CMessageReader m_reader;
    Kind m_kind = Kind::Psk;
    bool m_bReading = true;
};

bool Has(const std::vector<Wire::Message>& messages, Wire::Type type)
{
    return std::any_of(messages.begin(), messages.end(), [type](const Wire::Message& m) { return m.type == type; });
}

// An honest bot plays the host's games to their end; the host's trace is the local one.
void HostStillPlays(Host& host)
{
    // Takes the place of the NETWORK seat, without which the games do not begin. A failed check in
    // here returns from this helper alone, not from the test that called it.
    QProcess bot;
    bot.start(Sim(), {"--join", QString::fromStdString(host.link->Format())});
    QVERIFY(Finished(host.process, 30000));
    // The host returns 0 only if its event loop ended and its output could be written.
    QCOMPARE(host.process.exitCode(), 0);
    QVERIFY(Finished(bot, 10000));
    QCOMPARE(bot.exitCode(), 0);
    QProcess local;
    local.start(Sim(), {"--seats", "NORMAL,NORMAL", "--games", QString::number(kGames), "--seed", "1", "--trace"});
    QVERIFY(local.waitForFinished(10000));
    const QByteArray expected = local.readAllStandardOutput();
    const QByteArray hosted = host.process.readAllStandardOutput();
    // Only the text before the first "tumbler-sim: " is compared, which is the trace. The report
    // after it is built from the seat words, and these differ: NORMAL,NETWORK against
    // NORMAL,NORMAL.
    QCOMPARE(hosted.left(hosted.indexOf("tumbler-sim: ")), expected.left(expected.indexOf("tumbler-sim: ")));
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. Every test starts a host
// process of its own, so no peer's misdeeds carry over into the next row.
class HostilePeersTest : public QObject
{
    Q_OBJECT
private slots:
    void hostilePeerIsDropped_data();
    void hostilePeerIsDropped();
    void badMovesAreRefusedNeverPlayed_data();
    void badMovesAreRefusedNeverPlayed();
    void peersBeyondTheCapAreTurnedAway();
    void watcherThatStopsReadingIsDropped();
};

void HostilePeersTest::hostilePeerIsDropped_data()
{
    using K = RawPeer::Kind;
    // A good hello for a seat, which several rows cut short, double or send without TLS, so that
    // each breaks one thing.
    const std::string hello = Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleSeat));
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bRightSecret");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("withinMs");
    QTest::addColumn<QString>("refusal"); // the words it is told, if any
    QTest::addColumn<bool>("bWelcomed");  // its hello was a good one
    QTest::newRow("no secret: TLS without the key") << int(K::PlainTls) << false << QByteArray() << 6000 << "" << false;
    QTest::newRow("wrong secret") << int(K::Psk) << false << QByteArray() << 6000 << "" << false;
    // The hello itself is good; what is wrong is that it arrives unencrypted.
    QTest::newRow("no TLS") << int(K::Tcp) << true << QByteArray::fromStdString(hello) << 6000 << "" << false;
    QTest::newRow("garbage") << int(K::Psk) << true << QByteArray("GET / HTTP/1.1\r\n\r\n") << 2000 << "" << false;
    QTest::newRow("oversize") << int(K::Psk) << true << QByteArray("TB\x01\x02\xff\xff", 6) << 2000 << "" << false;
    // The length is given because the bytes contain zeros: without it QByteArray would stop at the
    // first one and hold 4 bytes instead of 6.
    QTest::newRow("unknown type") << int(K::Psk) << true << QByteArray("TB\x01\x7f\x00\x00", 6) << 2000 << "" << false;
    // The first 8 bytes of a good hello and then nothing more: the host has no fault to find, only
    // a message that never ends, so the row allows it longer than the 2 seconds of the garbage
    // row.
    QTest::newRow("half a message") << int(K::Psk) << true << QByteArray::fromStdString(hello.substr(0, 8)) << 7000
                                    << "" << false;
    QTest::newRow("silence") << int(K::Psk) << true << QByteArray() << 7000 << "" << false;
    // The hello is good and earns a Welcome; the 200 pings sent in the same write are what must
    // get the peer dropped.
    QByteArray flood = QByteArray::fromStdString(Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleWatch)));
    for (int i = 0; i < 200; ++i)
        flood += QByteArray::fromStdString(Wire::Frame(Wire::Type::Ping, {}));
    QTest::newRow("flood") << int(K::Psk) << true << flood << 2000 << "" << true;
    // The last argument puts version 2 in the frame. The refusal must name both versions, so that
    // a person can tell which side is the older.
    QTest::newRow("another version") << int(K::Psk) << true
                                     << QByteArray::fromStdString(
                                            Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleSeat), 2))
                                     << 2000 << "version 1 of Tumbler's network protocol, yours speaks version 2"
                                     << false;
    // The first hello is answered with a Welcome, so this row expects one even though the second
    // hello ends the connection.
    QTest::newRow("hello twice") << int(K::Psk) << true << QByteArray::fromStdString(hello + hello) << 2000 << ""
                                 << true;
}

// Dropped within seconds, never seated unless its hello was good; the host
// goes on as if it had never come.
void HostilePeersTest::hostilePeerIsDropped()
{
    QFETCH(int, kind);
    QFETCH(bool, bRightSecret);
    QFETCH(QByteArray, bytes);
    QFETCH(int, withinMs);
    QFETCH(QString, refusal);
    QFETCH(bool, bWelcomed);
    Host host;
    QVERIFY(host.link);
    const QByteArray secret = bRightSecret ? QByteArray::fromStdString(host.link->Secret()) : "not the secret";
    RawPeer peer(static_cast<RawPeer::Kind>(kind), secret);
    peer.Connect(*host.link);
    // The result is not checked: a peer with a wrong secret may be closed without ever being
    // ready, and that is a fair outcome here.
    QTest::qWaitFor([&] { return peer.IsReady() || peer.bClosed; }, 5000);
    if (!bytes.isEmpty() && peer.IsReady())
        peer.Write(bytes.toStdString());
    QElapsedTimer clock;
    clock.start();
    // The time runs from after the write, not from the connection; a peer closed already passes at
    // once.
    QVERIFY(QTest::qWaitFor([&] { return peer.bClosed; }, withinMs));
    // Compared both ways: a Welcome to a peer with no good hello fails the row, and so does a
    // missing one where the hello was good.
    QCOMPARE(Has(peer.received, Wire::Type::Welcome), bWelcomed);
    if (!refusal.isEmpty()) {
        QVERIFY(Has(peer.received, Wire::Type::Refuse));
        // Looks at the first message received, so the refusal must come before anything else.
        QVERIFY2(QString::fromStdString(peer.received.front().payload).contains(refusal),
                 peer.received.front().payload.c_str());
    }
    HostStillPlays(host);
}

void HostilePeersTest::badMovesAreRefusedNeverPlayed_data()
{
    // The first column picks the fault that the test builds into a move; the second is what the
    // host's log must say about it.
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("a move for another seat") << "other seat" << QByteArray("refused a move for another seat");
    QTest::newRow("a repeated move") << "twice" << QByteArray("refused a move already played");
    // A move number one too high is answered with the same words as a repeated move.
    QTest::newRow("a move of a later position") << "later" << QByteArray("refused a move already played");
    QTest::newRow("an impossible move") << "nothing kept" << QByteArray("refused an impossible move");
}

// A seated peer that plays its own seat, but sends one bad move at its
// first turn: refused and logged, never played; the games are the local ones.
void HostilePeersTest::badMovesAreRefusedNeverPlayed()
{
    QFETCH(QString, bad);
    QFETCH(QByteArray, logged);
    Host host;
    QVERIFY(host.link);
    RawPeer peer(RawPeer::Kind::Psk, QByteArray::fromStdString(host.link->Secret()));
    std::unique_ptr<CGameCopy> copy;
    const CComputerPlayer computer(MakeComputerStrategy(Skill::Normal));
    int row = -1;
    bool bSentBad = false;
    std::pair<std::uint32_t, int> sent{0, -1};
    // Set before connecting, so that no message can arrive unhandled. It follows the game on a
    // copy and answers whenever its own seat is to move.
    peer.onMessage = [&](const Wire::Message& message) {
        if (message.type == Wire::Type::Welcome) {
            CPayload payload(message.payload);
            // The Welcome holds the row given to this peer and then one text per seat, and must be
            // read in that order. The copy needs those texts, so no stream item can be applied
            // before it.
            row = *payload.Get8();
            std::array<std::string, PlayerSeats::kSeatCount> seats;
            for (std::string& seat : seats)
                seat = *payload.GetText(255);
            copy = std::make_unique<CGameCopy>(seats);
            return;
        }
        // Messages that are not part of the game's stream yield no item and are passed over.
        const auto item = StreamItem::From(message);
        if (!item || !copy)
            return;
        copy->Push(*item);
        copy->Advance();
        // Games started and moves applied together name one turn. At {1, 4}, say, a further item
        // that applies no move leaves the pair unchanged, and the move is not sent again. The
        // starting {0, -1} matches no turn, as no count is negative.
        const std::pair<std::uint32_t, int> due{copy->GamesStarted(), copy->MovesApplied()};
        if (!copy->AwaitsMoveOf(row) || sent == due)
            return;
        sent = due;
        // The same NORMAL strategy that plays this seat in the local run, worked out on the copied
        // game, so both runs should choose alike.
        WireMove wire{static_cast<std::uint8_t>(row), copy->MovesApplied(), *computer.MoveFor(copy->Game())};
        if (!bSentBad) {
            bSentBad = true;
            WireMove wrong = wire;
            // Two seats are in play, so 1 - row turns 0 into 1 and 1 into 0.
            if (bad == "other seat")
                wrong.nRow = static_cast<std::uint8_t>(1 - row);
            if (bad == "later")
                wrong.nMoveNumber += 1;
            if (bad == "nothing kept")
                wrong.move.setAside = {};
            // Here the right move goes first and the unchanged copy after it is the repeat; the
            // return keeps a third from following. In the other cases the bad move goes first and
            // the right one follows below, so the game can go on.
            if (bad == "twice")
                peer.Write(Wire::Frame(Wire::Type::Move, wire.Encode()));
            peer.Write(Wire::Frame(Wire::Type::Move, wrong.Encode()));
            if (bad == "twice")
                return;
        }
        peer.Write(Wire::Frame(Wire::Type::Move, wire.Encode()));
    };
    peer.Connect(*host.link);
    QVERIFY(QTest::qWaitFor([&] { return peer.IsReady(); }, 5000));
    peer.Write(Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleSeat)));
    // Also ends when the peer is closed, so a drop fails at the next line instead of using up the
    // 30 seconds.
    QVERIFY(QTest::qWaitFor([&] { return Has(peer.received, Wire::Type::Finish) || peer.bClosed; }, 30000));
    QVERIFY(Has(peer.received, Wire::Type::Finish));
    // The result is kept and the log read first, so that the log can be shown if the host did not
    // end.
    const bool bEnded = Finished(host.process, 10000);
    const QByteArray log = host.process.readAllStandardError();
    QVERIFY2(bEnded, log.constData());
    QVERIFY2(log.contains(logged), log.constData());
    // A drop is accepted only when the log also says that every game is played; otherwise the bad
    // move has cost the peer its seat.
    QVERIFY2(!log.contains("dropped the peer") || log.contains("every game is played"), log.constData());
    QProcess local;
    local.start(Sim(), {"--seats", "NORMAL,NORMAL", "--games", QString::number(kGames), "--seed", "1", "--trace"});
    QVERIFY(local.waitForFinished(10000));
    const QByteArray expected = local.readAllStandardOutput();
    const QByteArray hosted = host.process.readAllStandardOutput();
    // The same trace as a local run shows that the bad move left no mark on the games.
    QCOMPARE(hosted.left(hosted.indexOf("tumbler-sim: ")), expected.left(expected.indexOf("tumbler-sim: ")));
}

// Watchers with the secret, more than the host holds: the ones beyond the cap
// are let go at once; once they have gone, a bot still gets its seat.
void HostilePeersTest::peersBeyondTheCapAreTurnedAway()
{
    constexpr int kMostPeers = CGameHost::kMostPeers;
    constexpr int kBeyond = 3;
    Host host;
    QVERIFY(host.link);
    std::vector<std::unique_ptr<RawPeer>> peers;
    // Joining them all takes longer than a silent peer is kept.
    QTimer ping;
    // Walks the list that the loop below is adding to. This is sound because the timer fires only
    // while an event loop runs, never during push_back.
    QObject::connect(&ping, &QTimer::timeout, [&] {
        for (const auto& peer : peers)
            if (peer->IsReady() && !peer->bClosed)
                peer->Write(Wire::Frame(Wire::Type::Ping, {}));
    });
    ping.start(500);
    for (int i = 0; i < kMostPeers + kBeyond; ++i) {
        peers.push_back(std::make_unique<RawPeer>(RawPeer::Kind::Psk, QByteArray::fromStdString(host.link->Secret())));
        peers.back()->Connect(*host.link);
        // Joins one at a time. A peer beyond the cap may be closed before its handshake is done,
        // so either outcome ends the wait.
        QVERIFY(QTest::qWaitFor([&] { return peers.back()->IsReady() || peers.back()->bClosed; }, 5000));
        if (peers.back()->IsReady())
            peers.back()->Write(Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleWatch)));
        QTest::qWait(20);
    }
    // A peer that was welcomed but has since been closed counts as turned away and not here, so no
    // peer is in both counts.
    auto welcomed = [&] {
        return std::count_if(peers.begin(), peers.end(),
                             [](const auto& p) { return Has(p->received, Wire::Type::Welcome) && !p->bClosed; });
    };
    auto turnedAway = [&] {
        return std::count_if(peers.begin(), peers.end(), [](const auto& p) { return p->bClosed; });
    };
    // Both counts must be exact at the same moment: too few welcomed fails as surely as too many.
    QVERIFY(QTest::qWaitFor([&] { return welcomed() == kMostPeers && turnedAway() == kBeyond; }, 5000));
    for (const auto& peer : peers)
        peer->Close();
    // Gives the host time to notice the closed connections and free their places before the bot
    // asks for one.
    QTest::qWait(200);
    HostStillPlays(host);
}

// A watcher that pings but never reads, while the computer plays a dropped
// seat at full speed: let go once the host holds a megabyte it will not take.
void HostilePeersTest::watcherThatStopsReadingIsDropped()
{
    QProcess host;
    host.setReadChannel(QProcess::StandardError);
    // Not the Host struct, which plays just three games: 30000 are needed to send more than the
    // buffers along the way can hold. Without --trace, nothing of this piles up on standard
    // output.
    host.start(Sim(), {"--host", "0", "--seats", "NORMAL,NETWORK", "--games", "30000", "--seed", "1", "--wait", "1"});
    QVERIFY(host.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return host.canReadLine(); }, 10000));
    const auto link = CInvitationLink::Parse(host.readLine().trimmed().toStdString());
    QVERIFY(link);
    RawPeer watcher(RawPeer::Kind::Psk, QByteArray::fromStdString(link->Secret()));
    watcher.Connect(*link);
    QVERIFY(QTest::qWaitFor([&] { return watcher.IsReady(); }, 5000));
    watcher.Write(Wire::Frame(Wire::Type::Hello, Hello(Wire::kRoleWatch)));
    // Lets the hello go out and be answered before the peer goes deaf.
    QTest::qWait(100);
    watcher.StopReading();
    QTimer ping;
    // The pings go on so that silence cannot be the reason for the drop.
    QObject::connect(&ping, &QTimer::timeout, [&] { watcher.Write(Wire::Frame(Wire::Type::Ping, {})); });
    ping.start(500);
    QByteArray log;
    {
        // The bot is needed only to fill the seat and start the games. It is then killed, and the
        // games no longer wait for a guest's answers.
        QProcess bot;
        bot.start(Sim(), {"--join", QString::fromStdString(link->Format())});
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Each read empties the channel, so the pieces are gathered in log; a phrase may
                // be split between two reads.
                log += host.readAllStandardError();
                return log.contains("the games begin");
            },
            10000));
        bot.kill();
        bot.waitForFinished(5000);
    }
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     log += host.readAllStandardError();
                     // Waits for the reason itself, so that a watcher dropped on other grounds
                     // does not pass.
                     return log.contains("it stopped reading");
                 },
                 20000),
             log.constData());
    QVERIFY(Finished(host, 30000));
    // Losing both the bot and the watcher must not keep the host from finishing its run with
    // success.
    QCOMPARE(host.exitCode(), 0);
}

// The guiless main sets up a QCoreApplication, which gives the sockets and timers their event loop
// without needing a display.
QTEST_GUILESS_MAIN(HostilePeersTest)
#include "HostilePeersTest.moc"
