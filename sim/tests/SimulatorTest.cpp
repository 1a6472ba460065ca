/*
 * Checks the simulator from two sides: options, runs and reports are called directly in this
 * process, and the built program is started through a shell for its exit status and its output.
 * TraceOf plays a run in memory for the tests that compare traces. Qt Test calls the slot ending
 * in _data first and then runs the test of that name once for each row. The tests share no state,
 * so each can be run alone.
 */
#include "FdStreamBuf.h"
#include "SimOptions.h"
#include "RuleBooks.h"
#include "SimReport.h"
#include "Tournament.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Plays a run into a string and returns the trace, copying the totals out only when asked. The
// progress function is left empty, so Run has to cope without one.
QString TraceOf(std::uint32_t seed, std::uint64_t games, unsigned threads, SimTotals* pTotals = nullptr,
                std::vector<std::string> skills = {"NORMAL", "NORMAL"})
{
    std::ostringstream trace;
    const Tournament tournament(std::move(skills), seed);
    const SimTotals totals = tournament.Run(games, threads, &trace, {});
    if (pTotals)
        *pTotals = totals;
    return QString::fromStdString(trace.str());
}

} // namespace

class SimulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesOptions_data();
    void parsesOptions();
    void refusesUnknownSkillWords_data();
    void refusesUnknownSkillWords();
    void badArgumentsExitWithUsage_data();
    void badArgumentsExitWithUsage();
    void lostOutputExitsOne_data();
    void lostOutputExitsOne();
    void nonBlockingOutputIsWaitedFor();
    void traceIsTheSameForAnyThreadCount();
    void traceAddsUpToTheWinner();
    void totalsAreConsistent();
    void jsonSummaryHasEveryField();
    void outputOfAKnownRunNeverChanges_data();
    void outputOfAKnownRunNeverChanges();
};

