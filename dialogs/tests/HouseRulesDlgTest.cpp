/*
 * Drives the house rules dialog with keys and clicks and compares the rules it shows and returns
 * with rule sets built from a book's name or from short text. Each test opens its own OpenDlg,
 * which holds the fake services and the dialog, so no state passes from one test to the next. Two
 * kinds of result are told apart: Shown() reads the controls as they stand, while dlg.Rules() read
 * directly gives what the dialog has accepted so far. The number fields are tied to their text
 * keys by two parallel arrays.
 */
#include "AppTranslations.h"
#include "DialogItems.h"
#include "FakeDialogServices.h"
#include "HouseRulesDlg.h"
#include "RuleBooks.h"
#include "RuleSetText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using D = CHouseRulesDlg;

namespace {

// Dereferences what Find() gives, so the name has to be that of a known book.
RuleSet Book(const char* name)
{
    return *RuleBooks::Find(name);
}

// Keys that the text leaves out keep Tumbler's values, so "goal=5000" differs from the default set
// in the goal alone.
RuleSet Rules(const char* text)
{
    return RuleSetText::Parse(text).rules;
}

// The dialog open on the given rules, as the game window runs it; its boxes answered OK and kept.
struct OpenDlg
{
    explicit OpenDlg(const RuleSet& rules = {}) : dlg(services, rules)
    {
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }

    // Gives null for an id that is not a line edit, and the callers do not check, so pass ids of
    // number fields only. Button() below works alike for push buttons, radio buttons and check
    // boxes.
    QLineEdit* Field(int id) const { return qobject_cast<QLineEdit*>(DialogItems::Find(&dlg, id)); }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(DialogItems::Find(&dlg, id)); }
    // Reads the name stored with the item and not the label, so comparisons do not depend on how
    // the label is worded.
    QString Book() const { return dlg.m_comboBook->currentData().toString(); }
    // Selects the old text first so that the keys replace it, and sends real key presses so that
    // the dialog reacts to each one as it would for a player. An empty text sends no keys and
    // leaves the field as it was.
    void Type(int id, const QString& text)
    {
        Field(id)->selectAll();
        QTest::keyClicks(Field(id), text);
    }
    void ChooseBook(const QString& name)
    {
        dlg.m_comboBook->setFocus();
        const int target = dlg.m_comboBook->findData(name);
        // Steps with the arrow keys as a player would, one item at a time. The name must be in the
        // list: findData() gives -1 for an unknown one, an index that the arrows never reach.
        while (dlg.m_comboBook->currentIndex() != target)
            QTest::keyClick(dlg.m_comboBook, target > dlg.m_comboBook->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }
    // The rules the controls show, read the way OK reads them.
    RuleSet Shown() { return dlg.UpdateData(true) ? dlg.Rules() : RuleSet{}; }

    // Declared before the dialog because members are built in this order, and the dialog is handed
    // the services in its constructor.
    FakeDialogServices services;
    D dlg;
};

// The ids and the keys below are matched by position: the third id, the entry minimum, goes with
// "entry-minimum". A new number field needs an entry at the same place in both arrays.
const int kNumberIds[] = {D::IDC_GOAL,           D::IDC_MINIMUM_BANK,  D::IDC_ENTRY_MINIMUM, D::IDC_BUST_PENALTY,
                          D::IDC_THREE_PAIRS,    D::IDC_STRAIGHT,      D::IDC_TWO_TRIPLES,   D::IDC_SIX_OF_A_KIND,
                          D::IDC_FOUR_OF_A_KIND, D::IDC_FIVE_OF_A_KIND};
const char* const kNumberKeys[] = {"goal",     "minimum-bank", "entry-minimum", "three-bust-penalty", "three-pairs",
                                   "straight", "two-triples",  "six-of-a-kind", "four-of-a-kind",     "five-of-a-kind"};

// Gives an empty text for an id that is not a number field.
const char* KeyOf(int id)
{
    for (std::size_t i = 0; i < std::size(kNumberIds); ++i)
        if (kNumberIds[i] == id)
            return kNumberKeys[i];
    return "";
}

} // namespace

