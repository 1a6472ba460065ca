/*
 * Feeds a dice tray hand-made changes and compares the view it would show, with no window
 * involved. Changes name faces rather than slots, so much of what is checked is how the tray picks
 * the slot: by an earlier Aim if it fits, otherwise by position. Small helpers build the changes
 * and turn the slots and the held row into short strings, so that an expected layout can be read
 * at a glance.
 */
#include "DiceTray.h"

#include <QTest>

#include <vector>

using Dice = std::vector<int>;

namespace {

// The faces fill the slots from the first; slots beyond them are out of play. On a new tray, 5 2 5
// 5 gives "5 2 5 5 5- 6-", the last two keeping their opening faces.
DiceChange LaidOut(const Dice& faces, const Dice& held = {})
{
    DiceChange change;
    change.kind = DiceChange::Kind::LaidOut;
    change.faces = faces;
    change.held = held;
    return change;
}

// Carries a face and no slot: the slot comes from a preceding Aim or from the tray's own choice.
// With bSelected false the die is put back.
DiceChange Pick(int face, bool bSelected = true)
{
    DiceChange change;
    change.kind = DiceChange::Kind::Pick;
    change.face = face;
    change.bSelected = bSelected;
    return change;
}

// The tray's slots as text: each die's face, "-" out of play, "s" picked.
QString Slots(const CDiceTray& tray)
{
    QStringList dice;
    for (const DiceView::Die& d : tray.View().dice)
        dice << QStringLiteral("%1%2%3").arg(d.value).arg(d.bInPlay ? "" : "-").arg(d.bSelected ? "s" : "");
    return dice.join(' ');
}

// A free place in the held row is written as a dot, so two held dice read like "5 1 . . . .".
QString Held(const CDiceTray& tray)
{
    QStringList held;
    for (const DiceView::Held& h : tray.View().held)
        held << (h.bOccupied ? QString::number(h.value) : QStringLiteral("."));
    return held.join(' ');
}

} // namespace

class DiceTrayTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithEveryFace();
    void pickTakesTheDieClickedElseTheLeftmost_data();
    void pickTakesTheDieClickedElseTheLeftmost();
    void setAsideFillsHeldRowFromTheRight();
    void rollFillsTheSlotsInPlay();
    void renewAndResetBringEveryDieBack();
    void controlsFollowTheCounts();
    void hintSlotsAreTheLeftmostOfEachFace();
};

void DiceTrayTest::opensWithEveryFace()
{
    const CDiceTray tray;
    QCOMPARE(Slots(tray), QStringLiteral("1 2 3 4 5 6"));
    QCOMPARE(Held(tray), QStringLiteral(". . . . . ."));
}

void DiceTrayTest::pickTakesTheDieClickedElseTheLeftmost_data()
{
    QTest::addColumn<int>("aimed"); // the slot clicked, -1 for none
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("bSelected");
    QTest::addColumn<QString>("expected");
    // Laid out as 5 2 5 5, the last 5 already picked.
    QTest::newRow("a pick, no click: the leftmost") << -1 << 5 << true << "5s 2 5 5s 5- 6-";
    QTest::newRow("the die clicked") << 2 << 5 << true << "5 2 5s 5s 5- 6-";
    // Slot 1 shows a 2, so the aim does not fit a pick of 5 and the leftmost 5, in slot 0, is
    // taken.
    QTest::newRow("a click on another face") << 1 << 5 << true << "5s 2 5 5s 5- 6-";
    // Slot 3 cannot be picked twice, so the pick falls to slot 0.
    QTest::newRow("a click on a die picked already") << 3 << 5 << true << "5s 2 5 5s 5- 6-";
    QTest::newRow("a put-back, no click: the rightmost") << -1 << 5 << false << "5 2 5 5 5- 6-";
    // No slot shows a 4, so the tray stays as it was.
    QTest::newRow("a face none shows") << -1 << 4 << true << "5 2 5 5s 5- 6-";
}

void DiceTrayTest::pickTakesTheDieClickedElseTheLeftmost()
{
    QFETCH(int, aimed);
    QFETCH(int, face);
    QFETCH(bool, bSelected);
    QFETCH(QString, expected);
    CDiceTray tray;
    const Dice faces{5, 2, 5, 5};
    tray.Apply(LaidOut(faces), {});
    // Brings about the state each row starts from: without this aim the pick would take slot 0
    // instead of slot 3.
    tray.Aim(3);
    tray.Apply(Pick(5), {});
    tray.Aim(aimed);
    tray.Apply(Pick(face, bSelected), {});
    QCOMPARE(Slots(tray), expected);
}

