/*
 * Plays a user's clicks and keystrokes on the dialog and compares the seats behind it with what
 * the widgets show. Most tests open their own OpenSelectPlayersDlg, so no seat or message passes
 * from one to the next; the text fitting test builds an unshown dialog itself because it needs
 * another font. The recurring rule is that edits go into the seat at once, without waiting for
 * Exit, while merely showing a seat may or may not rewrite it. Rows that differ in one stored
 * value or one way of acting come from the _data slots.
 */
#include "AppTranslations.h"
#include "OpenSelectPlayersDlg.h"
#include "UnnamedControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <memory>

using D = CSelectPlayersDlg;

class SelectPlayersDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensWithFirstSeatShown();
    void computerClickAppliesAtOnce();
    void leavingComputerKeepsSkillText_data();
    void leavingComputerKeepsSkillText();
    void typingRenamesAtEveryKeystroke_data();
    void typingRenamesAtEveryKeystroke();
    void longStoredNameShownWholeAndNotGrown();
    void exitNeedsTwoActiveSeats_data();
    void exitNeedsTwoActiveSeats();
    void escapeOrCloseSkipsTheCheck_data();
    void escapeOrCloseSkipsTheCheck();
    void keyboardMoveRetargetsWithoutRefresh_data();
    void keyboardMoveRetargetsWithoutRefresh();
    void damagedTypeShownAsComputer_data();
    void damagedTypeShownAsComputer();
    void unknownSkillShowsCautiousUntilClicked_data();
    void unknownSkillShowsCautiousUntilClicked();
    void clickOnEmptySpaceShowsFirstSeat();
    void everyControlIsNamedAndSeatsSayTheirType();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
};

// In the language the run asks for: English unless a run of a translation.
void SelectPlayersDlgTest::initTestCase()
{
    AppTranslations::Install(*QCoreApplication::instance());
}

void SelectPlayersDlgTest::opensWithFirstSeatShown()
{
    OpenSelectPlayersDlg d;
    QCOMPARE(d.dlg.windowTitle(), QString("Select Players"));
    QCOMPARE(d.dlg.m_listPlayers->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(d.Item(i)->text(), d.Name(i));
    // The picture follows the type of the seat: people for the human, a computer for the computer,
    // none for the four inactive ones.
    QVERIFY(d.ShowsPicture(0, D::kImagePeople));
    QVERIFY(d.ShowsPicture(1, D::kImageComputer));
    for (int i = 2; i < 6; ++i)
        QVERIFY(d.ShowsPicture(i, D::kImageNone));

    QCOMPARE(d.SelectedRow(), 0);
    QCOMPARE(d.dlg.m_editName->text(), QString("Human #1"));
    QCOMPARE(d.Checked(kTypeIds), 1);
    // The seat is stored with NORMAL, yet a human shows no skill, so no skill radio is checked.
    QCOMPARE(d.Checked(kSkillIds), -1);
    QVERIFY(!d.SkillsEnabled());
    // The list has the focus from the start, so arrow keys move between seats without a click.
    QCOMPARE(QApplication::focusWidget(), d.dlg.m_listPlayers);
    QVERIFY(d.messages.isEmpty());
}

void SelectPlayersDlgTest::computerClickAppliesAtOnce()
{
    OpenSelectPlayersDlg d;
    // Exit is not pressed in this test: the click alone has to change the seat, its picture and
    // the skill group.
    d.ClickRadio(D::IDC_TYPE_COMPUTER);
    QCOMPARE(d.Type(0), QString("COMPUTER"));
    QVERIFY(d.ShowsPicture(0, D::kImageComputer));
    QVERIFY(d.SkillsEnabled());
    // Index 1 is Normal, taken from the skill text the human seat was stored with.
    QCOMPARE(d.Checked(kSkillIds), 1);
    QCOMPARE(d.Skill(0), QString("NORMAL"));
    // The type click loads the seat into the controls again, and the name has to come through
    // unchanged.
    QCOMPARE(d.dlg.m_editName->text(), QString("Human #1"));
}

void SelectPlayersDlgTest::leavingComputerKeepsSkillText_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("image");
    // The values are cast to int because QTest checks each one against the type its column was
    // declared with.
    QTest::newRow("Human") << int(D::IDC_TYPE_HUMAN) << "HUMAN" << int(D::kImagePeople);
    QTest::newRow("Inactive") << int(D::IDC_TYPE_INACTIVE) << "INACTIVE" << int(D::kImageNone);
    QTest::newRow("Network") << int(D::IDC_TYPE_NETWORK) << "NETWORK" << int(D::kImageNetwork);
}

