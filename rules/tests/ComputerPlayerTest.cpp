#include "GameTable.h"

#include <QTest>

using Dice = std::vector<int>;
Q_DECLARE_METATYPE(Dice)

class ComputerPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
};

void ComputerPlayerTest::decision_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<Dice>("inPlay");
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<int>("ownScore");
    QTest::addColumn<int>("otherScore");
    QTest::addColumn<bool>("rollDisabled");
    QTest::addColumn<Dice>("keeps");
    QTest::addColumn<bool>("rolls");

    // clang-format off
    QTest::newRow("straight: keeps all six, rolls them anew")
        << "NORMAL" << Dice{1, 5, 2, 3, 4, 6} << 0 << 0 << 0 << false << Dice{1, 5, 2, 3, 4, 6} << true;
    QTest::newRow("keeps the 1 of five dice, rolls four")
        << "NORMAL" << Dice{1, 3, 3, 4, 6} << 300 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("two left at 450 banks")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("two left at 450 under threat rolls on")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9100 << false << Dice{1} << true;
    QTest::newRow("no threat from a rival at 9000")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9000 << false << Dice{1} << false;
    QTest::newRow("a rival at 9001 is a threat")
        << "NORMAL" << Dice{1, 3, 4} << 350 << 0 << 9001 << false << Dice{1} << true;
    QTest::newRow("keep-all adds the 5 before rolling on")
        << "NORMAL" << Dice{1, 5, 4} << 300 << 0 << 0 << false << Dice{1, 5} << true;
    QTest::newRow("daring banks 1000 with two left")
        << "DARING" << Dice{1, 3, 4} << 900 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("daring rolls two at 950")
        << "DARING" << Dice{1, 3, 4} << 850 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("daring rolls the last die at 400")
        << "DARING" << Dice{1, 3} << 300 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("daring banks the last die at 401")
        << "DARING" << Dice{1, 3} << 301 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("normal banks the last die at 400")
        << "NORMAL" << Dice{1, 3} << 300 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("cautious rolls the last die under 350")
        << "CAUTIOUS" << Dice{1, 3} << 0 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("cautious banks two left even below 350")
        << "CAUTIOUS" << Dice{1, 3, 4} << 0 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("cautious banks with three left at 500")
        << "CAUTIOUS" << Dice{1, 3, 4, 6} << 400 << 0 << 0 << false << Dice{1} << false;
    QTest::newRow("an unknown skill plays normal")
        << "cautious" << Dice{1, 3, 4, 6} << 400 << 0 << 0 << false << Dice{1} << true;
    QTest::newRow("winning bank beats the normal rule")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 0 << false << Dice{1} << false;
    QTest::newRow("no winning bank behind a leader")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 10200 << false << Dice{1} << true;
    QTest::newRow("winning bank on a tie for the lead")
        << "NORMAL" << Dice{1, 2, 3, 4, 6, 6} << 300 << 9700 << 10100 << false << Dice{1} << false;
    QTest::newRow("must bank when Roll is off")
        << "NORMAL" << Dice{1, 3, 4} << 300 << 0 << 0 << true << Dice{1} << false;
    QTest::newRow("three 2s and a 5: keeps the 5 alone")
        << "NORMAL" << Dice{2, 2, 2, 5, 3, 4} << 0 << 0 << 0 << false << Dice{5} << true;
    QTest::newRow("four 3s: keeps three")
        << "NORMAL" << Dice{3, 3, 3, 3, 2, 4} << 0 << 0 << 0 << false << Dice{3, 3, 3} << true;
    QTest::newRow("three 2s without 1 or 5")
        << "NORMAL" << Dice{2, 2, 2, 3, 4, 6} << 0 << 0 << 0 << false << Dice{2, 2, 2} << true;
    QTest::newRow("triple 1s take every 1 and 5")
        << "NORMAL" << Dice{1, 1, 1, 5, 2, 3} << 0 << 0 << 0 << false << Dice{1, 1, 1, 5} << false;
    QTest::newRow("six dice, two left: the 5 joins")
        << "NORMAL" << Dice{4, 4, 4, 1, 5, 2} << 0 << 0 << 0 << false << Dice{4, 4, 4, 1, 5} << false;
    QTest::newRow("the 5 waits while three dice are free")
        << "NORMAL" << Dice{3, 3, 3, 5, 2, 4} << 0 << 0 << 0 << false << Dice{3, 3, 3} << true;
    QTest::newRow("a lone 5 is kept when at most two are free")
        << "NORMAL" << Dice{3, 3, 3, 5, 2} << 0 << 0 << 0 << false << Dice{3, 3, 3, 5} << false;
    // clang-format on
}

void ComputerPlayerTest::decision()
{
    QFETCH(QString, skill);
    QFETCH(Dice, inPlay);
    QFETCH(int, turnScore);
    QFETCH(int, ownScore);
    QFETCH(int, otherScore);
    QFETCH(bool, rollDisabled);
    QFETCH(Dice, keeps);
    QFETCH(bool, rolls);

    const std::string seat = "Cid;COMPUTER;" + skill.toStdString();
    GameTable t{seat.c_str(), "Ann;HUMAN;NORMAL"};
    t.NewGame({1, 2, 3, 3, 4, 6});
    const Dice held(6 - inPlay.size(), 5);
    t.game->Arrange(inPlay, held);
    t.game->ArrangeTurnScore(turnScore);
    t.game->Row(0)->m_nScore = ownScore;
    t.game->Row(1)->m_nScore = otherScore;
    if (rollDisabled)
        t.game->ArrangeRollEnabled(false);

    Dice keptAtPause;
    bool bFirstPause = true;
    t.window.onPause = [&](int) {
        if (bFirstPause)
            keptAtPause = t.game->SelectedValues();
        bFirstPause = false;
    };
    t.window.pauses.clear();
    const int seedsBefore = t.seeds.Used();
    t.game->OnTimer(CGame::kTimerId); // the computer's move of this tick

    QCOMPARE(keptAtPause, keeps);
    QVERIFY(!t.window.pauses.empty());
    QCOMPARE(t.window.pauses[0], 2000);
    QCOMPARE(t.seeds.Used() - seedsBefore, rolls ? 1 : 0);
    QVERIFY(!t.game->IsBusy());
    QCOMPARE(t.window.waitDepth, 0);
    if (!rolls) {
        QVERIFY(!t.game->IsTurnInProgress());
        QVERIFY(t.window.messages.empty());
    }
}

QTEST_APPLESS_MAIN(ComputerPlayerTest)
#include "ComputerPlayerTest.moc"