// The error column holds a piece of the expected message, not the whole. Two rows are also
// recognised by their arguments in parsesOptions, which then checks the parsed values; a new row
// with ten arguments, or with four starting with --rule, would be taken for one of them.
void SimulatorTest::parsesOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::newRow("defaults") << QStringList{} << "";
    // The seed is the largest that fits 32 bits; the row "seed too big" is one above it.
    QTest::newRow("all options") << QStringList{"--seats",   "DARING,CAUTIOUS,NORMAL",
                                                "--games",   "5",
                                                "--seed",    "4294967295",
                                                "--threads", "3",
                                                "--trace",   "--json"}
                                 << "";
    QTest::newRow("inline values") << QStringList{"--games=7", "--seats=NORMAL"} << "";
    QTest::newRow("unknown option") << QStringList{"--fast"} << "unknown option";
    QTest::newRow("missing value") << QStringList{"--games"} << "needs a value";
    QTest::newRow("malformed number") << QStringList{"--games", "12x"} << "--games";
    QTest::newRow("negative games") << QStringList{"--games", "-1"} << "--games";
    QTest::newRow("zero games") << QStringList{"--games", "0"} << "at least 1";
    QTest::newRow("seed too big") << QStringList{"--seed", "4294967296"} << "--seed";
    QTest::newRow("zero threads") << QStringList{"--threads", "0"} << "at least 1";
    QTest::newRow("no seats") << QStringList{"--seats", ""} << "at least one";
    // None of these seven is a skill word, but the message must be about their number.
    QTest::newRow("seven seats") << QStringList{"--seats", "a,b,c,d,e,f,g"} << "at most 6";
    QTest::newRow("six seats") << QStringList{"--seats", "NORMAL,DARING,CAUTIOUS,NORMAL,DARING,CAUTIOUS"} << "";
    QTest::newRow("expert seats") << QStringList{"--seats", "EXPERT,NORMAL,EXPERT"} << "";
    QTest::newRow("flag with value") << QStringList{"--trace=1"} << "takes no value";
    QTest::newRow("the solver's figures") << QStringList{"--solve"} << "";
    // The message repeats what was typed, so a line break in it must come out as the two
    // characters \n to keep the message on one line.
    QTest::newRow("line break in option") << QStringList{"--fast\nlane"} << "unknown option: --fast\\nlane";
    QTest::newRow("line break in number") << QStringList{"--games", "1\r\n2"} << ": 1\\r\\n2";
    QTest::newRow("control character in number") << QStringList{"--seed=7\x1b"} << ": 7\\x1B";
    QTest::newRow("a rule book") << QStringList{"--rules", "farkle"} << "";
    // The goal is given before the book and the fresh-dice rule after it. Both must hold in the
    // result, so a book may not wipe out single rules named earlier.
    QTest::newRow("rules on a book") << QStringList{"--rule", "goal=5000", "--rules=Farkle", "--rule=fresh-dice=off"}
                                     << "";
    QTest::newRow("unknown book") << QStringList{"--rules", "Yahtzee"} << "there is no book \"Yahtzee\"";
    QTest::newRow("unknown rule") << QStringList{"--rule", "speed=1"} << "--rule: there is no rule \"speed\"";
    // Only the first equals sign ends the option name; the rest, goal=7, is the rule.
    QTest::newRow("rule out of range") << QStringList{"--rule=goal=7"} << "goal takes a number from 1000";
    QTest::newRow("rule without a value") << QStringList{"--rule", "goal"} << "KEY=VALUE";
    QTest::newRow("line break in a rule") << QStringList{"--rule", "goal=1\n0"} << "not \"1\\n0\"";
    QTest::newRow("hosted") << QStringList{"--host", "0", "--seats", "NORMAL,NETWORK", "--wait=5", "--address", "::1"}
                            << "";
    // The same seat word is accepted in the row above, where --host is given.
    QTest::newRow("network seat not hosted") << QStringList{"--seats", "NORMAL,NETWORK"} << "needs --host";
    QTest::newRow("port too big") << QStringList{"--host", "65536"} << "--host";
    QTest::newRow("no wait") << QStringList{"--host", "0", "--wait", "0"} << "--wait";
    QTest::newRow("wait without host") << QStringList{"--wait", "5"} << "goes with --host or --join";
    QTest::newRow("address without host") << QStringList{"--join", "tumbler://x", "--address", "::1"} << "--address";
    QTest::newRow("joined") << QStringList{"--join", "tumbler://x", "--skill", "EXPERT", "--wait", "2"} << "";
    QTest::newRow("joined with seats") << QStringList{"--join", "tumbler://x", "--seats", "NORMAL"} << "--seats goes";
    QTest::newRow("hosted under house rules")
        << QStringList{"--host", "0", "--rules", "Farkle"} << "do not go with --host";
    QTest::newRow("hosted and joined") << QStringList{"--host", "0", "--join", "tumbler://x"} << "neither";
    QTest::newRow("skill without join") << QStringList{"--skill", "NORMAL"} << "goes with --join";
    QTest::newRow("skill not a word") << QStringList{"--join", "l", "--skill", "NETWORK"} << "not a skill word";
}

// Parses the row's arguments without starting the program. A refused row must have no options at
// all, so that a caller cannot go on with half-read ones.
void SimulatorTest::parsesOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    const SimOptions::Result r = SimOptions::Parse(argv);
    if (error.isEmpty()) {
        QVERIFY2(r.options.has_value(), r.error.c_str());
    } else {
        QVERIFY(!r.options);
        QVERIFY2(QString::fromStdString(r.error).contains(error), r.error.c_str());
        // The error is printed as one line above the usage line.
        QVERIFY2(r.error.find_first_of("\r\n") == std::string::npos, r.error.c_str());
    }
    // Only the row "rules on a book" has this shape. The whole rule set is compared, so a rule
    // that changed by accident shows up too.
    if (args.size() == 4 && args[0] == "--rule") {
        RuleSet expected = *RuleBooks::Find("Farkle");
        expected.nGoal = 5000;
        expected.bFreshDice = false;
        QVERIFY(r.options->rules == expected);
    }
    // Only the row "all options" has ten arguments.
    if (args.size() == 10) {
        QCOMPARE(r.options->seats, (std::vector<std::string>{"DARING", "CAUTIOUS", "NORMAL"}));
        QCOMPARE(r.options->nGames, std::uint64_t(5));
        QCOMPARE(*r.options->seed, 4294967295u);
        QCOMPARE(r.options->nThreads, 3u);
        QVERIFY(r.options->bTrace && r.options->bJson);
    }
}

