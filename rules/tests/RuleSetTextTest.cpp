/*
 * Checks that a rule set survives the trip to text and back, that a bad KEY=VALUE piece is refused
 * without touching the rules, and that rule sets and book names map onto each other. The refusals
 * run from a table in which a row holds one piece and a fragment of the message it must cause, and
 * each row starts from a fresh RuleSet.
 */
#include "RuleBooks.h"
#include "RuleSetText.h"

#include <QTest>

class RuleSetTextTest : public QObject
{
    Q_OBJECT

private slots:
    void formatReadsBack();
    void refusesBadPieces_data();
    void refusesBadPieces();
    void keepsTheRestOfALine();
    void booksHaveTheirNames();
};

void RuleSetTextTest::formatReadsBack()
{
    for (const RuleBook& book : RuleBooks::Named()) {
        const RuleSetText::Parsed parsed = RuleSetText::Parse(RuleSetText::Format(book.rules));
        QVERIFY(parsed.problems.empty());
        QVERIFY(parsed.rules == book.rules);
    }
    // The exact text fixes the keys, their order and the default values, so a new rule or a
    // changed default has to be entered here too.
    QCOMPARE(RuleSetText::Format(RuleSet{}),
             std::string("goal=10000,minimum-bank=350,entry-minimum=0,three-pairs=2000,straight=2000,"
                         "two-triples=3000,six-of-a-kind=10000,many-of-a-kind=add-singles,four-of-a-kind=1000,"
                         "five-of-a-kind=2000,third-roll-rule=on,fresh-dice=on,three-bust-penalty=0"));
}

void RuleSetTextTest::refusesBadPieces_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("words");
    QTest::newRow("unknown key") << "gaol=5000"
                                 << "there is no rule \"gaol\"";
    QTest::newRow("no equals") << "goal"
                               << "KEY=VALUE";
    QTest::newRow("not a multiple") << "goal=5025"
                                    << "in steps of 50";
    // 950 is a multiple of 50, as are 10050 and -50 below, so only the range can refuse them.
    QTest::newRow("below range") << "goal=950"
                                 << "from 1000";
    QTest::newRow("above range") << "minimum-bank=10050"
                                 << "to 10000";
    QTest::newRow("negative") << "three-bust-penalty=-50"
                              << "from 0";
    QTest::newRow("overflow") << "goal=99999999999999999999"
                              << "takes a number";
    QTest::newRow("trailing junk") << "straight=1500x"
                                   << "takes a number";
    QTest::newRow("empty value") << "straight="
                                 << "takes a number";
    QTest::newRow("switch word") << "fresh-dice=yes"
                                 << "on or off";
    QTest::newRow("counting word") << "many-of-a-kind=triple"
                                   << "add-singles, double-triple or fixed";
    // The piece is 505 characters long, so a message quoting it whole would break the limit of 200
    // checked for each row.
    QTest::newRow("long value cut") << ("goal=" + QString(500, '9')) << "...\"";
}

void RuleSetTextTest::refusesBadPieces()
{
    QFETCH(QString, piece);
    QFETCH(QString, words);
    RuleSet rules;
    const auto problem = RuleSetText::Apply(rules, piece.toStdString());
    QVERIFY(problem.has_value());
    QVERIFY2(QString::fromStdString(*problem).contains(words), problem->c_str());
    QVERIFY(problem->size() < 200);
    // Apply must leave the rules as they were when it refuses, otherwise one bad piece could spoil
    // the rest of a line.
    QVERIFY(rules == RuleSet{});
}

// A hand-edited line with one bad rule keeps the good ones and says once what it refused.
void RuleSetTextTest::keepsTheRestOfALine()
{
    // The blanks, the empty piece between the commas and the trailing comma cause no complaint;
    // only straight=7 does, and that rule keeps its default.
    const auto parsed = RuleSetText::Parse(" goal = 5000 ,, straight=7, third-roll-rule=off,");
    QCOMPARE(parsed.problems.size(), std::size_t(1));
    QCOMPARE(parsed.rules.nGoal, 5000);
    QCOMPARE(parsed.rules.nStraight, RuleSet{}.nStraight);
    QVERIFY(!parsed.rules.bThirdRollRule);
}

void RuleSetTextTest::booksHaveTheirNames()
{
    QCOMPARE(RuleBooks::NameOf(RuleSet{}), RuleBooks::kDefaultName);
    QVERIFY(RuleBooks::Find("farkle").has_value());
    // The lookup ignores case, while NameOf gives back the book's own spelling.
    QCOMPARE(RuleBooks::NameOf(*RuleBooks::Find("Farkle")), std::string_view("Farkle"));
    RuleSet custom;
    custom.nGoal = 5000;
    QCOMPARE(RuleBooks::NameOf(custom), RuleBooks::kCustomName);
    // This name only labels a rule set that matches no book, so there are no rules to find under
    // it.
    QVERIFY(!RuleBooks::Find("Custom").has_value());
}

QTEST_APPLESS_MAIN(RuleSetTextTest)
#include "RuleSetTextTest.moc"