void SelectPlayersDlgTest::leavingComputerKeepsSkillText()
{
    QFETCH(int, typeId);
    QFETCH(QString, type);
    QFETCH(int, image);
    QStringList stored = kDefaultSeats;
    // DARING instead of the usual NORMAL, so that a skill reset to a default on the way would be
    // seen.
    stored[1] = "ICBM Computer;COMPUTER;DARING";
    OpenSelectPlayersDlg d(stored);
    d.ClickItem(1);
    QCOMPARE(d.Checked(kSkillIds), 0);

    d.ClickRadio(typeId);
    QCOMPARE(d.Type(1), type);
    QVERIFY(d.ShowsPicture(1, image));
    // The radios are cleared and disabled, but this is display only: the seat still holds DARING.
    QCOMPARE(d.Checked(kSkillIds), -1);
    QVERIFY(!d.SkillsEnabled());
    QCOMPARE(d.Skill(1), QString("DARING"));

    // Going back to Computer finds the kept text again, so Daring, index 0, is checked without the
    // user choosing it.
    d.ClickRadio(D::IDC_TYPE_COMPUTER);
    QCOMPARE(d.Checked(kSkillIds), 0);
    QVERIFY(d.SkillsEnabled());
    QVERIFY(d.ShowsPicture(1, D::kImageComputer));
}

void SelectPlayersDlgTest::typingRenamesAtEveryKeystroke_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // The semicolon separates the fields of a stored line, but in a typed name it is a character
    // like the others.
    QTest::newRow("semicolon") << "A;B"
                               << "A;B";
    // With nothing typed the loop below does not run, and the seat must keep the empty name left
    // by the deletion.
    QTest::newRow("empty") << ""
                           << "";
    // The edit takes 30 characters, so of 31 typed the last changes nothing, in the edit or in the
    // seat.
    QTest::newRow("31st character refused") << QString(31, 'x') << QString(30, 'x');
}

void SelectPlayersDlgTest::typingRenamesAtEveryKeystroke()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    OpenSelectPlayersDlg d;
    QLineEdit* edit = d.dlg.m_editName;
    // Seat, list item and edit must hold the same text. It reads them anew at each call, so it can
    // be asked after every key.
    auto allAgree = [&] { return d.Name(0) == edit->text() && d.Item(0)->text() == edit->text(); };

    // Select all and delete, so that what is typed replaces the stored name and is not added to
    // it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    QVERIFY(allAgree());
    // One key at a time, because a name that caught up only at the end would pass a single check
    // after the whole text.
    for (QChar c : typed) {
        QTest::keyClicks(edit, QString(c));
        QVERIFY2(allAgree(), qPrintable(edit->text()));
    }
    QCOMPARE(d.Name(0), name);
    // The neighbouring seat shows that the typing went to the selected one alone.
    QCOMPARE(d.Name(1), QString("ICBM Computer"));
}

void SelectPlayersDlgTest::longStoredNameShownWholeAndNotGrown()
{
    // Ten characters over the 30 that can be typed. The limit applies to typing and must not
    // shorten a name that is already stored.
    const QString longName = QString("Forty characters of a name, stored whole");
    QCOMPARE(longName.size(), 40);
    OpenSelectPlayersDlg d({longName + ";HUMAN;NORMAL", kDefaultSeats[1]});
    QLineEdit* edit = d.dlg.m_editName;
    QCOMPARE(edit->text(), longName);

    // The cursor goes to the end without a selection; a selected text would be replaced by the
    // key, which is another case.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(d.Name(0), longName);
    // Deleting one character leaves 39, still over the limit, so the next x is refused too and the
    // seat keeps 39 characters.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(d.Name(0), longName.chopped(1));

    // A type click loads the name from the seat into the edit again. This must not cut it to 30,
    // nor write a cut name back to the seat.
    d.ClickRadio(D::IDC_TYPE_COMPUTER);
    QCOMPARE(edit->text(), longName.chopped(1));
    QCOMPARE(d.Name(0), longName.chopped(1));
}

