/*
 * Drives the high score table and the comment prompt with real key presses and mouse clicks, then
 * checks what they show, what they return and what is left on disk. Before each test init() enters
 * the scratch folder and resets the shared fake services, because a dialog that is given no file
 * reads Tumbler.dat from the current folder. Tests that need a failing or prepared file pass in a
 * data file object instead. Message boxes go to m_services, which records them and answers through
 * a script, so a clear that asks and then fails is checked as a list of texts and icons.
 */
#include "AppTranslations.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "FakeDialogServices.h"
#include "DataFile.h"
#include "ForeignLock.h"
#include "HighScoresDlg.h"
#include "MemoryDataFile.h"
#include "NewHighScoreDlg.h"
#include "NoRootOverride.h"
#include "RuleBooks.h"
#include "ScratchFolder.h"
#include "UnnamedControls.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

// QTest::addColumn and QFETCH carry values by their meta-type, so a column type such as FileError
// or RuleSet has to be declared. The macro specialises a Qt template, hence its place at global
// scope and not in the unnamed namespace below.
Q_DECLARE_METATYPE(FileError)
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(RuleSet)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Row = QStringList;

// The wording for a dialog that was offered no list of books. With a book such as Farkle shown the
// question names it, so eachBookShowsAndClearsItsOwnTable() spells out its own text.
const QString kClearQuestion("Clear every high score? This cannot be undone.");

// The Turns column of the ten default rows in display order. The other three columns are the same
// in every default row, so DefaultRows() needs only these.
const Row kDefaultTurns = {"40", "45", "50", "55", "60", "65", "70", "75", "80", "90"};

// Reads the cell texts from the widget and not from the data file, so a comparison tests what the
// player sees, including the order of the rows.
QList<Row> Rows(const QTreeWidget* list)
{
    QList<Row> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        Row row;
        for (int column = 0; column < list->columnCount(); ++column)
            row << item->text(column);
        rows << row;
    }
    return rows;
}

QList<Row> DefaultRows()
{
    QList<Row> rows;
    for (const QString& turns : kDefaultTurns)
        rows << Row{"Computer", "10000", turns, "I won."};
    return rows;
}

// Stops the whole test program when the control is missing, because QVERIFY returns without a
// value and so cannot be used in a function that returns a pointer. Callers can therefore use the
// result without a null check.
template <class Widget>
Widget* Control(const QWidget* dialog, int id)
{
    auto* widget = qobject_cast<Widget*>(DialogItems::Find(dialog, id));
    if (!widget)
        qFatal("control %d is missing or of the wrong kind", id);
    return widget;
}

// Focus checks and Alt shortcuts need an active window, so a test that relies on them calls this
// first. A failed QVERIFY leaves only this helper: the test is marked as failed, but its remaining
// steps still run.
void ShowAndActivate(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The help numbers follow one rule: top bit, template number, control id;
// the accepting button and controls without an id share the About box's numbers.
// Every button and header text must be whole and every control inside the client area.
void VerifyNothingClipped(const QDialog& dialog)
{
    // A child's geometry is relative to its parent, so the client area starts at 0,0 wherever the
    // dialog stands on the screen.
    const QRect client(QPoint(0, 0), dialog.size());
    // Only direct children are measured against the client area. A nested widget, such as the
    // viewport of the list, has coordinates relative to its own parent and would give meaningless
    // results here.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = QStringLiteral("control %1").arg(DialogItems::IdOf(control));
        QVERIFY2(client.contains(control->geometry()), qPrintable(name + " leaves the client area"));
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // The size hint is the room the button wants for its text in the current font and
            // style. If it is larger than the real size in either direction, the text is cut.
            const QSize needs = button->sizeHint();
            QVERIFY2(needs.width() <= button->width() && needs.height() <= button->height(),
                     qPrintable(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                                    .arg(button->text())
                                    .arg(needs.width())
                                    .arg(needs.height())
                                    .arg(button->width())
                                    .arg(button->height())));
        } else if (const auto* list = qobject_cast<const QTreeWidget*>(control)) {
            // For a column, the section size hint is the width its header text needs and the
            // section size is the width it was given.
            const QHeaderView* header = list->header();
            for (int i = 0; i < header->count(); ++i)
                QVERIFY2(header->sectionSizeHint(i) <= header->sectionSize(i),
                         qPrintable(QStringLiteral("header \"%1\" needs %2 px, has %3")
                                        .arg(list->headerItem()->text(i))
                                        .arg(header->sectionSizeHint(i))
                                        .arg(header->sectionSize(i))));
        }
    }
}