// Each row has one bad word. The rows are byte arrays because some are not valid UTF-8, and a
// QString could not carry those bytes unchanged.
void SimulatorTest::refusesUnknownSkillWords_data()
{
    QTest::addColumn<QByteArray>("seats");
    QTest::addColumn<QByteArray>("named"); // the word as the error quotes it, with its seat
    QTest::newRow("lower case") << QByteArray("daring") << QByteArray("\"daring\" for seat 1");
    QTest::newRow("expert in lower case") << QByteArray("EXPERT,expert") << QByteArray("\"expert\" for seat 2");
    QTest::newRow("misspelt") << QByteArray("NORMAL,CAUTOUS") << QByteArray("\"CAUTOUS\" for seat 2");
    QTest::newRow("unknown word") << QByteArray("FOO,NORMAL") << QByteArray("\"FOO\" for seat 1");
    // Semicolons part the fields of a seat line such as "-;INACTIVE;NORMAL", so a word holding one
    // must be refused whole and not reach the profile as an extra field.
    QTest::newRow("type word after a semicolon") << QByteArray("NORMAL;HUMAN") << QByteArray("\"NORMAL;HUMAN\"");
    // Words are not trimmed: the space belongs to the word and is quoted with it.
    QTest::newRow("space after the comma") << QByteArray("NORMAL, DARING") << QByteArray("\" DARING\" for seat 2");
    QTest::newRow("empty word") << QByteArray("NORMAL,,DARING") << QByteArray("\"\" for seat 2");
    // A comma at the end starts one more seat, whose word is empty; it is not ignored.
    QTest::newRow("trailing comma") << QByteArray("NORMAL,") << QByteArray("\"\" for seat 2");
    QTest::newRow("byte that is not UTF-8") << QByteArray("N\xFFRMAL") << QByteArray("\"N\\xFFRMAL\"");
    // C3 opens a two-byte sequence whose second byte is not there.
    QTest::newRow("truncated sequence") << QByteArray("NORMAL\xC3") << QByteArray("\"NORMAL\\xC3\"");
    // C0 AF would spell a slash in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QByteArray("\"\\xC0\\xAF\"");
    // ED A0 80 would be U+D800, half of a surrogate pair and no character of its own.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\"\\xED\\xA0\\x80\"");
    // C2 85 is well-formed UTF-8 for U+0085, but a control character, so it is escaped byte by
    // byte.
    QTest::newRow("C1 control") << QByteArray("NOR\xC2\x85MAL") << QByteArray("\"NOR\\xC2\\x85MAL\"");
    QTest::newRow("line break") << QByteArray("NOR\nMAL") << QByteArray("\"NOR\\nMAL\"");
    // C3 96 is a printable letter: the word is still refused, but quoted as it was typed.
    QTest::newRow("UTF-8 letter shown as typed") << QByteArray("N\xC3\x96RMAL") << QByteArray("\"N\xC3\x96RMAL\"");
}

// Besides naming the word, the message must list the accepted ones and stay on one line, whatever
// bytes were typed.
void SimulatorTest::refusesUnknownSkillWords()
{
    QFETCH(QByteArray, seats);
    QFETCH(QByteArray, named);
    const SimOptions::Result r = SimOptions::Parse({"--games", "3", "--seats", seats.toStdString(), "--json"});
    QVERIFY(!r.options);
    const QByteArray error = QByteArray::fromStdString(r.error);
    QVERIFY2(error.startsWith("--seats: ") && error.contains(named) && error.contains("is not a skill word") &&
                 error.endsWith("the words are DARING, NORMAL, CAUTIOUS and EXPERT"),
             error.constData());
    QVERIFY2(!error.contains('\n') && !error.contains('\r'), error.constData());
}