void SelectPlayersDlgTest::exitNeedsTwoActiveSeats_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<bool>("accepted");
    const QString inactive = "Someone;INACTIVE;NORMAL";
    // Human #1 and ICBM Computer make two.
    QTest::newRow("two active, Exit") << kDefaultSeats << false << true;
    QTest::newRow("one active, Exit") << QStringList{kDefaultSeats[0], inactive, inactive} << false << false;
    QTest::newRow("none active, Enter") << QStringList{inactive, inactive} << true << false;
    // The first seat's type becomes COMPUTER when it is shown at opening. The second keeps its
    // empty type, which is not INACTIVE and so counts. That makes 1 + 1 = 2 active seats beside
    // the inactive one, and the dialog accepts.
    QTest::newRow("damaged types count as active, Enter")
        << QStringList{"A;human;NORMAL", "B;;NORMAL", inactive} << true << true;
}

void SelectPlayersDlgTest::exitNeedsTwoActiveSeats()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, pressEnter);
    QFETCH(bool, accepted);
    // Seat 1 is rewritten when shown at opening; seat 2 stays as stored.
    OpenSelectPlayersDlg d(stored);
    // Enter in the name edit has to go through the same check as a click on Exit.
    if (pressEnter)
        QTest::keyClick(d.dlg.m_editName, Qt::Key_Return);
    else
        QTest::mouseClick(d.Button(D::IDC_EXIT), Qt::LeftButton);

    // A refused exit leaves the dialog open, so the user can correct the seats.
    QCOMPARE(d.dlg.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QVERIFY(d.messages.isEmpty());
    } else {
        // Comparing the whole list also proves that the message came once and that no other box
        // was shown.
        QCOMPARE(
            d.messages,
            QStringList{QString("Please select at least 2 active players. (icon %1)").arg(QMessageBox::Information)});
    }
}

void SelectPlayersDlgTest::escapeOrCloseSkipsTheCheck_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Esc") << false;
    QTest::newRow("close box") << true;
}

void SelectPlayersDlgTest::escapeOrCloseSkipsTheCheck()
{
    QFETCH(bool, closeBox);
    OpenSelectPlayersDlg d;
    // Turning the only computer inactive leaves one active seat, which Exit would refuse. Leaving
    // without a message therefore shows that the check was skipped and not passed.
    d.ClickItem(1);
    d.ClickRadio(D::IDC_TYPE_INACTIVE);
    if (closeBox)
        d.dlg.close();
    else
        QTest::keyClick(d.dlg.m_listPlayers, Qt::Key_Escape);

    QVERIFY(!d.dlg.isVisible());
    QCOMPARE(d.dlg.result(), int(QDialog::Rejected));
    QVERIFY(d.messages.isEmpty());
    // The result is Rejected, but the change stays: it was written to the seat at the click, and
    // cancelling does not take it back.
    QCOMPARE(d.Type(1), QString("INACTIVE"));
}

void SelectPlayersDlgTest::keyboardMoveRetargetsWithoutRefresh_data()
{
    QTest::addColumn<bool>("typeClick");
    QTest::newRow("keystroke in Name") << false;
    QTest::newRow("type click") << true;
}

void SelectPlayersDlgTest::keyboardMoveRetargetsWithoutRefresh()
{
    QFETCH(bool, typeClick);
    OpenSelectPlayersDlg d;
    // The key moves the selection to seat 1, while the edit and the radios go on showing seat 0.
    // What the user does next acts on the selected seat, not on the one shown.
    QTest::keyClick(d.dlg.m_listPlayers, Qt::Key_Right);
    QCOMPARE(d.SelectedRow(), 1);
    QCOMPARE(d.dlg.m_editName->text(), QString("Human #1"));
    QCOMPARE(d.Checked(kTypeIds), 1);
    QVERIFY(!d.SkillsEnabled());

    if (typeClick) {
        // Human is already checked, left over from seat 0, and the click still has to set seat 1.
        // It also loads that seat, so its own name appears at last.
        d.ClickRadio(D::IDC_TYPE_HUMAN);
        QCOMPARE(d.Type(1), QString("HUMAN"));
        QVERIFY(d.ShowsPicture(1, D::kImagePeople));
        QCOMPARE(d.dlg.m_editName->text(), QString("ICBM Computer"));
    } else {
        d.dlg.m_editName->end(false);
        QTest::keyClicks(d.dlg.m_editName, "x");
        // The keystroke writes the whole text of the edit, so seat 1 loses ICBM Computer and takes
        // seat 0's name with the x added.
        QCOMPARE(d.Name(1), QString("Human #1x"));
        QCOMPARE(d.Item(1)->text(), QString("Human #1x"));
        // Renaming touches the name only; the type stays that of seat 1.
        QCOMPARE(d.Type(1), QString("COMPUTER"));
    }
    // Seat 0, whose values were on display, must come out unchanged in both cases.
    QCOMPARE(d.Name(0), QString("Human #1"));
    QCOMPARE(d.Item(0)->text(), QString("Human #1"));
    QCOMPARE(d.Type(0), QString("HUMAN"));
}

