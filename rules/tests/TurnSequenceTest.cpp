/*
 * Plays turns at a table with a human in row 0 and a computer in row 1, and checks both what the
 * game keeps and what its window was shown. A test starts a game with a known roll, may set up a
 * position with the Arrange calls, and then acts as the player would or rolls directly. Dice come
 * from scripted seeds, so a roll must be queued before the call that uses it. Messages that end a
 * turn are caught inside the window's pause callback, while they are on show.
 */
#include "GameTable.h"

#include <QTest>

using Dice = std::vector<int>;

namespace {
const char* const kAnn = "Ann;HUMAN;NORMAL";
const char* const kCid = "Cid;COMPUTER;NORMAL";
// Used for a bust as well as for a bank that is too low.
const char* const kBelow = "Ann did not get at least 350 points. Better luck next time.";
} // namespace

class TurnSequenceTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRollOffersChoice();
    void bustEndsTurn_data();
    void bustEndsTurn();
    void endTurnBanksOnlyFrom350_data();
    void endTurnBanksOnlyFrom350();
    void invalidSelectionChangesNothing_data();
    void invalidSelectionChangesNothing();
    void setAsideLeavesTheRestToRoll();
    void renewedDiceDoNotCountAsARoll();
    void thirdRollRule_data();
    void thirdRollRule();
    void dieClicksAreUndoneWhenNotAllowed();
    void sameSeedSameRoll();
};

