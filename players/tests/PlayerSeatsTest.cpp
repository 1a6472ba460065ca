/*
 * Checks how seat strings are split, joined and stored, which seats join the line-up, and how the
 * words are read as type and skill. A MemoryProfile plays the settings: a test writes only the
 * values it cares about, and the other seats come from the defaults. The tests share no state, as
 * each makes its own seats and profiles.
 */
#include "MemoryProfile.h"
#include "PlayerSeats.h"

#include <QTest>

// Qt Test runs the private slots in the order they are declared. One ending in _data is not a test
// itself: it fills the table whose rows are then fed, one by one, to the slot of the same name
// without the ending.
class PlayerSeatsTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesStoredValue_data();
    void parsesStoredValue();
    void defaultsWhenNothingStored();
    void savesEverySeatAsRead();
    void nameWithSeparatorSplitsOnReload();
    void lineUpSkipsInactiveSeats();
    void networkSeatJoinsOnlyAHostedLineUp();
    void wordsPlayAsTypeAndSkill_data();
    void wordsPlayAsTypeAndSkill();
};

void PlayerSeatsTest::parsesStoredValue_data()
{
    // The column names must match those that QFETCH asks for. The last column is the string the
    // record makes afterwards, which differs from the stored one when separators were missing.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QString>("written");
    QTest::newRow("default seat") << "Human #1;HUMAN;NORMAL"
                                  << "Human #1"
                                  << "HUMAN"
                                  << "NORMAL"
                                  << "Human #1;HUMAN;NORMAL";
    // The second cut finds no separator, so the type stays empty and HUMAN lands in the skill.
    // Joining always puts in two separators, hence the extra one.
    QTest::newRow("one separator") << "Bob;HUMAN"
                                   << "Bob"
                                   << ""
                                   << "HUMAN"
                                   << "Bob;;HUMAN";
    // Both cuts come back empty and the whole text is left over as the skill.
    QTest::newRow("no separator") << "Bob"
                                  << ""
                                  << ""
                                  << "Bob"
                                  << ";;Bob";
    // An empty value still makes a seat, with three empty fields.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << ""
                           << ";;";
    // Only the first two separators cut, so this value survives the round trip unchanged.
    QTest::newRow("extra separators stay in skill") << "A;COMPUTER;DARING;x"
                                                    << "A"
                                                    << "COMPUTER"
                                                    << "DARING;x"
                                                    << "A;COMPUTER;DARING;x";
    // Splitting does not fold case. These words would play as Other and Normal, yet they are
    // written back as they came.
    QTest::newRow("small letters kept") << "x;human;normal"
                                        << "x"
                                        << "human"
                                        << "normal"
                                        << "x;human;normal";
    QTest::newRow("empty parts") << ";;"
                                 << ""
                                 << ""
                                 << ""
                                 << ";;";
    // Nothing is trimmed, so a type word with spaces around it is not equal to HUMAN.
    QTest::newRow("spaces kept") << " a ; HUMAN ; b "
                                 << " a "
                                 << " HUMAN "
                                 << " b "
                                 << " a ; HUMAN ; b ";
}

void PlayerSeatsTest::parsesStoredValue()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, skill);
    QFETCH(QString, written);
    PlayerSeats seats;
    seats.AddPlayer(stored.toStdString());
    const Player* p = seats.GetAt(0);
    QCOMPARE(QString::fromStdString(p->GetName()), name);
    QCOMPARE(QString::fromStdString(p->GetType()), type);
    QCOMPARE(QString::fromStdString(p->GetSkill()), skill);
    // The stored string carries no score, so a new record starts from zero.
    QCOMPARE(p->m_nScore, 0);
    QCOMPARE(QString::fromStdString(PlayerSeats::MakePlayerString(p)), written);
}