void SelectPlayersDlgTest::damagedTypeShownAsComputer_data()
{
    QTest::addColumn<QString>("type");
    // Types are matched by exact spelling, so a known word in other letters is as unknown as an
    // empty one.
    QTest::newRow("small letters") << "human";
    QTest::newRow("empty") << "";
    QTest::newRow("other word") << "Computer";
}

void SelectPlayersDlgTest::damagedTypeShownAsComputer()
{
    QFETCH(QString, type);
    QStringList stored = kDefaultSeats;
    // Row 2 and not row 0, since the first seat is shown at opening and would be rewritten before
    // the test could look at it.
    stored[2] = "Odd;" + type + ";DARING";
    OpenSelectPlayersDlg d(stored);
    // Until the seat is shown, its unknown type stays as stored and has no picture, just like an
    // inactive seat.
    QVERIFY(d.ShowsPicture(2, D::kImageNone));
    QCOMPARE(d.Type(2), type);

    d.ClickItem(2);
    // Showing the seat is enough to write COMPUTER into it; no radio was clicked. The skill is
    // known and stays, so Daring, index 0, is checked below.
    QCOMPARE(d.Type(2), QString("COMPUTER"));
    QVERIFY(d.ShowsPicture(2, D::kImageComputer));
    QCOMPARE(d.Checked(kTypeIds), 2);
    QCOMPARE(d.Checked(kSkillIds), 0);
    QVERIFY(d.SkillsEnabled());
}

void SelectPlayersDlgTest::unknownSkillShowsCautiousUntilClicked_data()
{
    QTest::addColumn<QString>("skill");
    QTest::newRow("other word") << "BOLD";
    QTest::newRow("empty") << "";
    QTest::newRow("small letters") << "normal";
}

void SelectPlayersDlgTest::unknownSkillShowsCautiousUntilClicked()
{
    QFETCH(QString, skill);
    QStringList stored = kDefaultSeats;
    stored[1] = "ICBM Computer;COMPUTER;" + skill;
    OpenSelectPlayersDlg d(stored);
    d.ClickItem(1);
    // A skill that matches none of the known words is displayed as Cautious, index 2.
    QCOMPARE(d.Checked(kSkillIds), 2);

    // Changing the type and back, then leaving the seat and returning, loads the skill several
    // times. Unlike a damaged type, the unknown text must survive this in the seat.
    d.ClickRadio(D::IDC_TYPE_HUMAN);
    d.ClickRadio(D::IDC_TYPE_COMPUTER);
    d.ClickItem(0);
    d.ClickItem(1);
    QCOMPARE(d.Skill(1), skill);

    // Clicking the radio that is already checked still counts as a choice.
    d.ClickRadio(D::IDC_SKILL_CAUTIOUS);
    QCOMPARE(d.Skill(1), QString("CAUTIOUS"));
}

void SelectPlayersDlgTest::clickOnEmptySpaceShowsFirstSeat()
{
    OpenSelectPlayersDlg d;
    // Another seat is shown first, or the return to the first one could not be told from nothing
    // having happened.
    d.ClickItem(3);
    QCOMPARE(d.dlg.m_editName->text(), QString("Dill Computer"));
    QCOMPARE(d.Checked(kTypeIds), 0);

    QWidget* viewport = d.dlg.m_listPlayers->viewport();
    // Three pixels in from the bottom right corner, away from the six items. The next check makes
    // sure that no item lies there.
    const QPoint empty(viewport->width() - 3, viewport->height() - 3);
    QVERIFY(!d.dlg.m_listPlayers->indexAt(empty).isValid());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
    // The click clears nothing: selection, name and type radio go to the first seat together.
    QCOMPARE(d.SelectedRow(), 0);
    QCOMPARE(d.dlg.m_editName->text(), QString("Human #1"));
    QCOMPARE(d.Checked(kTypeIds), 1);
}

