/*
 * Records made-up games in a statistics store, opens the dialog on it and checks the table, the
 * sorting, clearing, the keyboard order and the column widths. The store writes to statistics.txt
 * in a scratch folder that is entered before each test and left after it, so files do not pass
 * from test to test. Games go in before the dialog is built, since the dialog is expected to show
 * what the store holds when it opens. Answers to message boxes come from a script in the shared
 * fake services, which is also where the boxes shown are recorded.
 */
#include "DialogItems.h"
#include "DisplayNumbers.h"
#include "FakeDialogServices.h"
#include "RuleBooks.h"
#include "RuleSetText.h"
#include "ScratchFolder.h"
#include "StatisticsDlg.h"
#include "StatisticsFormat.h"
#include "StatisticsStore.h"
#include "UnnamedControls.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// A negative nWinner makes a game without a winner. The flag is derived from the index, so the two
// cannot contradict each other. The book and rules keep their defaults unless a test sets them.
GameSummary Game(std::vector<GameSummary::Seat> seats, std::vector<GameSummary::Turn> turns, int nWinner)
{
    return {std::move(seats), std::move(turns), nWinner >= 0, nWinner};
}

// The texts as displayed, in column order, so formatting is compared along with the value.
QStringList RowTexts(const QTreeWidget* list, int nRow)
{
    QStringList texts;
    for (int i = 0; i < list->columnCount(); ++i)
        texts << list->topLevelItem(nRow)->text(i);
    return texts;
}

// Reads the rows from top to bottom as they stand, which makes the sort order visible.
QStringList Column(const QTreeWidget* list, int nColumn)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(nColumn);
    return texts;
}

} // namespace

class StatisticsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    // The folder is entered first because the store is given a relative file name. The services
    // live as long as the test object, so boxes and script left by the previous test have to go.
    void init()
    {
        m_scratch.Enter();
        m_services.boxes.Clear();
        m_services.boxes.script = {};
        m_pStore = std::make_unique<CStatisticsStore>(m_services.boxes, QStringLiteral("statistics.txt"));
    }
    // The store goes before the folder it works in.
    void cleanup()
    {
        m_pStore.reset();
        m_scratch.Leave();
    }

    void rowsShowEachPlayersFigures();
    void figuresFollowTheTextsLanguage_data();
    void figuresFollowTheTextsLanguage();
    void sortsFiguresByValue_data();
    void sortsFiguresByValue();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void everyControlIsNamedAndReachedByTab();
    void eachBookShowsAndClearsItsOwnStatistics();
    void everyColumnFitsWithoutScrolling();
    void namesShowWholeWhereTheyFit_data();
    void namesShowWholeWhereTheyFit();

private:
    ScratchFolder m_scratch;
    FakeDialogServices m_services;
    // Holds on to the boxes of m_services, so it is declared after them and destroyed before them.
    std::unique_ptr<CStatisticsStore> m_pStore;
};