// Needed for the RuleSet columns of the data tables below.
Q_DECLARE_METATYPE(RuleSet)

// Options > House Rules: a book fills in its rules, a changed rule shows the
// book the rules make (Custom when none), and OK refuses in words a value out
// of its range with the focus on its field.
class HouseRulesDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnTheRulesInForce_data();
    void opensOnTheRulesInForce();
    void choosingABookFillsItsRules_data();
    void choosingABookFillsItsRules();
    void changingARuleShowsTheBookItMakes_data();
    void changingARuleShowsTheBookItMakes();
    void okRefusesAValueOutOfRange_data();
    void okRefusesAValueOutOfRange();
    void okTakesTheRulesShownAndCancelKeepsThem();
    void everyRuleHasItsKey_data();
    void everyRuleHasItsKey();
};

void HouseRulesDlgTest::initTestCase()
{
    AppTranslations::Install(*QCoreApplication::instance());
}

void HouseRulesDlgTest::opensOnTheRulesInForce_data()
{
    QTest::addColumn<RuleSet>("rules");
    QTest::addColumn<QString>("book");
    QTest::newRow("Tumbler") << RuleSet{} << "Tumbler";
    QTest::newRow("Farkle") << Book("Farkle") << "Farkle";
    // Moves the goal, the way of counting and a switch away from the defaults together, so an
    // edit, a radio button and a check box each have to follow the rules passed in.
    QTest::newRow("custom") << Rules("goal=5000,many-of-a-kind=double-triple,fresh-dice=off") << "Custom";
}

void HouseRulesDlgTest::opensOnTheRulesInForce()
{
    QFETCH(RuleSet, rules);
    QFETCH(QString, book);
    OpenDlg d(rules);
    QCOMPARE(d.dlg.windowTitle(), QString("House Rules"));
    QCOMPARE(d.Book(), book);
    for (std::size_t i = 0; i < std::size(kNumberIds); ++i)
        QCOMPARE(d.Field(kNumberIds[i])->text().toStdString(), RuleSetText::ValueOf(rules, kNumberKeys[i]));
    // There are three ways of counting many of a kind. When this radio button and the next are
    // both off, the rules use the third, as Tumbler's do.
    QCOMPARE(d.Button(D::IDC_FIXED_VALUES)->isChecked(), rules.manyOfAKind == ManyOfAKind::FixedValues);
    QCOMPARE(d.Button(D::IDC_DOUBLE_TRIPLE)->isChecked(), rules.manyOfAKind == ManyOfAKind::DoubleTriple);
    // Four and five of a kind have values of their own only when fixed.
    QCOMPARE(d.Field(D::IDC_FOUR_OF_A_KIND)->isEnabled(), rules.manyOfAKind == ManyOfAKind::FixedValues);
    QCOMPARE(d.Button(D::IDC_THIRD_ROLL)->isChecked(), rules.bThirdRollRule);
    QCOMPARE(d.Button(D::IDC_FRESH_DICE)->isChecked(), rules.bFreshDice);
    // Reading the controls back must give the rules that went in, so opening the dialog and
    // pressing OK changes nothing.
    QCOMPARE(d.Shown(), rules);
}

void HouseRulesDlgTest::choosingABookFillsItsRules_data()
{
    QTest::addColumn<RuleSet>("from");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<RuleSet>("shown");
    // Two rules differ from Tumbler's, so choosing the book has to put back more than one field.
    const RuleSet custom = Rules("goal=5000,straight=900");
    QTest::newRow("Farkle over Tumbler") << RuleSet{} << "Farkle" << Book("Farkle");
    QTest::newRow("Tumbler over Farkle") << Book("Farkle") << "Tumbler" << RuleSet{};
    QTest::newRow("Tumbler over custom") << custom << "Tumbler" << RuleSet{};
    // Custom is where the player sets the rules: choosing it changes none.
    QTest::newRow("Custom over Farkle") << Book("Farkle") << "Custom" << Book("Farkle");
}