void SelectPlayersDlgTest::everyControlIsNamedAndSeatsSayTheirType()
{
    OpenSelectPlayersDlg d;
    QCOMPARE(UnnamedControls(&d.dlg), QString());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d.dlg.m_listPlayers);
    QCOMPARE(list->text(QAccessible::Name), QString("Players"));
    QStringList seats;
    // A picture says nothing to a screen reader, so the type is expected in words in each item's
    // accessible description.
    for (int i = 0; i < list->childCount(); ++i)
        seats << list->child(i)->text(QAccessible::Name) + ": " + list->child(i)->text(QAccessible::Description);
    // The first three seats cover three different types; the other three are inactive like the
    // third.
    QCOMPARE(seats.mid(0, 3),
             (QStringList{"Human #1: Human", "ICBM Computer: Computer", "Compact Computer: Inactive"}));
    // The picture changes with the type, and its words with it.
    d.ClickRadio(D::IDC_TYPE_COMPUTER);
    QCOMPARE(list->child(0)->text(QAccessible::Description), QString("Computer"));
    QCOMPARE(UnnamedControls(&d.dlg), QString());
}

void SelectPlayersDlgTest::textsFitTheirControls_data()
{
    QTest::addColumn<int>("fontScale");
    QTest::addColumn<QString>("text");
    // Texts as the source has them, ampersands included, because they are looked up for
    // translation and then compared with the raw text of the controls.
    const QStringList texts = {"Properties",           "Name",   "Type",   "Inactive", "Human", "Computer",
                               "Computer Skill Level", "Daring", "Normal", "Cautious", "E&xit", "&Help"};
    // Two scales of twelve texts give 24 rows. The row name keeps the English text in a translated
    // run too, while the column holds the translation.
    for (int scale : {1, 2})
        for (const QString& text : texts)
            QTest::newRow(qPrintable(QString("%1x %2").arg(scale).arg(text)))
                << scale << QCoreApplication::translate("CSelectPlayersDlg", qPrintable(text));
}

// Width from the control's left edge to the end of its text as the style draws it.
int TextNeeds(QWidget* control)
{
    // A radio's text starts after its indicator, so the left edge of the contents is added:
    // contents at 20 and a text 50 wide need 70. initFrom does not fill in the text, which is why
    // it is set by hand.
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return contents.left() + radio->fontMetrics().horizontalAdvance(radio->text());
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->fontMetrics().horizontalAdvance(label->text());
    // A group box's minimum width takes in its title.
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->minimumSizeHint().width();
    return control->sizeHint().width();
}

// Gives an empty text for other kinds of widget, so these never match one of the texts looked for.
QString TextOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return {};
}

// The layout is in dialog units of the dialog's own font, so what fits at one
// size must fit at another. The style's size hints ask for a few pixels of
// focus frame more than the text takes; the text itself must not be cut.
void SelectPlayersDlgTest::textsFitTheirControls()
{
    QFETCH(int, fontScale);
    QFETCH(QString, text);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * fontScale);
    // The font has to be in place while the dialog is built. It is put back right after, before
    // the first check, because a failing check returns at once and would leave the larger font to
    // the rows that follow.
    QApplication::setFont(font);
    FakeDialogServices services;
    PlayerSeats seats;
    auto dlg = std::make_unique<CSelectPlayersDlg>(services, seats);
    QApplication::setFont(original);

    const auto children = dlg->findChildren<QWidget*>();
    // Takes the first child that carries the text. If none does, for instance because the dialog
    // and the table disagree on a translation, the row fails here and nothing is measured.
    const auto found = std::find_if(children.begin(), children.end(), [&](QWidget* w) { return TextOf(w) == text; });
    QVERIFY(found != children.end());
    QWidget* control = *found;
    QVERIFY2(TextNeeds(control) <= control->width(),
             qPrintable(QString("needs %1 px, has %2").arg(TextNeeds(control)).arg(control->width())));
}

QTEST_MAIN(SelectPlayersDlgTest)
#include "SelectPlayersDlgTest.moc"