// A data file whose removal fails with a chosen cause.
class UndeletableDataFile : public MemoryDataFile
{
public:
    // The one line of contents puts Ann at the top of the table, which lets a test tell the table
    // as it was from a refilled one, whose first row would be Computer.
    explicit UndeletableDataFile(FileError cause) : m_cause(cause) { contents = "Ann;20000;10;best\r\n"; }
    // Leaves the contents alone and reports the chosen cause, so each failure can be produced
    // without arranging it in a real file system.
    FileError Remove() override { return m_cause; }

private:
    FileError m_cause;
};

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// that slot adds, with init() and cleanup() around each run. Renaming one of a pair without the
// other leaves the test without its rows.
class HighScoresDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsDefaultsBeforeAnyResult();
    void showsTheFileInTheCurrentFolder();
    void ownCommentsShowInThePlayersLanguage();
    void exitAndEnterClose_data();
    void exitAndEnterClose();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void clearTwice();
    void booksListedInPlayFirstShown_data();
    void booksListedInPlayFirstShown();
    void eachBookShowsAndClearsItsOwnTable();
    void aWonGamesTableNamesItsBook();
    void clearFailureNamesItsCause_data();
    void clearFailureNamesItsCause();
    void clearOfALockedFileIsASharingViolation();
    void clearOfWhatThePlayerMayNotWriteIsDenied_data();
    void clearOfWhatThePlayerMayNotWriteIsDenied();

    void commentIsTakenOnDone_data();
    void commentIsTakenOnDone();
    void cancelRecordsNoComment_data();
    void cancelRecordsNoComment();
    void commentHoldsThirtyCharacters();
    void overlongCommentIsRefused();

    void everyControlIsNamed();
    void nothingIsClipped_data();
    void nothingIsClipped();

private:
    // Both members live as long as the test object and are shared by all tests, so whatever a test
    // changes in them has to be reset in init().
    ScratchFolder m_scratch;
    FakeDialogServices m_services;
};

// In the language the run asks for: English unless a run of a translation.
void HighScoresDlgTest::initTestCase()
{
    AppTranslations::Install(*QCoreApplication::instance());
}

// Clear High Scores is answered Yes unless a test says otherwise.
void HighScoresDlgTest::init()
{
    // Comes before any dialog is built, since the dialogs open Tumbler.dat by its relative name.
    m_scratch.Enter();
    m_services.boxes.Clear();
    // Set anew each time because clearAsksFirst() replaces the script with a lambda of its own. A
    // question gets Yes and an error or warning box gets Ok.
    m_services.boxes.script = [](const QString&, QMessageBox::Icon icon) {
        return icon == QMessageBox::Question ? QMessageBox::Yes : QMessageBox::Ok;
    };
}

void HighScoresDlgTest::cleanup()
{
    // Qt Test calls this after a failed test too, so an early return from a comparison does not
    // leave the next test in the old folder.
    m_scratch.Leave();
}