void HouseRulesDlgTest::choosingABookFillsItsRules()
{
    QFETCH(RuleSet, from);
    QFETCH(QString, chosen);
    QFETCH(RuleSet, shown);
    OpenDlg d(from);
    d.ChooseBook(chosen);
    // In the row that chooses Custom over Farkle, the list must stay on Custom although the rules
    // shown are still exactly Farkle's. The name is worked out from the rules only when a rule is
    // changed.
    QCOMPARE(d.Book(), chosen);
    QCOMPARE(d.Shown(), shown);
    QCOMPARE(d.Field(D::IDC_FIVE_OF_A_KIND)->isEnabled(), shown.manyOfAKind == ManyOfAKind::FixedValues);
}

void HouseRulesDlgTest::changingARuleShowsTheBookItMakes_data()
{
    QTest::addColumn<RuleSet>("from");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed"); // empty: the control is clicked
    QTest::addColumn<QString>("book");
    QTest::newRow("a goal of 5000") << RuleSet{} << D::IDC_GOAL << "5000"
                                    << "Custom";
    // The keys pass through 1, 10, 100 and 1000, none of which is Tumbler's goal. The book must
    // change back when the last zero completes 10000.
    QTest::newRow("the goal back to Tumbler's") << Rules("goal=5000") << D::IDC_GOAL << "10000"
                                                << "Tumbler";
    // A value that OK would refuse still counts as a change while it is being typed: the book
    // turns to Custom and no message interrupts the player.
    QTest::newRow("a number half typed") << RuleSet{} << D::IDC_GOAL << "10"
                                         << "Custom";
    QTest::newRow("a number out of range") << RuleSet{} << D::IDC_STRAIGHT << "25"
                                           << "Custom";
    QTest::newRow("Farkle's penalty off") << Book("Farkle") << D::IDC_BUST_PENALTY << "0"
                                          << "Custom";
    QTest::newRow("fixed values") << RuleSet{} << D::IDC_FIXED_VALUES << ""
                                  << "Custom";
    QTest::newRow("the third-roll rule on Farkle") << Book("Farkle") << D::IDC_THIRD_ROLL << ""
                                                   << "Custom";
    QTest::newRow("six fresh dice off") << RuleSet{} << D::IDC_FRESH_DICE << ""
                                        << "Custom";
    QTest::newRow("Tumbler's counting again") << Rules("many-of-a-kind=fixed") << D::IDC_ADD_SINGLES << ""
                                              << "Tumbler";
}

void HouseRulesDlgTest::changingARuleShowsTheBookItMakes()
{
    QFETCH(RuleSet, from);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, book);
    OpenDlg d(from);
    // A radio button or check box takes clicks only on its indicator and label, so a click in the
    // middle of a wide one could miss. Five pixels from the left edge, at half the height, falls
    // on the indicator.
    if (typed.isEmpty())
        QTest::mouseClick(d.Button(id), Qt::LeftButton, {}, QPoint(5, d.Button(id)->height() / 2));
    else
        d.Type(id, typed);
    QCOMPARE(d.Book(), book);
    // In every row the fields with fixed values are open exactly while that way of counting is
    // chosen, whether or not the change was about it.
    QCOMPARE(d.Field(D::IDC_FOUR_OF_A_KIND)->isEnabled(), d.Button(D::IDC_FIXED_VALUES)->isChecked());
    QVERIFY(d.services.boxes.texts.isEmpty());
}

