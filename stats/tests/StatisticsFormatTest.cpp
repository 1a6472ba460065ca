/*
 * Checks that statistics written as text read back unchanged, and that text which is not a whole
 * statistics file is refused with the right verdict and no players. The constants and helpers
 * build small valid files; the data slots turn them into rows, many spoiled in one place, and the
 * test slots put each row through StatisticsFormat::Parse. Another test covers the line that names
 * a rule book. Nothing touches the disk, and the tests share no changing state.
 */
#include "StatisticsFormat.h"

#include <QObject>
#include <QTest>

#include <string>

using Verdict = StatisticsFormat::Verdict;

namespace {

const std::string kHeader = "Tumbler statistics 1\n";
// Thirteen fields parted by tabs: name, kind of seat, skill, then ten counts. A person has no
// skill, so two tabs meet after HUMAN.
const std::string kAnn = "Ann\tHUMAN\t\t2\t1\t1\t9\t12000\t9000\t10400\t10400\t30\t3\n";
const std::string kHal = "Hal\tCOMPUTER\tEXPERT\t1\t1\t0\t4\t9900\t4000\t9900\t9900\t12\t1\n";
const std::string kTwo = kHeader + kAnn + kHal + "end 2\n";

// A whole file of nPlayers players, each line as long as Ann's.
std::string FileOfPlayers(std::size_t nPlayers)
{
    std::string bytes = kHeader;
    // Each player needs a name of its own, as a repeated player is refused. Counting from 100000
    // keeps the number at six digits; n = 0 gives P100000 in place of Ann.
    for (std::size_t n = 0; n < nPlayers; ++n)
        bytes += "P" + std::to_string(100000 + n) + kAnn.substr(3);
    return bytes + "end " + std::to_string(nPlayers) + "\n";
}

PlayerStatistics Sample()
{
    PlayerStatistics statistics;
    statistics.Add({{{"Ann", false, "", 10400}, {"Hal", true, "EXPERT", 9900}},
                    {{0, 9000, 20, false}, {1, 4000, 5, false}, {0, 0, 2, true}, {1, 5900, 7, true}},
                    true,
                    0});
    return statistics;
}

} // namespace

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(PlayerStatistics)

class StatisticsFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void aBooksFileNamesItsRules();
    // QTest finds the rows of a test by its name with _data added, so the two slots must be
    // renamed together.
    void writtenStatisticsReadBackTheSame_data();
    void writtenStatisticsReadBackTheSame();
    void aFileThatIsNotWholeIsRefused_data();
    void aFileThatIsNotWholeIsRefused();
};

void StatisticsFormatTest::writtenStatisticsReadBackTheSame_data()
{
    QTest::addColumn<PlayerStatistics>("statistics");

    QTest::newRow("none") << PlayerStatistics{};
    QTest::newRow("a game") << Sample();
    PlayerStatistics awkward = Sample();
    // Each name joins twice, as a person and as a computer player, which are counted apart. The
    // text back\slash\t holds a real backslash before a t and must not come back with a tab, and
    // the name that is one backslash stands right before the separating tab.
    for (const char* name : {"", "tab\there", "line\nfeed", "back\\slash\\t", "\\", "Zoë 🎲", "cr\r", ";semi;"})
        awkward.Add({{{name, false, "", 500}, {name, true, "odd\\skill\t", 0}}, {{0, 500, 1, false}}, false, -1});
    QTest::newRow("names and skills that need escaping") << awkward;
    // The word is padded after the six letters of NORMAL, so 77 bytes take 71 more. nSkill is
    // unsigned: a length under 6 would wrap round to a huge one.
    for (const std::size_t nSkill : {PlayerStatistics::kLongestSkill, std::size_t(77)}) {
        PlayerStatistics skilled;
        skilled.Add({{{"Hal", true, "NORMAL" + std::string(nSkill - 6, 's'), 0}}, {{0, 350, 1, false}}, false, -1});
        QTest::addRow("a skill word of %zu bytes", nSkill) << skilled;
    }
    PlayerTotals largest;
    largest.strName = std::string(PlayerStatistics::kLongestName, 'n');
    // With all ten counts equal, the row also sits on the edge of the checks between counts: wins
    // may equal games, and the best turn may equal all points.
    for (std::int64_t* count :
         {&largest.nGames, &largest.nFinished, &largest.nWon, &largest.nTurns, &largest.nPoints, &largest.nBestTurn,
          &largest.nHighestFinal, &largest.nFinalSum, &largest.nRolls, &largest.nBusts})
        *count = PlayerTotals::kLargestCount;
    QTest::newRow("the largest counts and the longest name") << PlayerStatistics({largest});
}