void HighScoresDlgTest::showsDefaultsBeforeAnyResult()
{
    CHighScoresDlg dialog(m_services);
    ShowAndActivate(dialog);
    QTreeWidget* list = dialog.m_listScores;
    // The member and the control found by its id must be the same widget. The other tests rely on
    // this when they read m_listScores directly.
    QCOMPARE(list, Control<QTreeWidget>(&dialog, CHighScoresDlg::IDC_SCORE_LIST));
    QCOMPARE(Rows(list), DefaultRows());

    const QTreeWidgetItem* header = list->headerItem();
    QCOMPARE((Row{header->text(0), header->text(1), header->text(2), header->text(3)}),
             (Row{"Name", "Score", "Turns", "Comment"}));
    for (int column = 0; column < 4; ++column) {
        // Score and Turns, columns 1 and 2, are centred and the two text columns are left-aligned.
        // The mask drops the vertical flags, which would otherwise spoil the comparison.
        const Qt::Alignment expected = (column == 1 || column == 2) ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(Qt::Alignment(header->textAlignment(column)) & Qt::AlignHorizontal_Mask, expected);
        QCOMPARE(Qt::Alignment(list->topLevelItem(0)->textAlignment(column)) & Qt::AlignHorizontal_Mask, expected);
        QVERIFY(list->topLevelItem(0)->icon(column).isNull());
    }
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(QApplication::focusWidget(), list);
    // The selection stays visible while a button has the focus.
    QCOMPARE(list->palette().color(QPalette::Inactive, QPalette::Highlight),
             list->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(dialog.windowTitle(), QString("High Scores"));
    QVERIFY(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // Equal minimum and maximum sizes mean that the player cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The size is given in dialog units and converted with the dialog's own font, so the expected
    // pixels follow the font of the machine that runs the test.
    QCOMPARE(dialog.size(), DialogUnits(dialog.font()).Size(317, 175));
    // A missing score file is the normal state before the first result, so opening the table must
    // not report it.
    QVERIFY(m_services.boxes.texts.isEmpty());
}

// The comments the program writes itself are translated where they show; a
// player's comment stays as typed, even one that reads like a word of the dialog.
void HighScoresDlgTest::ownCommentsShowInThePlayersLanguage()
{
    // Installed before the dialog is built, because the constructor already fills the table: the
    // rows are read below without the dialog being shown.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/tumbler_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Declared after the translator, so it runs first on the way out and removes the translator
    // while it still exists, also when a QCOMPARE returns early.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // Ann and Cid carry comments the program writes itself, which must come out in German. Bea's
    // comment is the English header word "Score" and must stay as it is.
    MemoryDataFile file("Ann;30000;20;I have won.\r\nBea;20000;30;Score\r\nCid;15000;30;I won.\r\n");
    CHighScoresDlg dialog(m_services, &file);
    const QList<Row> rows = Rows(dialog.m_listScores);
    // value() gives an empty row or text when the index is out of range, so a table that came out
    // too short fails the comparison instead of stopping the program.
    QCOMPARE(rows.value(0).value(3), QString("Ich habe gewonnen."));
    QCOMPARE(rows.value(1).value(3), QString("Score"));
    QCOMPARE(rows.value(2).value(3), QString("Gewonnen!"));
}

void HighScoresDlgTest::showsTheFileInTheCurrentFolder()
{
    // Three awkward lines. Only the first three semicolons separate fields, so Ann's comment keeps
    // its own and reads "one;two". Bob has a negative score and an empty comment. The last line
    // has no semicolon and ends in a bare newline: its text lands in the comment column, with an
    // empty name and zeros for the numbers.
    ScratchFolder::Write("Tumbler.dat", "Ann;12000;31;one;two\r\nBob;-5;7;\r\nlonely\n");
    CHighScoresDlg dialog(m_services);
    // Lines the file does not have are filled from the defaults at the same position, not from the
    // first default. With three lines read, the fourth row shows 55 turns and not 40.
    QList<Row> expected = DefaultRows();
    expected[0] = Row{"Ann", "12000", "31", "one;two"};
    expected[1] = Row{"Bob", "-5", "7", ""};
    expected[2] = Row{"", "0", "0", "lonely"};
    QCOMPARE(Rows(dialog.m_listScores), expected);
    QVERIFY(QFile::exists("Tumbler.dat"));
}

void HighScoresDlgTest::exitAndEnterClose_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Exit") << false;
    QTest::newRow("Enter on the list") << true;
}

void HighScoresDlgTest::exitAndEnterClose()
{
    QFETCH(bool, byEnter);
    CHighScoresDlg dialog(m_services);
    ShowAndActivate(dialog);
    // The list has the focus when the dialog opens, so Enter pressed there must close the dialog
    // just as the Exit button does.
    if (byEnter)
        QTest::keyClick(dialog.m_listScores, Qt::Key_Return);
    else
        QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_EXIT), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void HighScoresDlgTest::clearAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the table") << false;
    QTest::newRow("Yes deletes it") << true;
}