// The picks go to the held row from its first free slot, the rightmost pick
// first; the dice left close up to the left in their order.
void DiceTrayTest::setAsideFillsHeldRowFromTheRight()
{
    CDiceTray tray;
    const Dice faces{2, 1, 3, 3, 5, 6};
    tray.Apply(LaidOut(faces), {});
    tray.Apply(Pick(1), {});
    tray.Apply(Pick(5), {});
    tray.Apply({DiceChange::Kind::SetAside}, {});
    // The 1 and the 5 have left; 2 3 3 6 close up into slots 0 to 3, and the two slots given up
    // still show 5 and 6, out of play.
    QCOMPARE(Slots(tray), QStringLiteral("2 3 3 6 5- 6-"));
    QCOMPARE(Held(tray), QStringLiteral("5 1 . . . ."));

    // The 6 now sits in slot 3 and the leftmost 3 in slot 1. Taken from the right, 6 goes to the
    // held row before 3, after the 5 and 1 already there.
    tray.Aim(3);
    tray.Apply(Pick(6), {});
    tray.Apply(Pick(3), {});
    tray.Apply({DiceChange::Kind::SetAside}, {});
    QCOMPARE(Slots(tray), QStringLiteral("2 3 3- 6- 5- 6-"));
    QCOMPARE(Held(tray), QStringLiteral("5 1 6 3 . ."));
}

// The game's spin names as many dice as are in play, from the first; the tray
// plays them in its own slots in play, with the same draws.
void DiceTrayTest::rollFillsTheSlotsInPlay()
{
    CDiceTray tray;
    const Dice faces{1, 2, 3};
    const Dice held{5, 5, 5};
    tray.Apply(LaidOut(faces, held), {});
    tray.Apply(Pick(2), {});
    // Three dice are in play and fill the first three slots, so the spin the tray returns must
    // equal the one given.
    const RollSpin spin{777u, {true, true, true, false, false, false}};
    const RollSpin placed = tray.Roll(spin);
    QCOMPARE(placed.seed, spin.seed);
    QCOMPARE(placed.inPlay, spin.inPlay);
    // The faces follow from the spin itself, so the expected values are computed rather than
    // written out.
    const std::array<int, 6> rolled = CDiceRoll::FacesOf(spin);
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(tray.View().dice[i].value, rolled[i]);
        // The 2 picked before the roll must not stay picked after it.
        QVERIFY(!tray.View().dice[i].bSelected);
    }
    QCOMPARE(Held(tray), QStringLiteral("5 5 5 . . ."));
}

void DiceTrayTest::renewAndResetBringEveryDieBack()
{
    CDiceTray tray;
    const Dice faces{4, 1};
    const Dice held{5, 5, 5, 1};
    tray.Apply(LaidOut(faces, held), {});
    tray.Apply({DiceChange::Kind::Renew}, {});
    // Slots 0 and 1 keep 4 and 1, the other four return to play with the faces they last showed,
    // and the held row empties.
    QCOMPARE(Slots(tray), QStringLiteral("4 1 3 4 5 6"));
    QCOMPARE(Held(tray), QStringLiteral(". . . . . ."));

    tray.Apply(Pick(4), {});
    tray.Apply({DiceChange::Kind::Reset}, {});
    // Reset drops the pick of the 4 and leaves the faces alone.
    QCOMPARE(Slots(tray), QStringLiteral("4 1 3 4 5 6"));
}

void DiceTrayTest::controlsFollowTheCounts()
{
    CDiceTray tray;
    DiceState state;
    state.bDiceEnabled = true;
    state.bEndTurnEnabled = true;
    tray.Apply({}, state);
    for (const DiceView::Die& d : tray.View().dice)
        QVERIFY(d.bEnabled);
    // The state passed in never enables Roll, so the view must not either, although the dice and
    // End Turn are on.
    QVERIFY(!tray.View().bRollEnabled);
    QVERIFY(tray.View().bEndTurnEnabled);
    // A click the game refused leaves nothing aimed for a later pick.
    tray.Aim(5);
    tray.Apply({}, state);
    tray.Apply(Pick(6), state);
    QCOMPARE(Slots(tray), QStringLiteral("1 2 3 4 5 6s"));
}

void DiceTrayTest::hintSlotsAreTheLeftmostOfEachFace()
{
    CDiceTray tray;
    const Dice faces{5, 2, 5, 1, 5};
    tray.Apply(LaidOut(faces), {});
    FaceCounts keep;
    keep.c[5] = 2;
    keep.c[1] = 1;
    // Bit n stands for slot n. Two 5s come from slots 0 and 2 and the 1 from slot 3, giving 1 + 4
    // + 8 = 0b01101; the third 5, in slot 4, is not wanted.
    QCOMPARE(tray.SlotsOf(keep), 0b01101u);
}

// Runs without an application object, which is enough as long as the tests create no widgets.
QTEST_APPLESS_MAIN(DiceTrayTest)
#include "DiceTrayTest.moc"