void StatisticsFormatTest::writtenStatisticsReadBackTheSame()
{
    QFETCH(PlayerStatistics, statistics);

    const std::string text = StatisticsFormat::Serialize(statistics);
    const StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(text);
    QCOMPARE(parsed.verdict, Verdict::Read);
    QVERIFY(parsed.statistics == statistics);
    QCOMPARE(StatisticsFormat::Serialize(parsed.statistics), text);
}

void StatisticsFormatTest::aFileThatIsNotWholeIsRefused_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("whole") << kTwo << Verdict::Read;
    QTest::newRow("empty") << std::string() << Verdict::Damaged;
    // A beginning that agrees with the magic as far as it goes is Damaged; one that departs from
    // it, as [Players] does, is Foreign. The literal is wrapped because QTest takes a bare one as
    // a QString, which does not fit the column.
    QTest::newRow("cut in the magic") << std::string("Tumbler stat") << Verdict::Damaged;
    QTest::newRow("cut in a line") << kTwo.substr(0, kHeader.size() + kAnn.size() + 10) << Verdict::Damaged;
    QTest::newRow("cut at a line's end") << kHeader + kAnn << Verdict::Damaged;
    QTest::newRow("end line without its line feed") << kTwo.substr(0, kTwo.size() - 1) << Verdict::Damaged;
    QTest::newRow("a player fewer than the end line says") << kHeader + kAnn + "end 2\n" << Verdict::Damaged;
    QTest::newRow("text after the end line") << kTwo + "x" << Verdict::Damaged;
    QTest::newRow("another program's text") << std::string("[Players]\nName=Ann\n") << Verdict::Foreign;
    // The length is given because the bytes hold NULs, where a plain literal would end. The
    // literal is split since \x7f would otherwise take the E as another hex digit.
    QTest::newRow("binary") << std::string("\x7f"
                                           "ELF\x02\x01\x01\0\0",
                                           9)
                            << Verdict::Foreign;
    QTest::newRow("a later version") << "Tumbler statistics 2\n" + kAnn + "end 1\n" << Verdict::Newer;
    QTest::newRow("a version that is no number") << "Tumbler statistics 1a\n" + kAnn + "end 1\n" << Verdict::Damaged;
    QTest::newRow("windows line ends") << kHeader + kAnn.substr(0, kAnn.size() - 1) + "\r\nend 1\n" << Verdict::Damaged;
    QTest::newRow("a field missing") << kHeader + "Ann\tHUMAN\t\t2\t1\t1\t9\t12000\t9000\t10400\t10400\t30\nend 1\n"
                                     << Verdict::Damaged;
    QTest::newRow("a kind of seat unknown") << kHeader + "Ann\tROBOT\t\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\nend 1\n"
                                            << Verdict::Damaged;
    QTest::newRow("a negative count") << kHeader + "Ann\tHUMAN\t\t1\t0\t0\t1\t-5\t0\t0\t0\t1\t0\nend 1\n"
                                      << Verdict::Damaged;
    // Minus zero, like 01 below, equals a valid number but would be written back differently, so
    // one spelling is accepted for each count.
    QTest::newRow("a minus zero") << kHeader + "Ann\tHUMAN\t\t1\t0\t0\t1\t-0\t0\t0\t0\t1\t0\nend 1\n"
                                  << Verdict::Damaged;
    QTest::newRow("a count with a leading zero") << kHeader + "Ann\tHUMAN\t\t01\t0\t0\t0\t0\t0\t0\t0\t0\t0\nend 1\n"
                                                 << Verdict::Damaged;
    // Ten to the eighteenth plus one still fits in 64 bits, so a bound must refuse it, not a
    // failed conversion.
    QTest::newRow("a count beyond the largest")
        << kHeader + "Ann\tHUMAN\t\t1000000000000000001\t0\t0\t0\t0\t0\t0\t0\t0\t0\nend 1\n"
        << Verdict::Damaged;
    QTest::newRow("more wins than games") << kHeader + "Ann\tHUMAN\t\t1\t1\t2\t1\t0\t0\t0\t0\t1\t0\nend 1\n"
                                          << Verdict::Damaged;
    QTest::newRow("a best turn above all points") << kHeader + "Ann\tHUMAN\t\t1\t0\t0\t1\t100\t500\t0\t0\t1\t0\nend 1\n"
                                                  << Verdict::Damaged;
    QTest::newRow("a person with a skill") << kHeader + "Ann\tHUMAN\tDARING\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\nend 1\n"
                                           << Verdict::Damaged;
    QTest::newRow("an unknown escape") << kHeader + "A\\x\tHUMAN\t\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\nend 1\n"
                                       << Verdict::Damaged;
    QTest::newRow("the same player twice") << kHeader + kAnn + kAnn + "end 2\n" << Verdict::Damaged;
    QTest::newRow("too large") << kTwo + std::string(StatisticsFormat::kLargestFile, '\n') << Verdict::Damaged;
    const std::size_t nMost = PlayerStatistics::kMostPlayers;
    QTest::newRow("as many players as are kept") << FileOfPlayers(nMost) << Verdict::Read;
    QTest::newRow("a player more than are kept") << FileOfPlayers(nMost + 1) << Verdict::TooManyPlayers;
    std::string damagedMany = FileOfPlayers(nMost + 1);
    // rfind lands in the last player's line, the one past the limit, so Parse must check that line
    // too before it answers TooManyPlayers. Both strings have 7 bytes.
    damagedMany.replace(damagedMany.rfind("\t2\t1\t1\t"), 7, "\t1\t1\t2\t"); // more wins than games
    QTest::newRow("a player more than are kept, one of them damaged") << damagedMany << Verdict::Damaged;
}

