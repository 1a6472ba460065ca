/*
 * Builds a help window from a short help text kept in memory and checks what a reader can see and
 * do in it. The text is parsed again before each test function, and each one makes its own
 * CHelpWindow, so no page or history passes between tests. The navigation and accessibility tests
 * hand over the parsed file with SetFile before they drive the tree, browser, filter or buttons.
 * The palette test needs no file, since it only reads colours.
 */
#include "HelpFile.h"
#include "HelpWindow.h"
#include "ReadableColours.h"
#include "UnnamedControls.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The tests count on this exact shape: one topic outside the book and two inside it, with "dice"
// leading to two topics and "points" and "roll" to one each.
const char* const kText = R"([contents]
topic = welcome
book = Playing
topic = rules
topic = scoring

[topic welcome]
title = Welcome

Start with the [Rules](rules).

[topic rules]
title = How to Play

Roll the dice.

[topic scoring]
title = Scoring

| Dice | Points |
|---|---:|
| 1 | 100 |

[index]
dice = rules, scoring
points = scoring
roll = rules
)";

// Filtering hides rows and leaves them in the list, so the row count alone would not show what the
// reader sees.
QStringList VisibleKeywords(const QListWidget* list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            shown << list->item(row)->text();
    return shown;
}

// The text must match in full, including the ampersand that marks the shortcut key. No match gives
// nullptr, which callers must check or rule out.
QPushButton* Button(const QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and skips that function if a check here fails,
    // so no test works on a file that did not parse.
    void init();

    void contentsTreeFollowsTheFile();
    void linksContentsAndHistory();
    void indexFilterAndKeywords();
    void missingContextSaysSo();
    void everyControlIsNamed();
    void pageReadsOnEveryPalette_data();
    void pageReadsOnEveryPalette();
    void topicIsReadLineByLine();

private:
    CHelpFile m_file;
};

void HelpWindowTest::init()
{
    QVERIFY2(m_file.Parse(QString::fromUtf8(kText)), qPrintable(m_file.Error()));
}

void HelpWindowTest::contentsTreeFollowsTheFile()
{
    CHelpWindow window;
    window.SetFile(m_file);
    QTreeWidget* tree = window.ContentsTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Welcome"));
    QTreeWidgetItem* book = tree->topLevelItem(1);
    QCOMPARE(book->text(0), QString("Playing"));
    QCOMPARE(book->childCount(), 2);
    QCOMPARE(book->child(1)->text(0), QString("Scoring"));

    window.ShowContents();
    QCOMPARE(window.CurrentTopic(), QString("welcome"));
    // No click is sent: the change of current row alone has to bring up the topic.
    tree->setCurrentItem(book->child(1));
    QCOMPARE(window.CurrentTopic(), QString("scoring"));
    QVERIFY(window.Browser()->toHtml().contains("Scoring"));
}