// The arguments are shell text, so quotes and substitutions are resolved by sh before the
// simulator sees them.
void SimulatorTest::badArgumentsExitWithUsage_data()
{
    QTest::addColumn<QString>("args"); // as the shell reads them
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("malformed number") << "--games zero" << QByteArray("--games");
    QTest::newRow("lower-case skill") << "--json --seats daring" << QByteArray("\"daring\"");
    // Without the single quotes the shell would end the command at the semicolon.
    QTest::newRow("skill with a type word") << "--json --seats 'NORMAL;HUMAN'" << QByteArray("\"NORMAL;HUMAN\"");
    QTest::newRow("empty skill word") << "--json --seats NORMAL," << QByteArray("\"\" for seat 2");
    // Octal 377 is the byte FF, made by printf because the script itself is passed as text.
    QTest::newRow("byte that is not UTF-8")
        << "--json --seats \"$(printf 'N\\377RMAL')\"" << QByteArray("\"N\\xFFRMAL\"");
    QTest::newRow("unknown rule") << "--json --rule speed=1" << QByteArray("there is no rule \"speed\"");
    QTest::newRow("rule out of range") << "--solve --rule three-pairs=25" << QByteArray("not \"25\"");
    QTest::newRow("unknown book") << "--rules Yahtzee" << QByteArray("the books are Tumbler and Farkle");
}

// Starts the real program with bad arguments and checks the status, the silence on standard output
// and the exact shape of standard error.
void SimulatorTest::badArgumentsExitWithUsage()
{
    QFETCH(QString, args);
    QFETCH(QByteArray, named);
    QProcess sim;
    // The path after the script becomes $0 in it. With exec the simulator takes the shell's place,
    // so the exit code read below is its own.
    sim.start("sh", {"-c", "exec \"$0\" " + args, TUMBLER_SIM_PATH});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 2);
    // Nothing at all on the standard output, so a script reading the JSON never
    // gets half an object or a seat word that is not UTF-8.
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    const QList<QByteArray> lines = sim.readAllStandardError().split('\n');
    // Splitting text that ends in a line break leaves an empty last piece. With a usage text of
    // one line that makes three pieces: the error, the usage and the empty one, or 2 + 1.
    const qsizetype nUsageLines = QByteArray(SimOptions::kUsage).count('\n') + 1;
    QCOMPARE(lines.size(), 2 + nUsageLines);
    QVERIFY2(lines[0].startsWith("tumbler-sim: ") && lines[0].contains(named), lines[0].constData());
    QVERIFY(lines[1].startsWith("usage: tumbler-sim"));
    QVERIFY(lines.back().isEmpty());
}

void SimulatorTest::lostOutputExitsOne_data()
{
    // Bash lines run with the simulator as $0. The long runs would play for
    // hours: they pass only by stopping soon after the output is lost.
    const QString longRun = "--games 4294967296 --threads 4";
    // Ignoring SIGPIPE is inherited by the simulator, so a write to a closed pipe fails with an
    // error instead of killing it. PIPESTATUS[0] is the simulator's status; the plain pipeline
    // status would be the reader's. It is a bash feature, hence bash and not sh.
    const QString readerGone = "trap '' PIPE; \"$0\" %1 | %2; exit ${PIPESTATUS[0]}";
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("reason"); // empty: the run succeeds, with nothing on standard error
    // Writes to /dev/full fail as on a disk with no room left.
    QTest::newRow("summary to a full disk") << "\"$0\" --games 20 > /dev/full" << QByteArray("No space left on device");
    QTest::newRow("JSON to a full disk") << "\"$0\" --games 20 --json > /dev/full"
                                         << QByteArray("No space left on device");
    QTest::newRow("usage to a full disk") << "\"$0\" --help > /dev/full" << QByteArray("No space left on device");
    QTest::newRow("solver's figures to a full disk")
        << "\"$0\" --solve > /dev/full" << QByteArray("No space left on device");
    QTest::newRow("long trace to a full disk")
        << "\"$0\" --trace " + longRun + " > /dev/full" << QByteArray("No space left on device");
    // The shell closes standard output before the simulator starts. A summary is written only
    // after the games, so waiting for its first write to fail would take far too long.
    QTest::newRow("long summary, output closed") << "\"$0\" " + longRun + " >&-" << QByteArray("Bad file descriptor");
    QTest::newRow("long trace, output closed")
        << "\"$0\" --trace " + longRun + " >&-" << QByteArray("Bad file descriptor");
    QTest::newRow("JSON, output closed") << "\"$0\" --json --games 20 >&-" << QByteArray("Bad file descriptor");
    QTest::newRow("long trace, reader gone after 100 bytes")
        << readerGone.arg("--trace " + longRun, "head -c 100 > /dev/null") << QByteArray("Broken pipe");
    // The reader leaves at once and the run has nothing to print yet, so the loss must be noticed
    // without a write.
    QTest::newRow("long summary, reader gone before the start")
        << readerGone.arg(longRun, "true") << QByteArray("Broken pipe");
    // Here the reader is still there at the start and goes away 0.3 seconds into the run.
    QTest::newRow("long JSON, reader gone during the run")
        << readerGone.arg("--json " + longRun, "sleep 0.3") << QByteArray("Broken pipe");
    // The last two rows are the counterpart: output that arrives must not be reported as lost.
    QTest::newRow("trace read to its end") << readerGone.arg("--trace --games 300", "cat > /dev/null") << QByteArray();
    QTest::newRow("JSON to a file") << "\"$0\" --json --games 20 > /dev/null" << QByteArray();
}