void StatisticsFormatTest::aFileThatIsNotWholeIsRefused()
{
    QFETCH(std::string, bytes);
    QFETCH(Verdict, verdict);

    const StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(bytes);
    QCOMPARE(parsed.verdict, verdict);
    // A refused file must leave no players half read. This also asks that a row expecting Read
    // holds at least one player.
    QCOMPARE(parsed.statistics.Players().empty(), verdict != Verdict::Read);
}

// Other rules' files name their book first; the game's own files stay as they were.
void StatisticsFormatTest::aBooksFileNamesItsRules()
{
    const StatisticsFormat::Book custom{"Custom", "goal=5000,fresh-dice=off"};
    const std::string text = StatisticsFormat::Serialize(Sample(), custom);
    QVERIFY(text.starts_with("Tumbler statistics 1\nrules Custom\tgoal=5000,fresh-dice=off\n"));
    const StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(text);
    QVERIFY(parsed.verdict == StatisticsFormat::Verdict::Read);
    QVERIFY(parsed.book == custom);
    QVERIFY(parsed.statistics == Sample());
    const StatisticsFormat::Parsed own = StatisticsFormat::Parse(StatisticsFormat::Serialize(Sample()));
    QVERIFY(own.book == StatisticsFormat::Book{});
    QVERIFY(StatisticsFormat::Serialize(Sample()).find("rules ") == std::string::npos);
    // A player whose name begins like the rules' line is still a player.
    PlayerStatistics named;
    // Its line starts with "rules Farkle" and a tab, just as a rules line for Farkle would.
    named.Add({{{"rules Farkle", false, "", 500}}, {{0, 500, 1, false}}, false, -1});
    const StatisticsFormat::Parsed player = StatisticsFormat::Parse(StatisticsFormat::Serialize(named));
    QVERIFY(player.verdict == StatisticsFormat::Verdict::Read);
    QVERIFY(player.statistics == named && player.book == StatisticsFormat::Book{});
}

QTEST_APPLESS_MAIN(StatisticsFormatTest)
#include "StatisticsFormatTest.moc"
