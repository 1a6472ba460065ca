/*
 * Checks the seat dialog's drawing and focus handling by sending keys and looking at the result on
 * the screen. One test compares the pixels of an edited list with those of a dialog opened afresh
 * on the same records; the others follow the focus through the groups and check what an arrow key
 * changes in the record. Keys go to the focused widget, so each step of a route depends on the one
 * before. The tests need a window system that gives the dialog the focus and lets its pixels be
 * read.
 */
#include "OpenSelectPlayersDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>

using D = CSelectPlayersDlg;

// The dialog driven by keys alone: what it draws as a seat is edited key by
// key, where Tab goes, and what the arrow keys choose.
class SelectPlayersInputTest : public QObject
{
    Q_OBJECT

private slots:
    void seatRedrawnCleanAfterEdits_data();
    void seatRedrawnCleanAfterEdits();
    void tabVisitsEachGroupOnItsCheckedButton_data();
    void tabVisitsEachGroupOnItsCheckedButton();
    void arrowKeyChoosesWithinAGroup_data();
    void arrowKeyChoosesWithinAGroup();
};

void SelectPlayersInputTest::seatRedrawnCleanAfterEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("typeId"); // clicked after typing, 0 for none
    QTest::newRow("two lines to one") << 4 << "Bob" << 0;
    QTest::newRow("30 letters, elided") << 0 << QString(30, 'W') << 0;
    // This name has exactly 30 characters, the most that the field accepts by typing.
    QTest::newRow("30 characters with spaces") << 2 << "Sir Robin the Not Quite So Bra" << 0;
    QTest::newRow("rename, then Computer") << 4 << "Bob" << int(D::IDC_TYPE_COMPUTER);
    QTest::newRow("elided, then Inactive") << 1 << QString(30, 'M') << int(D::IDC_TYPE_INACTIVE);
}

// What the window shows of the list: the window's own pixels, not a fresh rendering.
QImage ShownList(const CSelectPlayersDlg& dlg)
{
    // Lets pending paint events run, so that the grab does not catch a half-updated window.
    QTest::qWait(50);
    const QRect list = dlg.m_listPlayers->geometry();
    return dlg.screen()->grabWindow(dlg.winId(), list.x(), list.y(), list.width(), list.height()).toImage();
}

// A seat edited key by key must look like the same seat in a list filled afresh.
void SelectPlayersInputTest::seatRedrawnCleanAfterEdits()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, typeId);
    QImage edited;
    QStringList now;
    {
        // The inner block closes this dialog before the second one opens, so the two are not on
        // the screen together.
        OpenSelectPlayersDlg d;
        d.ClickItem(row);
        // The old name has to be painted before it is edited; otherwise there would be nothing
        // left over for a faulty redraw to show.
        QTest::qWait(50);
        // Selects the old name, so the first typed letter replaces it.
        QTest::keyClick(d.dlg.m_editName, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : typed) {
            QTest::keyClicks(d.dlg.m_editName, QString(c));
            // The pause lets each stage of the name be painted. Without it several edits could
            // merge into one repaint.
            QTest::qWait(10);
        }
        if (typeId)
            d.ClickRadio(typeId);
        // Both dialogs end with the focus in the name field, because a list may draw its selection
        // differently with and without the focus.
        d.dlg.m_editName->setFocus();
        edited = ShownList(d.dlg);
        // The records are put back into the stored form, name;type;skill, so that the second
        // dialog starts from the outcome of the edits.
        for (int i = 0; i < 6; ++i)
            now << d.Name(i) + ';' + d.Type(i) + ';' + d.Skill(i);
    }
    // Makes sure that the typing took effect. Two untouched lists would also look alike.
    QCOMPARE(now[row].section(';', 0, 0), typed);
    OpenSelectPlayersDlg fresh(now);
    // Selects the same seat as before, so that the highlight falls on the same item in both
    // pictures.
    fresh.ClickItem(row);
    fresh.dlg.m_editName->setFocus();
    QVERIFY(edited == ShownList(fresh.dlg));
}

void SelectPlayersInputTest::tabVisitsEachGroupOnItsCheckedButton_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QList<int>>("route"); // from the list round to the list
    const int list = D::IDC_PLAYERS;
    const int name = D::IDC_NAME;
    const int exit = D::IDC_EXIT;
    const int help = D::IDC_HELP;
    QTest::newRow("human: greyed skills passed by")
        << 0 << false << QList<int>{name, D::IDC_TYPE_HUMAN, exit, help, list};
    QTest::newRow("computer: onto the checked skill")
        << 1 << false << QList<int>{name, D::IDC_TYPE_COMPUTER, D::IDC_SKILL_DARING, exit, help, list};
    // The forward route of the same seat read from its end, with the list last again.
    QTest::newRow("computer, Shift+Tab") << 1 << true
                                         << QList<int>{help, exit, D::IDC_SKILL_DARING, D::IDC_TYPE_COMPUTER,
                                                       name, list};
    QTest::newRow("inactive") << 2 << false << QList<int>{name, D::IDC_TYPE_INACTIVE, exit, help, list};
}