void StatisticsDlgTest::rowsShowEachPlayersFigures()
{
    // A turn is the seat, its points, a count and whether it was a bust. Ann's points a turn are
    // (400 + 10000 + 0) / 3, rounded to 3,467, over both games. Her last figure is one bust over
    // the counts: 1 / (2 + 9 + 1) = 8.3 %. For Hal it is 2350 / 2 = 1,175 and 1 / (3 + 5) = 12.5
    // %.
    m_pStore->Record(Game({{"Ann", false, "", 10400}, {"Hal", true, "EXPERT", 2350}},
                          {{0, 400, 2, false}, {1, 0, 3, true}, {0, 10000, 9, false}, {1, 2350, 5, false}}, 0),
                     nullptr);
    // A game without a winner adds to the games and the turns, but not to the share won: Ann has 2
    // games, and 1 win in 1 decided game is 100.0 %. Its score of 0 lowers neither of her 10,400
    // figures.
    m_pStore->Record(Game({{"Ann", false, "", 0}}, {{0, 0, 1, true}}, -1), nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    QCOMPARE(dialog.m_listStatistics->topLevelItemCount(), 2);
    QCOMPARE(RowTexts(dialog.m_listStatistics, 0),
             QStringList({"Ann", "Person", "2", "1", "1", "100.0 %", "3,467", "10,000", "10,400", "10,400", "8.3 %"}));
    QCOMPARE(RowTexts(dialog.m_listStatistics, 1), QStringList({"Hal", "Computer, Expert", "1", "1", "0", "0.0 %",
                                                                "1,175", "2,350", "2,350", "2,350", "12.5 %"}));
}

void StatisticsDlgTest::figuresFollowTheTextsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("figures"); // games, won share, points a turn, highest, busts
    // German groups thousands with a point and has a decimal comma; the space before the percent
    // sign is a no-break one.
    QTest::newRow("de") << "de"
                        << QStringList{"2", QString::fromUtf8("100,0\u00a0%"), "3.467", "10.400",
                                       QString::fromUtf8("8,3\u00a0%")};
    // French groups with a narrow no-break space, a different character from the one before the
    // percent sign.
    QTest::newRow("fr") << "fr"
                        << QStringList{"2", QString::fromUtf8("100,0\u00a0%"), QString::fromUtf8("3\u202f467"),
                                       QString::fromUtf8("10\u202f400"), QString::fromUtf8("8,3\u00a0%")};
}