void HelpWindowTest::linksContentsAndHistory()
{
    CHelpWindow window;
    window.SetFile(m_file);
    window.ShowContents();
    QPushButton* back = Button(&window, "&Back");
    QPushButton* forward = Button(&window, "&Forward");
    QVERIFY(back && forward);
    QVERIFY(!back->isEnabled());

    // Emitting the browser's own signal takes the place of a mouse click, so the test need not
    // find the link on the page. The tree has to move to the same topic.
    emit window.Browser()->anchorClicked(QUrl("rules"));
    QCOMPARE(window.CurrentTopic(), QString("rules"));
    QCOMPARE(window.ContentsTree()->currentItem()->text(0), QString("How to Play"));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(window.CurrentTopic(), QString("welcome"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(window.CurrentTopic(), QString("rules"));
    QVERIFY(!forward->isEnabled());

    // An unknown name must leave the topic as it was.
    window.ShowTopic("no-such-topic");
    QCOMPARE(window.CurrentTopic(), QString("rules"));
}

void HelpWindowTest::indexFilterAndKeywords()
{
    CHelpWindow window;
    window.SetFile(m_file);
    QCOMPARE(VisibleKeywords(window.IndexList()), QStringList({"dice", "points", "roll"}));

    // The capitals check that case is ignored, and "oi" sits inside "points", so a match on the
    // start of a keyword would not be enough.
    QTest::keyClicks(window.IndexFilter(), "OI");
    QCOMPARE(VisibleKeywords(window.IndexList()), QStringList({"points"}));
    QTest::keyClick(window.IndexFilter(), Qt::Key_Return);
    QCOMPARE(window.CurrentTopic(), QString("scoring"));

    // A keyword of two topics lists both to choose from.
    window.IndexFilter()->setText("dice");
    QTest::keyClick(window.IndexFilter(), Qt::Key_Return);
    // The page of choices is no topic itself, so the current topic is empty until one of its links
    // is followed.
    QCOMPARE(window.CurrentTopic(), QString());
    const QString page = window.Browser()->toHtml();
    QVERIFY(page.contains("How to Play"));
    QVERIFY(page.contains("Scoring"));
    emit window.Browser()->anchorClicked(QUrl("scoring"));
    QCOMPARE(window.CurrentTopic(), QString("scoring"));

    window.IndexFilter()->setText("nothing like it");
    QVERIFY(VisibleKeywords(window.IndexList()).isEmpty());
    QVERIFY(!Button(&window, "&Display")->isEnabled());
}

void HelpWindowTest::missingContextSaysSo()
{
    CHelpWindow window;
    window.SetFile(m_file);
    window.ShowMissingContext(0x12345);
    QCOMPARE(window.CurrentTopic(), QString());
    QVERIFY(window.Browser()->toPlainText().contains("0x12345"));
}

// A window to a screen reader, and a topic it reads as text, by the lines on show.
void HelpWindowTest::topicIsReadLineByLine()
{
    CHelpWindow window;
    window.SetFile(m_file);
    window.resize(500, 400);
    window.show();
    window.ShowContents();
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    QAccessibleInterface* topic = QAccessible::queryAccessibleInterface(window.Browser());
    QCOMPARE(topic->role(), QAccessible::EditableText);
    QVERIFY(topic->state().readOnly && !topic->state().editable && topic->state().multiLine);
    QAccessibleTextInterface* text = topic->textInterface();
    QVERIFY(text);
    const QString plain = window.Browser()->toPlainText();
    // The screen reader's offsets are compared with positions in the plain text, so the two must
    // have the same length as well as the same words.
    QCOMPARE(text->characterCount(), plain.size());
    QCOMPARE(text->text(0, text->characterCount()), plain);

    // The keyboard moves a caret that the screen reader follows, reading the lines as they wrap.
    window.Browser()->setPlainText(QStringList(40, QStringLiteral("word")).join(' ') + "\nlast");
    window.Browser()->setFocus();
    QTest::keyClick(window.Browser(), Qt::Key_Down);
    // The caret began at 0, so after one Down key it stands on the second line as wrapped, still
    // inside the first paragraph.
    const int caret = text->cursorPosition();
    QVERIFY(caret > 0);
    int start = -1, end = -1;
    const QString second = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    QVERIFY(start > 0 && start <= caret && caret <= end);
    // Forty words with 39 spaces make 199 characters, and the line break and "last" bring the text
    // to 204. An end below 204 - 5 = 199 therefore lies before the paragraph's end, which proves
    // the line is a wrapped one and not the whole paragraph.
    QVERIFY2(second.startsWith("word") && end < text->characterCount() - 5, qPrintable(second));
    QCOMPARE(second, text->text(start, end));
    int firstStart = -1, firstEnd = -1;
    text->textAtOffset(0, QAccessible::LineBoundary, &firstStart, &firstEnd);
    QCOMPARE(firstStart, 0);
    // Neighbouring lines meet with no gap or overlap, or a reader stepping through them would lose
    // or repeat characters.
    QCOMPARE(firstEnd, start);
}

void HelpWindowTest::everyControlIsNamed()
{
    CHelpWindow window;
    window.SetFile(m_file);
    window.show();
    QCOMPARE(UnnamedControls(&window), QString());
    // The index page, with the filter's clear button showing.
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    // The clear button appears only once the filter holds text, so a letter is typed before the
    // names are checked again.
    QTest::keyClicks(window.IndexFilter(), "d");
    QCOMPARE(UnnamedControls(&window), QString());
}

void HelpWindowTest::pageReadsOnEveryPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x22, 0x20, 0x20) << QColor(0xee, 0xee, 0xee);
    QTest::newRow("high contrast black") << QColor(Qt::black) << QColor(Qt::white);
}

// Body text and links (#1f2328 and #1a5fb4, for a light page) on the page's ground.
void HelpWindowTest::pageReadsOnEveryPalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    // The palette is changed only while the window is built, then put back so that later tests
    // start from the usual colours.
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    QApplication::setPalette(palette);
    CHelpWindow window;
    QApplication::setPalette(before);
    const QColor ground = window.Browser()->palette().color(QPalette::Base);
    // All three inks are dark, so with a dark application palette they can be read only if the
    // page keeps a light ground of its own.
    for (const QColor& ink : {QColor(0x1f, 0x23, 0x28), QColor(0x1a, 0x5f, 0xb4), QColor(0x1c, 0x4e, 0x8a)})
        QVERIFY2(ReadableColours::Contrast(ink, ground) >= ReadableColours::kLeastContrast, qPrintable(ink.name()));
    QVERIFY(ReadableColours::Contrast(window.Browser()->palette().color(QPalette::Text), ground) >= 4.5);
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