// The panel is first shown for seat 1 with its Human button focused once, so
// the Tab stop must follow the checked button when another seat is shown.
void SelectPlayersInputTest::tabVisitsEachGroupOnItsCheckedButton()
{
    // The route is a closed ring: five key presses for a human or inactive seat, six for a
    // computer, whose skill group is enabled and adds a stop.
    QFETCH(int, seat);
    QFETCH(bool, backwards);
    QFETCH(QList<int>, route);
    QStringList stored = kDefaultSeats;
    stored[1] = "ICBM Computer;COMPUTER;DARING";
    OpenSelectPlayersDlg d(stored);
    d.ClickRadio(D::IDC_TYPE_HUMAN);
    d.ClickItem(seat);
    // Clicking a seat puts the focus back on the list, where each route begins.
    QCOMPARE(QApplication::focusWidget(), d.dlg.m_listPlayers);
    for (int id : route) {
        // Qt reports Shift+Tab as a key of its own, Backtab.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), DialogItems::Find(&d.dlg, id));
    }
}

void SelectPlayersInputTest::arrowKeyChoosesWithinAGroup_data()
{
    QTest::addColumn<QString>("stored");
    // Two tabs lead over the name to the type group, three lead on to the skill group.
    QTest::addColumn<int>("tabs"); // from the list to the group
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("skill");
    const QString human = "Human #1;HUMAN;DARING";
    const QString normal = "ICBM Computer;COMPUTER;NORMAL";
    const QString cautious = "ICBM Computer;COMPUTER;CAUTIOUS";
    const QString expert = "ICBM Computer;COMPUTER;EXPERT";
    // The types stand in the order Inactive, Human, Computer, so Down or Right from Human gives
    // Computer and Up or Left gives Inactive. The seat's skill word stays DARING either way.
    QTest::newRow("Down: human becomes a computer")
        << human << 2 << int(Qt::Key_Down) << int(D::IDC_TYPE_COMPUTER) << "COMPUTER"
        << "DARING";
    QTest::newRow("Up: human leaves") << human << 2 << int(Qt::Key_Up) << int(D::IDC_TYPE_INACTIVE) << "INACTIVE"
                                      << "DARING";
    QTest::newRow("Left: human leaves") << human << 2 << int(Qt::Key_Left) << int(D::IDC_TYPE_INACTIVE) << "INACTIVE"
                                        << "DARING";
    QTest::newRow("Right: human becomes a computer")
        << human << 2 << int(Qt::Key_Right) << int(D::IDC_TYPE_COMPUTER) << "COMPUTER"
        << "DARING";
    QTest::newRow("Down: normal to cautious")
        << normal << 3 << int(Qt::Key_Down) << int(D::IDC_SKILL_CAUTIOUS) << "COMPUTER"
        << "CAUTIOUS";
    QTest::newRow("Up: normal to daring") << normal << 3 << int(Qt::Key_Up) << int(D::IDC_SKILL_DARING) << "COMPUTER"
                                          << "DARING";
    QTest::newRow("Right: normal to cautious")
        << normal << 3 << int(Qt::Key_Right) << int(D::IDC_SKILL_CAUTIOUS) << "COMPUTER"
        << "CAUTIOUS";
    // The skills run Daring, Normal, Cautious, Expert.
    QTest::newRow("Down: cautious to expert")
        << cautious << 3 << int(Qt::Key_Down) << int(D::IDC_SKILL_EXPERT) << "COMPUTER"
        << "EXPERT";
    // The arrow does not wrap round: from the last button of a group, focus and choice stay where
    // they are.
    QTest::newRow("Down from the last skill stays")
        << expert << 3 << int(Qt::Key_Down) << int(D::IDC_SKILL_EXPERT) << "COMPUTER"
        << "EXPERT";
    QTest::newRow("Down from the last type stays")
        << normal << 2 << int(Qt::Key_Down) << int(D::IDC_TYPE_COMPUTER) << "COMPUTER"
        << "NORMAL";
}

// An arrow key moves to the next button of the group and chooses it for the
// seat, as a click would: type, picture, skill buttons and record follow.
void SelectPlayersInputTest::arrowKeyChoosesWithinAGroup()
{
    QFETCH(QString, stored);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, focused);
    QFETCH(QString, type);
    QFETCH(QString, skill);
    // The seat under test comes first and is therefore the one shown at opening. The second seat
    // only fills the list.
    OpenSelectPlayersDlg d({stored, kDefaultSeats[1]});
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The column holds the key as int, so it is turned back into Qt::Key here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(QApplication::focusWidget(), DialogItems::Find(&d.dlg, focused));
    QVERIFY(d.Button(focused)->isChecked());
    QCOMPARE(d.Type(0), type);
    QCOMPARE(d.Skill(0), skill);
    QCOMPARE(d.SkillsEnabled(), type == "COMPUTER");
    // The rows end on COMPUTER or INACTIVE, so two pictures are enough. A row that ended on HUMAN
    // would need the people picture added here.
    QVERIFY(d.ShowsPicture(0, type == "COMPUTER" ? D::kImageComputer : D::kImageNone));
}

QTEST_MAIN(SelectPlayersInputTest)
#include "SelectPlayersInputTest.moc"