void TurnSequenceTest::firstRollOffersChoice()
{
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    QCOMPARE(t.window.rolled, (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.game->InPlayValues(), (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.window.InPlay(), (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.window.commentator, std::string("Ann, please select your dice."));
    QCOMPARE(t.window.rollCount, 1);
    QVERIFY(t.window.state.bRollEnabled);
    // Both buttons are enabled before anything is picked; whether the selection is valid is
    // checked only when one of them is used.
    QVERIFY(t.window.state.bEndTurnEnabled);
    QVERIFY(t.game->IsTurnInProgress());
    QVERIFY(!t.game->IsPausing());
    // Every die spins through its frames.
    QVERIFY(t.window.framesShown >= 60);
}

void TurnSequenceTest::bustEndsTurn_data()
{
    QTest::addColumn<int>("turnBefore");
    QTest::addColumn<QString>("message");
    // The 1 set aside before the roll adds 100.
    QTest::newRow("with 500") << 400 << "Ann Lost 500 points.";
    // 200 + 100 is under 350, so the player had nothing bankable to lose, and the bust gets the
    // message of a low bank instead of naming lost points.
    QTest::newRow("with 300") << 200 << kBelow;
}

void TurnSequenceTest::bustEndsTurn()
{
    QFETCH(int, turnBefore);
    QFETCH(QString, message);
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    // The first list is the dice in play, the second those already held. Clicking the 1 leaves
    // four dice to roll, which is why four values are queued below.
    t.game->Arrange({1, 2, 3, 4, 6}, {5});
    t.game->ArrangeTurnScore(turnBefore);
    t.game->Click({1});
    // Drops pauses recorded while the game was starting, so that the list checked below holds only
    // the one for the bust.
    t.window.pauses.clear();
    std::string shownDuringPause;
    t.window.onPause = [&](int) { shownDuringPause = t.window.commentator; };
    t.seeds.PushRoll({2, 3, 4, 6});
    t.game->OnRoll();

    QCOMPARE(QString::fromStdString(shownDuringPause), message);
    QCOMPARE(t.window.pauses, std::vector<int>{2000});
    QCOMPARE(t.game->Row(0)->m_nScore, 0);
    QVERIFY(!t.game->IsTurnInProgress());
    // The dice are back for the next player.
    QCOMPARE(t.window.state.nInPlay, 6);
    QCOMPARE(t.window.state.nHeld, 0);
    QCOMPARE(t.game->TurnScore(), 0);
    QCOMPARE(t.game->RollCount(), 0);
}

void TurnSequenceTest::endTurnBanksOnlyFrom350_data()
{
    QTest::addColumn<int>("turnBefore");
    QTest::addColumn<int>("banked");
    QTest::addColumn<QString>("message");
    // The clicked 5 adds 50 to the score in the row: 250 + 50 = 300 banks nothing, while 300 + 50
    // = 350 is just enough.
    QTest::newRow("300 with a 5 is below") << 250 << 0 << kBelow;
    QTest::newRow("exactly 350") << 300 << 350 << "Ann Scored 350 points.";
    QTest::newRow("1050") << 1000 << 1050 << "Ann Scored 1050 points.";
}

void TurnSequenceTest::endTurnBanksOnlyFrom350()
{
    QFETCH(int, turnBefore);
    QFETCH(int, banked);
    QFETCH(QString, message);
    GameTable t{kAnn, kCid};
    t.NewGame({5, 2, 3, 3, 4, 6});
    t.game->ArrangeTurnScore(turnBefore);
    t.game->Click({5});
    std::string shown;
    t.window.onPause = [&](int) { shown = t.window.commentator; };
    t.game->OnEndTurn();
    QCOMPARE(QString::fromStdString(shown), message);
    QCOMPARE(t.game->Row(0)->m_nScore, banked);
    // The window has to show the same score that the game keeps.
    QCOMPARE(t.window.rows[0].score, banked);
    QVERIFY(!t.game->IsTurnInProgress());
}

void TurnSequenceTest::invalidSelectionChangesNothing_data()
{
    QTest::addColumn<bool>("endTurn");
    QTest::addColumn<QList<int>>("clicks"); // the faces clicked
    QTest::newRow("roll with nothing") << false << QList<int>{};
    QTest::newRow("end turn with nothing") << true << QList<int>{};
    QTest::newRow("roll with a 2") << false << QList<int>{2};
    // The 1 alone would be valid; the 2 beside it scores nothing and makes the whole selection
    // invalid.
    QTest::newRow("end turn with 1 and 2") << true << QList<int>{1, 2};
}

void TurnSequenceTest::invalidSelectionChangesNothing()
{
    QFETCH(bool, endTurn);
    QFETCH(QList<int>, clicks);
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    for (int face : clicks)
        t.game->OnDie(face, true);
    const Dice selected = t.game->SelectedValues();
    // A roll takes a seed, so an unchanged count afterwards shows that no dice were rolled.
    const int seedsBefore = t.seeds.Used();

    endTurn ? t.game->OnEndTurn() : t.game->OnRoll();

    QCOMPARE(t.window.messages.size(), std::size_t(1));
    QCOMPARE(t.window.messages[0], std::string(CGame::kInvalidSelection));
    QVERIFY(t.window.icons[0] == MessageIcon::Exclamation);
    // The picks stay as they were, so the player can correct them instead of starting again.
    QCOMPARE(t.game->SelectedValues(), selected);
    QCOMPARE(t.game->InPlayValues(), (Dice{1, 2, 3, 3, 4, 6}));
    QCOMPARE(t.game->TurnScore(), 0);
    QCOMPARE(t.seeds.Used(), seedsBefore);
    QVERIFY(t.game->IsTurnInProgress());
}

void TurnSequenceTest::setAsideLeavesTheRestToRoll()
{
    GameTable t{kAnn, kCid};
    t.NewGame({2, 1, 3, 3, 5, 6});
    t.game->Click({1, 5});
    // Two of the six dice are set aside for 100 + 50, so the queued roll has four values.
    t.seeds.PushRoll({2, 2, 2, 4});
    t.game->OnRoll();
    QCOMPARE(t.window.state.nHeld, 2);
    QCOMPARE(t.game->TurnScore(), 150);
    // Only the four dice left in play were rolled.
    QCOMPARE(t.window.state.nInPlay, 4);
    QCOMPARE(t.game->InPlayValues(), (Dice{2, 2, 2, 4}));
    QCOMPARE(t.window.InPlay(), (Dice{2, 2, 2, 4}));
    QCOMPARE(t.window.Picked(), Dice{});
    QCOMPARE(t.window.rollCount, 2);
}

void TurnSequenceTest::renewedDiceDoNotCountAsARoll()
{
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 4, 5, 6});
    t.game->Click({1, 2, 3, 4, 5, 6});
    // The straight uses up all six dice, so six come back and the queued roll needs six values.
    t.seeds.PushRoll({1, 1, 2, 3, 4, 6});
    t.game->OnRoll();
    QCOMPARE(t.game->TurnScore(), 2000);
    QCOMPARE(t.window.state.nHeld, 0);
    QCOMPARE(t.game->InPlayValues(), (Dice{1, 1, 2, 3, 4, 6}));
    // Still the first roll: if renewed dice counted, a player could run into the third-roll rule
    // sooner by scoring with every die.
    QCOMPARE(t.window.rollCount, 1);
    QVERIFY(t.window.state.bRollEnabled);
}

void TurnSequenceTest::thirdRollRule_data()
{
    QTest::addColumn<int>("turnScore");
    QTest::addColumn<Dice>("roll");
    QTest::addColumn<bool>("turnGoesOn");
    QTest::addColumn<bool>("rollEnabled");
    // 200 + 100 = 300 cannot reach 350 and no further roll is allowed, so the game ends the turn
    // itself.
    QTest::newRow("200 and 100 ends at once") << 200 << Dice{1, 2, 3} << false << false;
    // 300 + 100 = 400 can be banked, so the turn stays open with only End Turn enabled.
    QTest::newRow("300 and 100 must bank") << 300 << Dice{1, 2, 3} << true << false;
    // The roll is worth 100 + 50 + 50 and uses every die, so the rule does not apply and rolling
    // on stays possible.
    QTest::newRow("every die scores") << 200 << Dice{1, 5, 5} << true << true;
}

void TurnSequenceTest::thirdRollRule()
{
    QFETCH(int, turnScore);
    QFETCH(Dice, roll);
    QFETCH(bool, turnGoesOn);
    QFETCH(bool, rollEnabled);
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    // The 4s only set how many dice will be rolled. The held dice do not add to the turn score,
    // which is given separately on the next line.
    t.game->Arrange({4, 4, 4}, {1, 1, 5});
    t.game->ArrangeTurnScore(turnScore);
    // With two rolls counted, the next one is the third.
    t.game->ArrangeRollCount(2);
    std::string shown;
    t.window.onPause = [&](int) { shown = t.window.commentator; };
    t.seeds.PushRoll(roll);
    // Rolls directly, because OnRoll would first demand a valid selection from the dice in play.
    t.game->Position().Roll();

    QCOMPARE(t.game->IsTurnInProgress(), turnGoesOn);
    if (turnGoesOn) {
        QCOMPARE(t.window.commentator, std::string("Ann, please select your dice."));
        QCOMPARE(t.window.state.bRollEnabled, rollEnabled);
        QVERIFY(t.window.state.bEndTurnEnabled);
        QCOMPARE(t.window.rollCount, 3);
    } else {
        QCOMPARE(shown, std::string(kBelow));
        QCOMPARE(t.game->Row(0)->m_nScore, 0);
    }
}

void TurnSequenceTest::dieClicksAreUndoneWhenNotAllowed()
{
    GameTable t{kAnn, kCid};
    t.NewGame({1, 2, 3, 3, 4, 6});
    t.game->OnDie(1, true);
    QCOMPARE(t.window.Picked(), Dice{1});
    QVERIFY(t.window.lastChange == DiceChange::Kind::Pick);
    t.game->OnDie(1, false);
    QCOMPARE(t.window.Picked(), Dice{});
    // A pick of a face not in play, or more of one than there are, is shown undone.
    t.game->OnDie(5, true);
    QCOMPARE(t.window.Picked(), Dice{});
    // The refused click still sends the window a change, of kind Controls instead of Pick, so that
    // the die can be shown as not picked.
    QVERIFY(t.window.lastChange == DiceChange::Kind::Controls);
    // Only two 3s were rolled, so the third click is undone and the first two remain.
    t.game->Click({3, 3, 3});
    QCOMPARE(t.window.Picked(), (Dice{3, 3}));
    // Clears both picks, so that an empty Picked() in the checks below can only mean that the new
    // click was refused.
    t.game->OnDie(3, false);
    t.game->OnDie(3, false);

    t.game->ArrangeTurnHolder(1, true); // the computer's turn
    const int nViews = t.window.views;
    t.game->OnDie(3, true);
    QCOMPARE(t.window.Picked(), Dice{});
    // One view, no more, answers the refused click.
    QCOMPARE(t.window.views, nViews + 1);
    QVERIFY(t.window.lastChange == DiceChange::Kind::Controls);
    t.game->OnRoll();
    // The only seed used is that of the new game, so OnRoll did nothing during the computer's
    // turn.
    QCOMPARE(t.seeds.Used(), 1);

    // Ann holds the turn again, but it is not in progress, and that alone must be enough to refuse
    // a pick.
    t.game->ArrangeTurnHolder(0, false);
    t.game->OnDie(4, true);
    QCOMPARE(t.window.Picked(), Dice{});
}

void TurnSequenceTest::sameSeedSameRoll()
{
    GameTable t{kAnn, kCid};
    // One seed is for the new game's roll and its twin for the roll made further down.
    t.seeds.Push(777);
    t.seeds.Push(777);
    t.game->OnNewGame();
    const Dice first = t.game->InPlayValues();
    // Replaces the rolled values, so that finding the first ones again shows they were rolled anew
    // and not just left in place.
    t.game->Arrange({3, 3, 3, 3, 3, 3});
    // Puts the count back to where it stood before the new game's roll, so both rolls are made as
    // the first of a turn.
    t.game->ArrangeRollCount(0);
    t.game->Position().Roll();
    QCOMPARE(t.game->InPlayValues(), first);
    QCOMPARE(first, ScriptedSeeds::RollOf(777, 6));

    // The values kept are the spin's last frames, for any seed and any dice in play.
    for (std::uint32_t seed : {0u, 777u, 0xFFFFFFFFu}) {
        // The seeds take in both ends of the 32-bit range, and five dice are rolled here instead
        // of six.
        t.seeds.Push(seed);
        t.game->Arrange({3, 3, 3, 3, 3});
        t.game->Position().Roll();
        QCOMPARE(t.game->InPlayValues(), ScriptedSeeds::RollOf(seed, 5));
        // The window must be told the same values that the game keeps.
        QCOMPARE(t.window.rolled, ScriptedSeeds::RollOf(seed, 5));
    }
}

QTEST_APPLESS_MAIN(TurnSequenceTest)
#include "TurnSequenceTest.moc"