void HouseRulesDlgTest::okRefusesAValueOutOfRange_data()
{
    QTest::addColumn<RuleSet>("from");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The value for four of a kind is checked only while fixed values are in use, so its row has
    // to start from such rules.
    const RuleSet fixed = Rules("many-of-a-kind=fixed");
    QTest::newRow("a goal too small") << RuleSet{} << D::IDC_GOAL << "950"
                                      << "Goal takes a number from 1,000 to 1,000,000 in steps of 50.";
    // 375 lies between 0 and 10,000 but falls between the steps 350 and 400, so the step is tested
    // apart from the range.
    QTest::newRow("a minimum off the step") << RuleSet{} << D::IDC_MINIMUM_BANK << "375"
                                            << "Minimum for a turn takes a number from 0 to 10,000 in steps of 50.";
    QTest::newRow("words for a number") << RuleSet{} << D::IDC_ENTRY_MINIMUM << "none"
                                        << "Entry minimum takes a number from 0 to 10,000 in steps of 50.";
    QTest::newRow("a field left empty") << RuleSet{} << D::IDC_SIX_OF_A_KIND << ""
                                        << "Six of a kind takes a number from 50 to 1,000,000 in steps of 50.";
    QTest::newRow("a negative penalty") << RuleSet{} << D::IDC_BUST_PENALTY << "-50"
                                        << "Penalty, 3 busts takes a number from 0 to 10,000 in steps of 50.";
    QTest::newRow("a fixed four of nothing") << fixed << D::IDC_FOUR_OF_A_KIND << "0"
                                             << "Four takes a number from 50 to 20,000 in steps of 50.";
}

void HouseRulesDlgTest::okRefusesAValueOutOfRange()
{
    QFETCH(RuleSet, from);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    OpenDlg d(from);
    d.Type(D::IDC_GOAL, "5000"); // a good change before the refused one is not taken either
    // Type() would send no keys for an empty text and leave the old number in place, so the field
    // is cleared directly.
    if (typed.isEmpty())
        d.Field(id)->clear();
    else
        d.Type(id, typed);
    QTest::mouseClick(d.Button(D::IDC_OK), Qt::LeftButton);
    QCOMPARE(d.services.boxes.texts, QStringList{message});
    QCOMPARE(d.services.boxes.icons.value(0), QMessageBox::Warning);
    QVERIFY(d.dlg.isVisible());
    // Rejected is also the result a dialog has before it is closed, so this says only that OK has
    // not accepted it.
    QCOMPARE(d.dlg.result(), int(QDialog::Rejected));
    QCOMPARE(QApplication::focusWidget(), d.Field(id));
    // The whole refused text is selected, so the next keys replace it. For the field left empty
    // both sides are empty.
    QCOMPARE(d.Field(id)->selectedText(), d.Field(id)->text());
    QCOMPARE(d.dlg.Rules(), from);

    // Put right, the same OK takes the rules.
    d.Type(id, id == D::IDC_GOAL ? QString("5000") : QString::fromStdString(RuleSetText::ValueOf(from, KeyOf(id))));
    QTest::mouseClick(d.Button(D::IDC_OK), Qt::LeftButton);
    QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
    // The goal of 5000 typed at the start is still in its field after the refusal and is taken
    // now. The refused field is back at its first value, so the goal is the only difference.
    RuleSet expected = from;
    expected.nGoal = 5000;
    QCOMPARE(d.dlg.Rules(), expected);
}