// Runs the row's script and expects either a clean finish or status 1 with the system's reason on
// one line.
void SimulatorTest::lostOutputExitsOne()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, reason);
    if (script.contains("/dev/full") && !QFile::exists("/dev/full"))
        QSKIP("this system has no /dev/full");
    QProcess sim;
    sim.start("bash", {"-c", script, TUMBLER_SIM_PATH});
    QVERIFY(sim.waitForStarted());
    // Twenty seconds are plenty for stopping early and far too few for playing the long runs out.
    if (!sim.waitForFinished(20000)) {
        sim.kill();
        sim.waitForFinished();
        QFAIL("the run went on with its output lost");
    }
    // An exit code means something only after a normal exit, so this is checked first.
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    // Standard error is a pipe here and no terminal, so no progress is drawn and the text can be
    // compared whole.
    const QByteArray error = sim.readAllStandardError();
    if (reason.isEmpty()) {
        QCOMPARE(sim.exitCode(), 0);
        QCOMPARE(error, QByteArray());
    } else {
        QCOMPARE(sim.exitCode(), 1);
        QCOMPARE(error, "tumbler-sim: cannot write the output: " + reason + "\n");
    }
}

// An output that another program left non-blocking refuses writes while its
// pipe is full; that is no failure, and not a byte may be lost over it.
void SimulatorTest::nonBlockingOutputIsWaitedFor()
{
    // Both ends are non-blocking, so the reader below has to wait for its data as well.
    int ends[2];
    QCOMPARE(::pipe2(ends, O_NONBLOCK), 0);
    // One mebibyte is far more than a pipe holds by default, so the writer is bound to meet a full
    // one.
    std::string sent(1 << 20, '\0');
    // The letters repeat every 23 bytes, which does not divide the usual block sizes: a lost block
    // of 4096 bytes would shift them by 2 and spoil the comparison.
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>('a' + i % 23);
    std::string received;
    // Empties the pipe at the same time as the main thread fills it; with both jobs on one thread
    // the writer would wait for ever.
    std::thread reader([&] {
        char chunk[4096];
        for (;;) {
            pollfd readable{ends[0], POLLIN, 0};
            ::poll(&readable, 1, -1);
            // Zero is the end of the data, once the writing end is closed. EAGAIN only means that
            // nothing is there yet, so the loop polls again; other errors end it.
            const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
            if (n > 0)
                received.append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                return;
        }
    });
    FdStreamBuf buffer(ends[1]);
    std::ostream out(&buffer);
    out << sent.substr(0, 100) << sent.substr(100); // one held in the buffer, one written straight through
    // Closing comes before joining: the reader stops only at the end of the data, which it cannot
    // see while the writing end is open.
    const bool bClosed = buffer.Close();
    // The checks wait until after the join. A failed one returns from the test at once, and
    // destroying a thread that is not yet joined would end the whole program.
    reader.join();
    ::close(ends[0]);
    QCOMPARE(buffer.Error(), 0);
    QVERIFY(bClosed);
    QVERIFY(received == sent);
}