// With the texts translated, the figures are written as that language writes them.
void StatisticsDlgTest::figuresFollowTheTextsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, figures);
    m_pStore->Record(Game({{"Ann", false, "", 10400}, {"Hal", true, "EXPERT", 2350}},
                          {{0, 400, 2, false}, {1, 0, 3, true}, {0, 10000, 9, false}, {1, 2350, 5, false}}, 0),
                     nullptr);
    m_pStore->Record(Game({{"Ann", false, "", 0}}, {{0, 0, 1, true}}, -1), nullptr);
    QTranslator translator;
    // A translation absent from the resources fails here and not as a puzzling difference in the
    // figures.
    QVERIFY(translator.load(QStringLiteral(":/i18n/tumbler_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // A US locale is passed along on purpose: the figures must still follow the language of the
    // texts.
    DisplayNumbers::UseLanguage(language, QLocale(QStringLiteral("en_US")));
    // The dialog is a temporary that lives to the end of this statement; the texts are copied out
    // before it goes.
    const QStringList row = RowTexts(CStatisticsDlg(m_services, *m_pStore).m_listStatistics, 0);
    // The language and the translator are global to the program. They are undone before the
    // comparison, because a failing one returns at once and would leave later tests with foreign
    // figures.
    DisplayNumbers::UseLanguage({});
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE((QStringList{row[2], row[5], row[6], row[8], row[10]}), figures);
}

void StatisticsDlgTest::sortsFiguresByValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("names");

    // Letter case is ignored: with capitals sorted first, bea would come after Cy.
    QTest::newRow("by name, from A") << 0 << QStringList({"Ann", "bea", "Cy"});
    // By value this is 10, 9, 2. As text, from the highest, it would be 9, 2, 10.
    QTest::newRow("by games, most first") << 2 << QStringList({"Cy", "bea", "Ann"});
    // By value this is 1,000, 400, 300. As text, 1,000 would come last.
    QTest::newRow("by best turn, best first") << 7 << QStringList({"Ann", "Cy", "bea"});
}

void StatisticsDlgTest::sortsFiguresByValue()
{
    QFETCH(int, column);
    QFETCH(QStringList, names);

    // Games 2, 9 and 10, best turns 1,000, 300 and 400: sorted as text they would fall otherwise.
    const std::pair<const char*, int> players[] = {{"Ann", 2}, {"bea", 9}, {"Cy", 10}};
    // Each player gets as many one-turn games as the table says, with the same points each time,
    // so the best turn is 1000, 300 or 400 by the first letter of the name.
    for (const auto& [name, nGames] : players)
        for (int i = 0; i < nGames; ++i)
            m_pStore->Record(Game({{name, false, "", 0}},
                                  {{0,
                                    name[0] == 'A'   ? 1000
                                    : name[0] == 'b' ? 300
                                                     : 400,
                                    1, false}},
                                  -1),
                             nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    // Setting the index does not emit activated, which a combo box sends only when the user
    // chooses. The signal is therefore emitted by hand.
    dialog.m_comboSortBy->setCurrentIndex(column);
    emit dialog.m_comboSortBy->activated(column);
    QCOMPARE(Column(dialog.m_listStatistics, 0), names);

    // A first click on a column's heading sorts the same way, and the box follows it.
    const int other = column == 0 ? 2 : 0;
    // Sorted by another column first, so that the click below is the first on its heading; on a
    // column already sorted it would be a second click.
    dialog.m_comboSortBy->setCurrentIndex(other);
    emit dialog.m_comboSortBy->activated(other);
    // The sections need a laid out window before their positions can be used for a click.
    dialog.show();
    QHeaderView* header = dialog.m_listStatistics->header();
    // The middle of the section, in the coordinates of the header's viewport, well away from the
    // edges that resize it.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(Column(dialog.m_listStatistics, 0), names);
    QCOMPARE(dialog.m_comboSortBy->currentIndex(), column);
}

void StatisticsDlgTest::clearAsksFirst_data()
{
    QTest::addColumn<bool>("yes");

    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void StatisticsDlgTest::clearAsksFirst()
{
    QFETCH(bool, yes);

    m_pStore->Record(Game({{"Ann", false, "", 0}}, {{0, 500, 1, false}}, -1), nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    // The answer of the row under test. The lambda copies it, as the script stays in the services
    // after this function has returned.
    m_services.boxes.script = [yes](const QString&, QMessageBox::Icon) {
        return yes ? QMessageBox::Yes : QMessageBox::No;
    };
    qobject_cast<QPushButton*>(DialogItems::Find(&dialog, CStatisticsDlg::IDC_CLEAR_STATISTICS))->click();

    // Exactly one box, and a question.
    QCOMPARE(m_services.boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Question});
    // No is the default button, so a hasty Enter does not lose the statistics.
    QCOMPARE(m_services.boxes.defaultButtons, QList<QMessageBox::StandardButton>{QMessageBox::No});
    QCOMPARE(dialog.m_listStatistics->topLevelItemCount(), yes ? 0 : 1);
    // Read from the disk, since the table alone would not show whether the answer reached the
    // file.
    const QByteArray bytes = [] {
        QFile file("statistics.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(bytes.toStdString());
    // After a clear the file must still be readable, with no players in it; after No it must still
    // have its one.
    QCOMPARE(parsed.verdict, StatisticsFormat::Verdict::Read);
    QCOMPARE(parsed.statistics.Players().size(), std::size_t(yes ? 0 : 1));
}

void StatisticsDlgTest::everyControlIsNamedAndReachedByTab()
{
    m_pStore->Record(Game({{"Ann", false, "", 0}}, {{0, 500, 1, false}}, -1), nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(UnnamedControls(&dialog), QString());

    // The expected path of the Tab key, starting at the list, which has the focus on opening. With
    // no other books offered, the book box is not part of it.
    const QList<int> order = {CStatisticsDlg::IDC_STATISTICS_LIST, CStatisticsDlg::IDC_SORT_BY,
                              CStatisticsDlg::IDC_CLEAR_STATISTICS, CStatisticsDlg::IDC_EXIT};
    QCOMPARE(DialogItems::IdOf(QApplication::focusWidget()), order.front());
    // One step more than there are controls left to visit: at i = 4 the index is 4 % 4 = 0, so Tab
    // must lead from Exit back to the list.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(DialogItems::IdOf(QApplication::focusWidget()), order[i % order.size()]);
    }
    // The shortcut must move the focus to the box itself, not to its label.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.m_comboSortBy);
}

// A later run finds the books counted beside statistics.txt, a Custom set's rules
// read from its file; the list opens on the book in play and a clear takes the book shown.
void StatisticsDlgTest::eachBookShowsAndClearsItsOwnStatistics()
{
    // One changed rule is enough to give the Custom set a text of its own to store and read back.
    RuleSet custom;
    custom.nGoal = 5000;
    GameSummary farkle = Game({{"Bea", false, "", 0}}, {{0, 500, 1, false}}, -1);
    farkle.strBook = "Farkle";
    GameSummary customGame = Game({{"Cid", false, "", 0}}, {{0, 500, 1, false}}, -1);
    customGame.strBook = "Custom";
    customGame.strRules = RuleSetText::Format(custom);
    // This game names no book and so belongs to statistics.txt itself. A different player in each
    // book tells below which one is shown.
    m_pStore->Record(Game({{"Ann", false, "", 0}}, {{0, 500, 1, false}}, -1), nullptr);
    m_pStore->Record(farkle, nullptr);
    m_pStore->Record(customGame, nullptr);
    // A well-formed file with no players, under the name of a book that is not in use here. It
    // must not be found: the count below is two, Farkle and Custom.
    ScratchFolder::Write("statistics-Nobody.txt", "Tumbler statistics 1\nend 0\n");
    // A new store has recorded nothing itself, so what it reports has to come from the files.
    m_pStore = std::make_unique<CStatisticsStore>(m_services.boxes, QStringLiteral("statistics.txt"));

    std::vector<RecordBook> found;
    // Turns each stored book into an entry to offer. The rules are copied over from the file, as a
    // Custom set is not described by its name.
    for (const StatisticsFormat::Book& book : m_pStore->BooksBeside()) {
        RecordBook shown = RecordBooks::OfMark(RuleBooks::RecordsMark(book.strName, book.strRules));
        shown.strRules = book.strRules;
        found.push_back(shown);
    }
    QCOMPARE(found.size(), std::size_t(2));
    CStatisticsDlg dialog(m_services, *m_pStore);
    dialog.OfferBooks(RecordBooks::List(*RuleBooks::Find("Farkle"), found));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The two books found and the one of statistics.txt.
    QCOMPARE(dialog.m_comboBook->count(), 3);
    // Farkle is given as the book in play, so Bea's row is there before anything is chosen.
    QCOMPARE(Column(dialog.m_listStatistics, 0), QStringList{"Bea"});

    // With books to choose from, their box joins the Tab order between sorting and clearing.
    const QList<int> order = {CStatisticsDlg::IDC_STATISTICS_LIST, CStatisticsDlg::IDC_SORT_BY,
                              CStatisticsDlg::IDC_RULE_BOOK, CStatisticsDlg::IDC_CLEAR_STATISTICS,
                              CStatisticsDlg::IDC_EXIT};
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(DialogItems::IdOf(QApplication::focusWidget()), order[i % order.size()]);
    }
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.m_comboBook);
    // The books stand in the order statistics.txt, Farkle, Custom. Down goes from Bea to Cid, Home
    // to Ann at the top, and the next Down back to Farkle, the book to be cleared.
    QTest::keyClick(dialog.m_comboBook, Qt::Key_Down);
    QCOMPARE(Column(dialog.m_listStatistics, 0), QStringList{"Cid"});
    QTest::keyClick(dialog.m_comboBook, Qt::Key_Home);
    QCOMPARE(Column(dialog.m_listStatistics, 0), QStringList{"Ann"});
    QTest::keyClick(dialog.m_comboBook, Qt::Key_Down);

    m_services.boxes.script = [](const QString&, QMessageBox::Icon) { return QMessageBox::Yes; };
    qobject_cast<QPushButton*>(DialogItems::Find(&dialog, CStatisticsDlg::IDC_CLEAR_STATISTICS))->click();
    // The question names the book it is about. Being the only text recorded, it also shows that
    // changing books asked nothing.
    QCOMPARE(m_services.boxes.texts,
             QStringList{"Clear the statistics of every player under the Farkle rules? This cannot be undone."});
    QCOMPARE(dialog.m_listStatistics->topLevelItemCount(), 0);
    // The store's own statistics still have Ann: the clear took the book shown and not the store's
    // main one.
    QCOMPARE(m_pStore->Statistics(nullptr).Players().size(), std::size_t(1));
    // The cleared book keeps its file and its name there, only without players.
    const StatisticsFormat::Parsed parsed =
        StatisticsFormat::Parse(ScratchFolder::Read(QStringLiteral("statistics-Farkle.txt")));
    QCOMPARE(parsed.verdict, StatisticsFormat::Verdict::Read);
    QCOMPARE(parsed.book.strName, std::string("Farkle"));
    QVERIFY(parsed.statistics.Players().empty());
}

void StatisticsDlgTest::everyColumnFitsWithoutScrolling()
{
    // The widest of the words a row shows, and figures of many digits.
    m_pStore->Record(Game({{"Cautious one", true, "CAUTIOUS", 0}}, {{0, 12350, 15, false}}, -1), nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTreeWidget* list = dialog.m_listStatistics;
    const QHeaderView* header = list->header();
    // The columns together may not be wider than the view, or a horizontal scroll bar would be
    // needed.
    QVERIFY2(header->length() <= list->viewport()->width(),
             qPrintable(QString("%1 pixels of columns in %2").arg(header->length()).arg(list->viewport()->width())));
    // The style leaves this margin on both sides of a heading, hence twice.
    const int margins = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Heading and cell are both measured, as either may be the wider one in its column.
    for (int i = 0; i < header->count(); ++i)
        for (const QString& text : {list->headerItem()->text(i), list->topLevelItem(0)->text(i)})
            QVERIFY2(header->fontMetrics().horizontalAdvance(text) + margins <= header->sectionSize(i),
                     qPrintable(text));
}

void StatisticsDlgTest::namesShowWholeWhereTheyFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    // The three rows go from a name that fits as it is, through one that needs its column widened,
    // to thirty wide letters that no sharing of room can fit.
    QTest::newRow("short") << "Ann" << true;
    QTest::newRow("wider than the column's own width") << "Compact Computer" << true;
    QTest::newRow("wider than the room") << QString(30, QLatin1Char('W')) << false;
}

// The figures give up their spare room before a name is cut, and a cut name
// ends in an ellipsis, whole in its tooltip and to a screen reader.
void StatisticsDlgTest::namesShowWholeWhereTheyFit()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    m_pStore->Record(Game({{name.toStdString(), true, "CAUTIOUS", 12350}}, {{0, 12350, 15, false}}, 0), nullptr);
    CStatisticsDlg dialog(m_services, *m_pStore);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.m_listStatistics;
    QTreeWidgetItem* row = list->topLevelItem(0);
    // The hint is the width the whole name would need. Comparing with fits works both ways: the
    // longest name must really be too wide, or the rest would not test a cut one.
    QCOMPARE(list->columnWidth(0) >= list->sizeHintForIndex(list->indexFromItem(row, 0)).width(), fits);
    // A tooltip appears only for a cut name; for a whole one it would just repeat the cell.
    QCOMPARE(row->toolTip(0), fits ? QString() : name);
    // The cell keeps the full name. The ellipsis comes from drawing and does not change the text.
    QCOMPARE(row->text(0), name);
    QCOMPARE(list->textElideMode(), Qt::ElideRight);
    // A wide name may take room from the other columns but must not push the table beyond the
    // view.
    QVERIFY(list->header()->length() <= list->viewport()->width());
    const int margins = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    // Starts at 1, since the name column was judged above. The figures have given up their spare
    // room but have to stay readable in full, even beside the longest name.
    for (int i = 1; i < list->columnCount(); ++i)
        QVERIFY2(list->fontMetrics().horizontalAdvance(row->text(i)) + margins <= list->columnWidth(i),
                 qPrintable(row->text(i)));
}

QTEST_MAIN(StatisticsDlgTest)
#include "StatisticsDlgTest.moc"