void HighScoresDlgTest::clearAsksFirst()
{
    QFETCH(bool, yes);
    ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;best\r\n");
    CHighScoresDlg dialog(m_services);
    // Answers the question as the row says, in place of the Yes that init() sets up.
    m_services.boxes.script = [yes](const QString&, QMessageBox::Icon) {
        return yes ? QMessageBox::Yes : QMessageBox::No;
    };
    QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES), Qt::LeftButton);

    QCOMPARE(m_services.boxes.texts, QStringList{kClearQuestion});
    QCOMPARE(m_services.boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Question});
    // No is the default button, so a stray Enter on the question keeps the scores.
    QCOMPARE(m_services.boxes.defaultButtons, QList<QMessageBox::StandardButton>{QMessageBox::No});
    QCOMPARE(QFile::exists("Tumbler.dat"), !yes);
    // After Yes the table is refilled at once and starts with the first default row. After No it
    // still shows Ann.
    QCOMPARE(dialog.m_listScores->topLevelItem(0)->text(0), QString(yes ? "Computer" : "Ann"));
    QCOMPARE(dialog.HasClearedFile(), yes);
}

void HighScoresDlgTest::clearTwice()
{
    ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;best\r\n");
    CHighScoresDlg dialog(m_services);
    ShowAndActivate(dialog);
    QCOMPARE(dialog.m_listScores->topLevelItem(0)->text(0), QString("Ann"));
    auto* clear = Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES);

    QVERIFY(!dialog.HasClearedFile());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!QFile::exists("Tumbler.dat"));
    QCOMPARE(Rows(dialog.m_listScores), DefaultRows());
    QVERIFY(dialog.HasClearedFile());

    // Drops the question recorded by the first click, so the comparison below sees only the two
    // boxes of the second.
    m_services.boxes.Clear();
    QTest::mouseClick(clear, Qt::LeftButton);
    // The second clear still asks first and finds out only afterwards that there is nothing to
    // remove. The defaults are already on show and stay there.
    QCOMPARE(m_services.boxes.texts, (QStringList{kClearQuestion, "Tumbler.dat was not found."}));
    QCOMPARE(m_services.boxes.icons, (QList<QMessageBox::Icon>{QMessageBox::Question, QMessageBox::Critical}));
    QCOMPARE(Rows(dialog.m_listScores), DefaultRows());
    QVERIFY(dialog.isVisible());
    // The folder must end up empty: neither the clear that worked nor the one that failed may
    // leave a file of any kind behind.
    QCOMPARE(ScratchFolder::Entries(), QStringList());
}

namespace {

// A goal of 5000 is the only change from the default rules, and it is enough to make the set count
// as Custom.
RuleSet CustomRules()
{
    RuleSet rules;
    rules.nGoal = 5000;
    return rules;
}

} // namespace