// Compares whole traces, character by character, between runs that differ only in their number of
// threads.
void SimulatorTest::traceIsTheSameForAnyThreadCount()
{
    const QString one = TraceOf(1, 1, 1);
    // Eight threads for a single game: most of them find nothing to play, and that must not show.
    QCOMPARE(TraceOf(1, 1, 8), one);
    QVERIFY(one.startsWith("game 0\nroll 1 "));
    // Two seats, so the line names seat 1 or 2 and ends with two scores; the trace ends with its
    // line break.
    QVERIFY(QRegularExpression("\nwinner [12] rounds \\d+ scores \\d+ \\d+\n$").match(one).hasMatch());

    SimTotals a, b;
    // 300 games on seven threads finish in a mixed order, yet must be written in game order.
    QCOMPARE(TraceOf(42, 300, 1, &a), TraceOf(42, 300, 7, &b));
    QCOMPARE(a.nTurns, b.nTurns);
    QCOMPARE(a.wins, b.wins);
    // Guards the comparisons above: they would also hold if the seed were ignored.
    QVERIFY(TraceOf(43, 1, 1) != TraceOf(42, 1, 1));
    // The experts' shared solver and their own target tables play alike on any thread.
    const std::vector<std::string> experts{"EXPERT", "NORMAL", "EXPERT"};
    QCOMPARE(TraceOf(42, 300, 7, nullptr, experts), TraceOf(42, 300, 1, nullptr, experts));
}

// Reads a trace back and plays bookkeeper: the points on a seat's scored lines must add up to its
// final score, and the winner must be the seat with the most.
void SimulatorTest::traceAddsUpToTheWinner()
{
    const QStringList lines =
        TraceOf(7, 20, 4, nullptr, {"DARING", "NORMAL", "CAUTIOUS"}).split('\n', Qt::SkipEmptyParts);
    const QRegularExpression scored("^end (\\d) Seat \\d Scored (\\d+) points\\.$");
    const QRegularExpression winner("^winner (\\d) rounds (\\d+) scores (\\d+) (\\d+) (\\d+)$");
    // Points by seat within the current game, cleared at each game line.
    std::map<int, int> sums;
    int games = 0;
    for (const QString& line : lines) {
        if (line.startsWith("game ")) {
            // Four threads play, but the game numbers must still run 0, 1, 2 without a gap.
            QCOMPARE(line, QString("game %1").arg(games));
            sums.clear();
        } else if (const auto m = scored.match(line); m.hasMatch()) {
            sums[m.captured(1).toInt()] += m.captured(2).toInt();
        } else if (const auto w = winner.match(line); w.hasMatch()) {
            int best = 0, bestSeat = 0;
            for (int seat = 1; seat <= 3; ++seat) {
                // Groups 1 and 2 are the winner and the rounds, so seat 1's score is group 3.
                const int score = w.captured(2 + seat).toInt();
                QCOMPARE(score, sums[seat]);
                if (score > best) {
                    best = score;
                    bestSeat = seat;
                }
            }
            QVERIFY(best >= 10000);
            QCOMPARE(w.captured(1).toInt(), bestSeat);
            ++games;
        } else {
            // Ends of turns without points also land here, as their text does not match the scored
            // pattern.
            QVERIFY2(line.startsWith("roll ") || line.startsWith("end "), qPrintable(line));
        }
    }
    // Without this count an empty trace would pass, since the loop would check nothing.
    QCOMPARE(games, 20);
}

// Checks figures of one run against each other, so no expected numbers need to be kept up to date
// with the play.
void SimulatorTest::totalsAreConsistent()
{
    const Tournament tournament({"DARING", "CAUTIOUS"}, 99);
    const SimTotals t = tournament.Run(500, 4, nullptr, {});
    QCOMPARE(t.nGames, std::uint64_t(500));
    // Each game has exactly one winner, so the wins of both seats add up to the games.
    QCOMPARE(t.wins[0] + t.wins[1], std::uint64_t(500));
    // Only two seats play, so the third must not have won anything.
    QCOMPARE(t.wins[2], std::uint64_t(0));
    std::uint64_t bustRolls = 0, rolls = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        bustRolls += t.bustRolls[k];
        rolls += t.rolls[k];
        QVERIFY(t.bustRolls[k] <= t.rolls[k]);
    }
    // Every roll with nothing scoring ends its turn as a bust, and nothing else does.
    QCOMPARE(t.nBusts, bustRolls);
    // A turn takes at least one roll.
    QVERIFY(rolls >= t.nTurns);
    QVERIFY(t.nBanked + t.nBusts <= t.nTurns);
    // An average of at least 350 points a banked turn: ten banks need 3500 points. Written as a
    // product, it needs no division and holds for no banks at all.
    QVERIFY(t.nPointsBanked >= 350 * t.nBanked);
}