// A greyed field counts as shown where its value is whole and is not refused; Cancel leaves the rules as they came.
void HouseRulesDlgTest::okTakesTheRulesShownAndCancelKeepsThem()
{
    {
        OpenDlg d;
        // Shows that a comma between thousands and spaces around a number are accepted: these two
        // fields must come out as 5000 and 500.
        d.Type(D::IDC_GOAL, "5,000");
        d.Type(D::IDC_ENTRY_MINIMUM, " 500 ");
        QTest::mouseClick(d.Button(D::IDC_DOUBLE_TRIPLE), Qt::LeftButton, {},
                          QPoint(5, d.Button(D::IDC_DOUBLE_TRIPLE)->height() / 2));
        QTest::mouseClick(d.Button(D::IDC_OK), Qt::LeftButton);
        QVERIFY(d.services.boxes.texts.isEmpty());
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QCOMPARE(d.dlg.Rules(), Rules("goal=5000,entry-minimum=500,many-of-a-kind=double-triple"));
    }
    {
        OpenDlg d(Rules("four-of-a-kind=1500"));
        d.ChooseBook("Tumbler");
        // Types the goal that is already there, which must keep the book at Tumbler although a
        // field was edited.
        d.Type(D::IDC_GOAL, "10000");
        QCOMPARE(d.Book(), QString("Tumbler"));
        // The field is greyed under Tumbler's counting and takes no keys, so the text is set
        // directly. The 7 is not a multiple of 50, yet OK must neither refuse it nor take it into
        // the rules.
        d.Field(D::IDC_FIVE_OF_A_KIND)->setText("7");
        QTest::mouseClick(d.Button(D::IDC_OK), Qt::LeftButton);
        QVERIFY(d.services.boxes.texts.isEmpty());
        QCOMPARE(d.dlg.Rules(), RuleSet{});
    }
    {
        OpenDlg d(Book("Farkle"));
        d.ChooseBook("Tumbler");
        d.Type(D::IDC_GOAL, "20000");
        QTest::mouseClick(d.Button(D::IDC_CANCEL), Qt::LeftButton);
        QCOMPARE(d.dlg.result(), int(QDialog::Rejected));
        // Both a book chosen from the list and a number typed after it are dropped by Cancel.
        QCOMPARE(d.dlg.Rules(), Book("Farkle"));
    }
}

void HouseRulesDlgTest::everyRuleHasItsKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("id");
    QTest::newRow("Alt+B") << int(Qt::Key_B) << D::IDC_BOOK;
    QTest::newRow("Alt+G") << int(Qt::Key_G) << D::IDC_GOAL;
    QTest::newRow("Alt+M") << int(Qt::Key_M) << D::IDC_MINIMUM_BANK;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << D::IDC_ENTRY_MINIMUM;
    QTest::newRow("Alt+P") << int(Qt::Key_P) << D::IDC_BUST_PENALTY;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << D::IDC_THREE_PAIRS;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << D::IDC_STRAIGHT;
    QTest::newRow("Alt+T") << int(Qt::Key_T) << D::IDC_TWO_TRIPLES;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << D::IDC_SIX_OF_A_KIND;
    QTest::newRow("Alt+D") << int(Qt::Key_D) << D::IDC_DOUBLE_TRIPLE;
    // The fields for four and five of a kind are greyed until fixed values are chosen, and a
    // greyed field cannot take the focus, so Alt+F has to come first.
    QTest::newRow("Alt+F, then Alt+O") << int(Qt::Key_O) << D::IDC_FOUR_OF_A_KIND;
    QTest::newRow("Alt+F, then Alt+V") << int(Qt::Key_V) << D::IDC_FIVE_OF_A_KIND;
    QTest::newRow("Alt+R") << int(Qt::Key_R) << D::IDC_THIRD_ROLL;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << D::IDC_FRESH_DICE;
}

// Alt with a label's letter goes to its field; a radio's or a switch's letter to the control.
void HouseRulesDlgTest::everyRuleHasItsKey()
{
    QFETCH(int, key);
    QFETCH(int, id);
    OpenDlg d;
    if (id == D::IDC_FOUR_OF_A_KIND || id == D::IDC_FIVE_OF_A_KIND) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        // The key's click takes effect a moment later, so the test waits. Only then is the field
        // open for the second shortcut.
        QTRY_VERIFY(d.Button(D::IDC_FIXED_VALUES)->isChecked()); // a click shown, as a key gives it
    }
    // The key is sent to whichever control has the focus at that moment, since Alt+F may just have
    // moved it. The column holds a plain int, hence the cast back to Qt::Key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), DialogItems::Find(&d.dlg, id));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(HouseRulesDlgTest)
#include "HouseRulesDlgTest.moc"