// The game's own book first, then the book in play, then the others found, each
// once; a mark of no book is left out, and a Custom set not in play is told by its mark.
void HighScoresDlgTest::booksListedInPlayFirstShown_data()
{
    QTest::addColumn<RuleSet>("inPlay");
    QTest::addColumn<std::vector<std::string>>("found");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("inPlayAt");

    // Taken from the rules and not written out, because a Custom mark depends on the rules it
    // stands for.
    const std::string custom = RuleBooks::RecordsMark(CustomRules());
    const std::string farkle = RuleBooks::RecordsMark(*RuleBooks::Find("Farkle"));
    QTest::newRow("the game's own alone") << RuleSet{} << std::vector<std::string>{} << QStringList{"Tumbler"} << 0;
    QTest::newRow("Farkle in play, nothing found")
        << *RuleBooks::Find("Farkle") << std::vector<std::string>{} << QStringList{"Tumbler", "Farkle"} << 1;
    // Five marks add only two books. Farkle comes twice and is listed once, "-Nobody" and
    // "-Custom-x" name no book, and "-Custom-0000abcd" is labelled with the end of its mark.
    QTest::newRow("found in any order, each once")
        << RuleSet{} << std::vector<std::string>{"-Custom-0000abcd", farkle, "-Nobody", "-Custom-x", farkle}
        << QStringList{"Tumbler", "Farkle", "Custom (0000abcd)"} << 0;
    QTest::newRow("Custom in play among the found")
        << CustomRules() << std::vector<std::string>{"-Custom-ffffffff", custom, farkle}
        << QStringList{"Tumbler", "Farkle", "Custom", "Custom (ffffffff)"} << (custom < "-Custom-ffffffff" ? 2 : 3);
}

void HighScoresDlgTest::booksListedInPlayFirstShown()
{
    QFETCH(RuleSet, inPlay);
    QFETCH(std::vector<std::string>, found);
    QFETCH(QStringList, labels);
    QFETCH(int, inPlayAt);
    // Marks become books in the same way as for the marks a real file finds beside it in
    // eachBookShowsAndClearsItsOwnTable().
    std::vector<RecordBook> books;
    for (const std::string& mark : found)
        books.push_back(RecordBooks::OfMark(mark));
    const RecordBookList list = RecordBooks::List(inPlay, books);
    QStringList shown;
    for (const RecordBook& book : list.books)
        shown << book.strLabel;
    QCOMPARE(shown, labels);
    QCOMPARE(list.nInPlay, inPlayAt);
    // The index must lead to the book of the rules in play. Comparing marks proves this apart from
    // the labels.
    QCOMPARE(list.books[std::size_t(inPlayAt)].strMark, RuleBooks::RecordsMark(inPlay));
}

// The tables are the files beside Tumbler.dat; the list opens on the book in
// play, and a clear takes the table shown, asking by its book's name.
void HighScoresDlgTest::eachBookShowsAndClearsItsOwnTable()
{
    ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;own\r\n");
    ScratchFolder::Write("Tumbler-Farkle.dat", "Bea;12000;20;farkle\r\n");
    // A lock file beside the tables must not pass for a table of its own, which is why the list of
    // books below has to hold exactly two.
    ScratchFolder::Write("Tumbler-Farkle.dat.lock", "");
    DataFile file("Tumbler.dat");
    std::vector<RecordBook> found;
    for (const std::string& mark : file.MarksBeside())
        found.push_back(RecordBooks::OfMark(mark));
    CHighScoresDlg dialog(m_services, &file);
    // Called after the constructor and before the dialog is shown. The dialog was built on
    // Tumbler.dat, yet with Farkle in play it must open on the table from Tumbler-Farkle.dat.
    dialog.OfferBooks(RecordBooks::List(*RuleBooks::Find("Farkle"), found));
    ShowAndActivate(dialog);

    QComboBox* books = Control<QComboBox>(&dialog, CHighScoresDlg::IDC_RULE_BOOK);
    QVERIFY(books->isVisible() && books->isEnabled());
    QCOMPARE(books->count(), 2);
    QCOMPARE(books->currentText(), QString("Farkle"));
    QCOMPARE(Rows(dialog.m_listScores).value(0).value(0), QString("Bea"));

    // From the keyboard: the label's letter, then an arrow.
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), books);
    QTest::keyClick(books, Qt::Key_Up);
    // Moving the selection alone changes the table; no further key is needed. The Down that
    // follows goes back to Farkle, so that the clear hits that table and not the game's own.
    QCOMPARE(Rows(dialog.m_listScores).value(0).value(0), QString("Ann"));
    QTest::keyClick(books, Qt::Key_Down);

    QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES), Qt::LeftButton);
    QCOMPARE(m_services.boxes.texts, QStringList{"Clear every high score of the Farkle rules? This cannot be undone."});
    QVERIFY(!QFile::exists("Tumbler-Farkle.dat"));
    QCOMPARE(Rows(dialog.m_listScores), DefaultRows());
    QVERIFY(dialog.HasClearedFile());
    books->setCurrentIndex(0);
    // The other book's file must be byte for byte as it was written, even after its table has been
    // shown twice.
    QCOMPARE(ScratchFolder::Read("Tumbler.dat"), std::string("Ann;20000;10;own\r\n"));
}