// Fills the totals by hand so that the text is known in full: 90 rounds in 4 games give the mean
// 22.5. The quote in the second seat must come out escaped, fields left at zero are still printed,
// and wins are listed only for the two seats named.
void SimulatorTest::jsonSummaryHasEveryField()
{
    SimTotals totals;
    totals.nGames = 4;
    totals.nRounds = 90;
    totals.wins = {3, 1};
    std::ostringstream out;
    SimReport(5, {"NORMAL", "we\"ird"}, totals).WriteJson(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QString("{\"seed\":5,\"games\":4,\"seats\":[\"NORMAL\",\"we\\\"ird\"],\"wins\":[3,1],"
                     "\"mean_rounds\":22.5,\"turns\":0,\"banked\":0,\"busts\":0,\"points_banked\":0,"
                     "\"rolls\":[0,0,0,0,0,0],\"bust_rolls\":[0,0,0,0,0,0]}\n"));
}

// Two line-ups, each as trace and as JSON. A hash shows that the output changed but not where; to
// find the place, compare the output itself.
void SimulatorTest::outputOfAKnownRunNeverChanges_data()
{
    QTest::addColumn<QStringList>("seats");
    QTest::addColumn<bool>("bJson");
    QTest::addColumn<QByteArray>("sha256");
    const QStringList mixed{"DARING", "NORMAL", "CAUTIOUS", "NORMAL", "DARING", "CAUTIOUS"};
    const QStringList experts{"EXPERT", "NORMAL", "DARING", "EXPERT", "CAUTIOUS"};
    QTest::newRow("trace") << mixed << false
                           << QByteArray("67fc665a2ae1a3470162a29b16e6e6a9788625004fdaed4dc5790a3b13822a1e");
    QTest::newRow("json") << mixed << true
                          << QByteArray("4d1854ecd81713d9192a489af4dd2b6608d89139385c478fcf59afa2cdbce1d5");
    QTest::newRow("trace with experts") << experts << false
                                        << QByteArray(
                                               "99386356213f68850e3ba8c16684b983bfbfdfe57e9d8292f8727294716ef055");
    QTest::newRow("json with experts") << experts << true
                                       << QByteArray(
                                              "d5f6bd58bbcfea8ce2fb5a15f7b850991a01226381807d55b03310a8cf00d220");
}

// 500 games of mixed seats, as --trace or --json with --games 500 --seed 1
// print them: any change to a roll, a decision or a commentator line shows here.
void SimulatorTest::outputOfAKnownRunNeverChanges()
{
    QFETCH(QStringList, seats);
    QFETCH(bool, bJson);
    QFETCH(QByteArray, sha256);
    std::vector<std::string> skills;
    for (const QString& s : seats)
        skills.push_back(s.toStdString());
    SimTotals totals;
    // The number of threads may differ from machine to machine, which is fine only because it does
    // not affect the trace or the totals.
    const QString trace = TraceOf(1, 500, std::max(1u, std::thread::hardware_concurrency()), &totals, skills);
    // What the simulator prints: with --trace, the trace lines above the table.
    std::ostringstream report;
    if (bJson)
        SimReport(1, skills, totals).WriteJson(report);
    else
        SimReport(1, skills, totals).WriteTable(report);
    // The same order as in main, the trace before the report. JSON rows make a trace as well but
    // leave it out, so only the totals reach their hash.
    const QByteArray output = (bJson ? QByteArray() : trace.toUtf8()) + QByteArray::fromStdString(report.str());
    QCOMPARE(QCryptographicHash::hash(output, QCryptographicHash::Sha256).toHex(), sha256);
}

// Runs without an application object or event loop, so the tests wait for their processes with
// blocking calls.
QTEST_APPLESS_MAIN(SimulatorTest)
#include "SimulatorTest.moc"