void PlayerSeatsTest::defaultsWhenNothingStored()
{
    MemoryProfile profile;
    PlayerSeats seats;
    seats.LoadPlayers(profile);
    QCOMPARE(seats.GetSize(), 6);
    // Spelled out again rather than taken from kDefaults, so that a changed default fails here.
    const char* expected[] = {
        "Human #1;HUMAN;NORMAL",         "ICBM Computer;COMPUTER;NORMAL",     "Compact Computer;INACTIVE;NORMAL",
        "Dill Computer;INACTIVE;NORMAL", "Packhard Computer;INACTIVE;NORMAL", "Chatty Computer;INACTIVE;NORMAL"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(PlayerSeats::MakePlayerString(seats.GetAt(i)), std::string(expected[i]));
}

void PlayerSeatsTest::savesEverySeatAsRead()
{
    MemoryProfile profile;
    // Seats 3 and 5 have stored values; the other four fall back to their defaults.
    profile.WriteProfileString("", "Player3Data", "Zed;COMPUTER;DARING");
    profile.WriteProfileString("", "Player5Data", "odd value");
    PlayerSeats seats;
    seats.LoadPlayers(profile);
    // Changed after loading, so the saved value has to come from the record and not from what was
    // read.
    seats.GetAt(0)->SetName("Ann");

    // A second, empty profile shows that all six seats are written, those left at their defaults
    // as well.
    MemoryProfile saved;
    seats.SavePlayers(saved);
    QCOMPARE(saved.Values().size(), std::size_t(6));
    // The "?" is not a value any seat is saved as, so a missing entry fails the comparison.
    QCOMPARE(saved.GetProfileString("", "Player1Data", "?"), std::string("Ann;HUMAN;NORMAL"));
    QCOMPARE(saved.GetProfileString("", "Player2Data", "?"), std::string("ICBM Computer;COMPUTER;NORMAL"));
    QCOMPARE(saved.GetProfileString("", "Player3Data", "?"), std::string("Zed;COMPUTER;DARING"));
    // With no separator the text became the skill, and joining puts the empty name and type before
    // it.
    QCOMPARE(saved.GetProfileString("", "Player5Data", "?"), std::string(";;odd value"));
}

void PlayerSeatsTest::nameWithSeparatorSplitsOnReload()
{
    PlayerSeats seats;
    seats.AddPlayer("x;HUMAN;NORMAL");
    // Names are joined without escaping, so a separator inside one moves each later field along by
    // one: the name becomes A, the type B, and HUMAN;NORMAL together the skill.
    seats.GetAt(0)->SetName("A;B");
    MemoryProfile profile;
    profile.WriteProfileString("", "Player1Data", PlayerSeats::MakePlayerString(seats.GetAt(0)));
    QCOMPARE(profile.GetProfileString("", "Player1Data", ""), std::string("A;B;HUMAN;NORMAL"));

    PlayerSeats reloaded;
    reloaded.LoadPlayers(profile);
    QCOMPARE(reloaded.GetAt(0)->GetName(), std::string("A"));
    QCOMPARE(reloaded.GetAt(0)->GetType(), std::string("B"));
    QCOMPARE(reloaded.GetAt(0)->GetSkill(), std::string("HUMAN;NORMAL"));
}

void PlayerSeatsTest::lineUpSkipsInactiveSeats()
{
    MemoryProfile profile;
    profile.WriteProfileString("", "Player1Data", "A;INACTIVE;DARING");
    // The small letters read as Other, which is not Inactive, so seat 4 plays. With seat 1
    // switched off and seats 3, 5 and 6 inactive by default, seats 2 and 4 are left.
    profile.WriteProfileString("", "Player4Data", "D;human;NORMAL");
    PlayerSeats seats;
    seats.LoadPlayers(profile);
    const std::vector<Player*> active = seats.ActivePlayers();
    QCOMPARE(active.size(), std::size_t(2));
    QCOMPARE(active[0], seats.GetAt(1));
    QCOMPARE(active[1], seats.GetAt(3));
    // The 0-based seat number is not the place in the line-up: this player is at index 1 there but
    // in seat 3.
    QCOMPARE(seats.SeatOf(seats.GetAt(3)), 3);
}

// Nobody plays a network seat unless the game is hosted.
void PlayerSeatsTest::networkSeatJoinsOnlyAHostedLineUp()
{
    MemoryProfile profile;
    // By default seat 1 is human and seats 3 to 6 are inactive, so seat 2 alone makes the
    // difference between the two line-ups.
    profile.WriteProfileString("", "Player2Data", "B;NETWORK;NORMAL");
    PlayerSeats seats;
    seats.LoadPlayers(profile);
    QCOMPARE(seats.ActivePlayers(), std::vector<Player*>{seats.GetAt(0)});
    QCOMPARE(seats.ActivePlayers(true), (std::vector<Player*>{seats.GetAt(0), seats.GetAt(1)}));
    // Being left out of a line-up does not touch the record, so the seat would be saved as NETWORK
    // again.
    QCOMPARE(PlayerSeats::MakePlayerString(seats.GetAt(1)), std::string("B;NETWORK;NORMAL"));
}

void PlayerSeatsTest::wordsPlayAsTypeAndSkill_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("skill");
    // The enums travel as int, a type Qt's meta-type system knows without a declaration.
    QTest::addColumn<int>("seatType");
    QTest::addColumn<int>("played");
    QTest::newRow("human") << "HUMAN"
                           << "NORMAL" << int(SeatType::Human) << int(Skill::Normal);
    QTest::newRow("daring computer") << "COMPUTER"
                                     << "DARING" << int(SeatType::Computer) << int(Skill::Daring);
    QTest::newRow("cautious") << "COMPUTER"
                              << "CAUTIOUS" << int(SeatType::Computer) << int(Skill::Cautious);
    QTest::newRow("expert") << "COMPUTER"
                            << "EXPERT" << int(SeatType::Computer) << int(Skill::Expert);
    QTest::newRow("inactive") << "INACTIVE"
                              << "NORMAL" << int(SeatType::Inactive) << int(Skill::Normal);
    // The skill is read whatever the type, not just for a computer seat.
    QTest::newRow("network") << "NETWORK"
                             << "CAUTIOUS" << int(SeatType::Network) << int(Skill::Cautious);
    QTest::newRow("type in lower case") << "human"
                                        << "NORMAL" << int(SeatType::Other) << int(Skill::Normal);
    QTest::newRow("no type") << ""
                             << "" << int(SeatType::Other) << int(Skill::Normal);
    // The two words are read apart: an unknown skill falls back to Normal while the seat remains a
    // computer's.
    QTest::newRow("skill in lower case") << "COMPUTER"
                                         << "expert" << int(SeatType::Computer) << int(Skill::Normal);
}

// The stored words stay as written; the game reads them as these.
void PlayerSeatsTest::wordsPlayAsTypeAndSkill()
{
    QFETCH(QString, type);
    QFETCH(QString, skill);
    QFETCH(int, seatType);
    QFETCH(int, played);
    const Player p("P", type.toStdString(), skill.toStdString());
    QCOMPARE(int(p.Type()), seatType);
    QCOMPARE(int(p.PlayedSkill()), played);
    QCOMPARE(QString::fromStdString(p.GetType()), type);
    // A known skill gives back the very word it was read from. Any word read as Normal, such as
    // "expert" or an empty one, gives NORMAL.
    QCOMPARE(QString::fromStdString(PlayerWords::SkillWord(p.PlayedSkill())),
             played == int(Skill::Normal) ? QString("NORMAL") : skill);
}

QTEST_APPLESS_MAIN(PlayerSeatsTest)
#include "PlayerSeatsTest.moc"