// After a win under other rules the table shown is the game's file, its book named, with no other to choose.
void HighScoresDlgTest::aWonGamesTableNamesItsBook()
{
    MemoryDataFile file("Cid;9000;12;won\r\n");
    CHighScoresDlg dialog(m_services, &file);
    // Gives the book's name to the table already loaded and does not look for another file: the
    // row shown is still Cid's from the file passed in.
    dialog.ShowBookOfFile(RecordBooks::Of(CustomRules()));
    ShowAndActivate(dialog);
    QComboBox* books = Control<QComboBox>(&dialog, CHighScoresDlg::IDC_RULE_BOOK);
    QVERIFY(books->isVisible());
    QVERIFY(!books->isEnabled());
    QCOMPARE(books->currentText(), QString("Custom"));
    QCOMPARE(Rows(dialog.m_listScores).value(0).value(0), QString("Cid"));

    CHighScoresDlg ownRules(m_services, &file);
    // This dialog is never shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the control would appear if the dialog did.
    QVERIFY(!Control<QComboBox>(&ownRules, CHighScoresDlg::IDC_RULE_BOOK)->isVisibleTo(&ownRules));
}

void HighScoresDlgTest::clearFailureNamesItsCause_data()
{
    QTest::addColumn<FileError>("cause");
    QTest::addColumn<QString>("text");

    QTest::newRow("not found") << FileError::NotFound << "Tumbler.dat was not found.";
    QTest::newRow("access denied") << FileError::AccessDenied << "Access to Tumbler.dat was denied.";
    QTest::newRow("sharing violation") << FileError::SharingViolation
                                       << "A sharing violation occurred while accessing Tumbler.dat.";
    QTest::newRow("other") << FileError::Generic << "An unknown error occurred while accessing Tumbler.dat.";
}

// The file is emptied after the constructor has filled the table. Ann can then still be on show
// only if the failed clear left the list alone.
void HighScoresDlgTest::clearFailureNamesItsCause()
{
    QFETCH(FileError, cause);
    QFETCH(QString, text);

    UndeletableDataFile file(cause);
    CHighScoresDlg dialog(m_services, &file);
    ShowAndActivate(dialog);
    file.contents.reset(); // a refill would now show the defaults
    QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES), Qt::LeftButton);

    QCOMPARE(m_services.boxes.texts, (QStringList{kClearQuestion, text}));
    QCOMPARE(m_services.boxes.icons, (QList<QMessageBox::Icon>{QMessageBox::Question, QMessageBox::Critical}));
    QCOMPARE(dialog.m_listScores->topLevelItem(0)->text(0), QString("Ann"));
    QCOMPARE(dialog.m_listScores->topLevelItemCount(), 10);
    QVERIFY(dialog.isVisible());
}

void HighScoresDlgTest::clearOfALockedFileIsASharingViolation()
{
    ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;best\r\n");
    CHighScoresDlg dialog(m_services);
    {
        ForeignLock lock("Tumbler.dat", ForeignLock::Holder::OtherDescription);
        // Without the lock the clear would simply succeed, so the test first makes sure that it is
        // held. The inner block releases it before the file is looked at again.
        QVERIFY(lock.IsHeld());
        QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES), Qt::LeftButton);
    }
    QCOMPARE(m_services.boxes.texts,
             (QStringList{kClearQuestion, "A sharing violation occurred while accessing Tumbler.dat."}));
    QVERIFY(QFile::exists("Tumbler.dat"));
    QCOMPARE(dialog.m_listScores->topLevelItem(0)->text(0), QString("Ann"));
}

void HighScoresDlgTest::clearOfWhatThePlayerMayNotWriteIsDenied_data()
{
    QTest::addColumn<bool>("bFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("folder of that name") << true;
}

void HighScoresDlgTest::clearOfWhatThePlayerMayNotWriteIsDenied()
{
    QFETCH(bool, bFolder);
    if (bFolder) {
        // A folder called Tumbler.dat cannot be read as a table, so the dialog opens on the
        // defaults. The read-only file can still be read and shows Ann.
        QVERIFY(QDir::current().mkdir("Tumbler.dat"));
    } else {
        ScratchFolder::Write("Tumbler.dat", "Ann;20000;10;best\r\n");
        QVERIFY(QFile::setPermissions("Tumbler.dat", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    CHighScoresDlg dialog(m_services);
    const QList<Row> shown = Rows(dialog.m_listScores);
    QCOMPARE(shown.front().front(), QString(bFolder ? "Computer" : "Ann"));
    {
        // Root is not bound by permission bits and could clear the file all the same. The override
        // covers just the click, and the test is skipped where it cannot be had.
        NoRootOverride noOverride;
        if (!noOverride.IsActive())
            QSKIP("cannot give up root's file access here");
        QTest::mouseClick(Control<QPushButton>(&dialog, CHighScoresDlg::IDC_CLEAR_HIGH_SCORES), Qt::LeftButton);
    }
    QCOMPARE(m_services.boxes.texts, (QStringList{kClearQuestion, "Access to Tumbler.dat was denied."}));
    QCOMPARE(m_services.boxes.icons, (QList<QMessageBox::Icon>{QMessageBox::Question, QMessageBox::Critical}));
    // The refused clear must leave the rows exactly as they were, whether they came from the file
    // or from the defaults.
    QCOMPARE(Rows(dialog.m_listScores), shown);
    QVERIFY(QFileInfo::exists("Tumbler.dat"));
    QVERIFY(!dialog.HasClearedFile());
}

void HighScoresDlgTest::commentIsTakenOnDone_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Done") << false;
    QTest::newRow("Enter in the edit") << true;
}

void HighScoresDlgTest::commentIsTakenOnDone()
{
    QFETCH(bool, byEnter);
    CNewHighScoreDlg dialog(m_services);
    QVERIFY(dialog.m_strComment.isEmpty());
    ShowAndActivate(dialog);
    auto* done = Control<QPushButton>(&dialog, CNewHighScoreDlg::IDC_DONE);
    // Done has the focus at the start and is the default button, so a player with nothing to say
    // can press Enter straight away.
    QCOMPARE(QApplication::focusWidget(), done);
    QVERIFY(done->isDefault());

    auto* edit = Control<QLineEdit>(&dialog, CNewHighScoreDlg::IDC_COMMENT);
    edit->setFocus();
    QTest::keyClicks(edit, "Six of a kind, twice");
    QVERIFY(dialog.m_strComment.isEmpty()); // only Done takes the text
    if (byEnter)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(done, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.m_strComment, QString("Six of a kind, twice"));
    // Comment() hands out the same text as a std::string, so both forms must agree once the dialog
    // has closed.
    QCOMPARE(dialog.Comment(), std::string("Six of a kind, twice"));
}

void HighScoresDlgTest::cancelRecordsNoComment_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Esc") << true;
    QTest::newRow("close box") << false;
}

void HighScoresDlgTest::cancelRecordsNoComment()
{
    QFETCH(bool, byEscape);
    CNewHighScoreDlg dialog(m_services);
    ShowAndActivate(dialog);
    auto* edit = Control<QLineEdit>(&dialog, CNewHighScoreDlg::IDC_COMMENT);
    edit->setFocus();
    QTest::keyClicks(edit, "lucky");
    if (byEscape)
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    // Esc and the close box both end as Rejected. The typed "lucky" is dropped without a message
    // and the comment stays empty.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.m_strComment.isEmpty());
    QVERIFY(m_services.boxes.texts.isEmpty());
}

void HighScoresDlgTest::commentHoldsThirtyCharacters()
{
    const QString thirty = "123456789012345678901234567890";
    CNewHighScoreDlg dialog(m_services);
    ShowAndActivate(dialog);
    auto* edit = Control<QLineEdit>(&dialog, CNewHighScoreDlg::IDC_COMMENT);
    edit->setFocus();
    QTest::keyClicks(edit, thirty);
    QCOMPARE(edit->text(), thirty);
    // The thirty-first character is ignored by the edit itself, without a message box. Exactly
    // thirty is allowed, so Done then takes the text whole.
    QTest::keyClicks(edit, "X");
    QCOMPARE(edit->text(), thirty);
    QTest::mouseClick(Control<QPushButton>(&dialog, CNewHighScoreDlg::IDC_DONE), Qt::LeftButton);
    QCOMPARE(dialog.m_strComment, thirty);
    QVERIFY(m_services.boxes.texts.isEmpty());
}

void HighScoresDlgTest::overlongCommentIsRefused()
{
    // The edit's own limit keeps this from happening; lift it to reach the check behind it.
    CNewHighScoreDlg dialog(m_services);
    ShowAndActivate(dialog);
    auto* edit = Control<QLineEdit>(&dialog, CNewHighScoreDlg::IDC_COMMENT);
    // setText() cuts its text to the maximum length, so the limit has to be raised first.
    // Thirty-one characters is the shortest text that is too long.
    edit->setMaxLength(40);
    edit->setText(QString(31, 'x'));
    QTest::mouseClick(Control<QPushButton>(&dialog, CNewHighScoreDlg::IDC_DONE), Qt::LeftButton);

    QCOMPARE(m_services.boxes.texts, QStringList{"Please enter no more than 30 characters."});
    QCOMPARE(m_services.boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.m_strComment.isEmpty());
    // The click was on Done, so the dialog has to move the focus back to the edit where the text
    // can be shortened.
    QCOMPARE(QApplication::focusWidget(), edit);
}

void HighScoresDlgTest::everyControlIsNamed()
{
    CHighScoresDlg scores(m_services);
    CNewHighScoreDlg comment(m_services);
    // The two dialogs have different types, and a braced list in a range loop needs one common
    // type, hence the casts.
    for (QDialog* dialog : {static_cast<QDialog*>(&scores), static_cast<QDialog*>(&comment)}) {
        dialog->show();
        // The helper answers with text, so a failure prints what it found instead of a bare false.
        QCOMPARE(UnnamedControls(dialog), QString());
    }
    QCOMPARE(Control<QTreeWidget>(&scores, CHighScoresDlg::IDC_SCORE_LIST)->accessibleName(), QString("High Scores"));
    QCOMPARE(Control<QLineEdit>(&comment, CNewHighScoreDlg::IDC_COMMENT)->accessibleName(), QString("Comment"));
}

void HighScoresDlgTest::nothingIsClipped_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font twice as large") << 2.0;
}

void HighScoresDlgTest::nothingIsClipped()
{
    QFETCH(qreal, scale);
    const QFont previous = QApplication::font();
    QFont font = previous;
    font.setPointSizeF(previous.pointSizeF() * scale);
    // Set before the dialogs are built, because they work out their fixed size from the font they
    // start with.
    QApplication::setFont(font);
    // Puts the font back on the way out. Otherwise the tests that follow would lay out their
    // dialogs in the doubled font.
    const auto restore = qScopeGuard([&] { QApplication::setFont(previous); });

    CHighScoresDlg scores(m_services);
    VerifyNothingClipped(scores);
    CNewHighScoreDlg comment(m_services);
    VerifyNothingClipped(comment);
}

// Makes a main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HighScoresDlgTest)
#include "HighScoresDlgTest.moc"
