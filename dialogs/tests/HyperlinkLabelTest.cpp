/*
 * Checks the mail and web link labels from outside: tooltip, painted pixels, pointer, and what a
 * click, key or screen reader opens. init() sets up two recorders before each test, one for
 * message boxes and one for opened URLs, and a LinkFixture hands both to a fresh label. Tests then
 * send events straight to the label and read the records back. A test that needs another opener
 * must assign m_opener before it builds its fixture. With an empty m_opener the label goes to the
 * desktop's xdg-open, which FakeOpener replaces through PATH.
 */
#include "FakeDialogServices.h"
#include "MailLink.h"
#include "ReadableColours.h"
#include "WebLink.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QWhatsThis>

#include <memory>

namespace {

// One message box as the label asked for it, stored by the script in init() so that wording and
// icon can be checked after the click.
struct Box
{
    QString text;
    QMessageBox::Icon icon;
};

// A dialog-like parent with a label of the given kind across its top.
struct LinkFixture
{
    QWidget parent;
    // A child of parent, which deletes it, so the fixture never does.
    CHyperlinkLabel* label = nullptr;

    LinkFixture(const DialogServices& services, const CHyperlinkLabel::UrlOpener& opener, const QString& kind,
                const QString& text)
    {
        // A size in pixels keeps the text equally large whatever the screen's dots per inch, which
        // the pixel checks on the underline count on.
        QFont font = parent.font();
        font.setPixelSize(14);
        parent.setFont(font);
        parent.resize(400, 60);
        // Only "mail" is compared: a misspelt kind in a data row would quietly give a web link.
        if (kind == QLatin1String("mail"))
            label = new CMailLink(services, &parent);
        else
            label = new CWebLink(services, &parent);
        label->SetUrlOpener(opener);
        label->setText(text);
        // Ends at y = 34, which leaves room below for the button that the keyboard test puts at y
        // = 36.
        label->setGeometry(10, 10, 380, 24);
    }
};

// Delivers the event directly to the widget, past the window system. sendEvent() returns only when
// the handlers have run, so callers can check results on the next line.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(5, 5);
    // Qt reports the buttons still down after the event: a press includes its own button, a
    // release no longer does, and a plain move has none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void Click(QWidget* target, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(target, QEvent::MouseButtonPress, button);
    SendMouse(target, QEvent::MouseButtonRelease, button);
}

// An xdg-open of our own, alone on PATH: it notes what it was asked to open
// and ends as told. With no body there is no xdg-open at all.
struct FakeOpener
{
    QTemporaryDir dir;
    // Read before the constructor's body runs, so it holds the real PATH and not the replaced one.
    QByteArray savedPath = qgetenv("PATH");

    explicit FakeOpener(const QByteArray& body)
    {
        // An empty body leaves the directory empty, and the search along PATH then finds no
        // xdg-open.
        if (!body.isEmpty()) {
            QFile script(dir.filePath(QStringLiteral("xdg-open")));
            if (script.open(QIODevice::WriteOnly)) {
                // The shell is named by its full path because PATH will lead nowhere else; printf
                // and kill are built into the common shells. printf '%s' adds no newline, so the
                // file holds exactly the argument. With the body "exit 3" the script notes the
                // address first and then ends with status 3.
                script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + dir.filePath("asked").toLocal8Bit() + "\"\n" +
                             body + "\n");
                // Without the execute bit the script could not be started. The file is flushed and
                // closed when script leaves this block, well before any click.
                script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        // Replaces PATH instead of adding to it, so the machine's own xdg-open cannot be found and
        // no real browser starts.
        qputenv("PATH", dir.path().toLocal8Bit());
    }
    // Runs even when a check fails, since a failed QCOMPARE returns from the test function; later
    // tests get the real PATH back.
    ~FakeOpener() { qputenv("PATH", savedPath); }

    QString Asked() const
    {
        QFile asked(dir.filePath(QStringLiteral("asked")));
        // If the script never ran there is no file, and the null string returned compares equal to
        // the QString() expected for that case.
        return asked.open(QIODevice::ReadOnly) ? QString::fromUtf8(asked.readAll()) : QString();
    }
};

} // namespace

class HyperlinkLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not just once per function,
    // so every row starts with empty records.
    void init();
    void cleanup();

    void toolTipSaysWhatAClickDoes_data();
    void toolTipSaysWhatAClickDoes();
    void toolTipIsWordedOnceWhilePaintFollowsText();
    void paintsBlueUnderlinedTextInTheParentsFirstFont();
    void linkReadsOnEveryPalette_data();
    void linkReadsOnEveryPalette();
    void readsLeftToRightOnARightToLeftDesktop_data();
    void readsLeftToRightOnARightToLeftDesktop();

    void desktopOpenerGetsTheWholeTextAndItsStatusCounts_data();
    void desktopOpenerGetsTheWholeTextAndItsStatusCounts();
    void openerGetsTheTextUnchanged_data();
    void openerGetsTheTextUnchanged();
    void failureTellsTheUserWhatToDoByHand_data();
    void failureTellsTheUserWhatToDoByHand();

    void pointerTurnsIntoTheHand();
    void helpModeKeepsItsPointerAndOpensNothing_data();
    void helpModeKeepsItsPointerAndOpensNothing();
    void rightClickOpensNothing();
    void keyboardAndScreenReaderOpenIt_data();
    void keyboardAndScreenReaderOpenIt();

private:
    // Shared by all the tests and handed to labels by reference; as a member it outlives every
    // fixture.
    FakeDialogServices m_services;
    CHyperlinkLabel::UrlOpener m_opener; // each fixture's label opens through it
    QList<QUrl> m_opened;
    QList<Box> m_boxes;
};

void HyperlinkLabelTest::init()
{
    m_opened.clear();
    m_boxes.clear();
    // Answers at once with Ok, so no box waits for a user. The script is set anew for each row,
    // together with the opener below.
    m_services.boxes.script = [this](const QString& text, QMessageBox::Icon icon) {
        m_boxes.append({text, icon});
        return QMessageBox::Ok;
    };
    m_opener = [this](const QUrl& url) {
        m_opened.append(url);
        // True tells the label that the page or mail was opened, so no failure box is due.
        return true;
    };
}

void HyperlinkLabelTest::cleanup()
{
    // Help mode belongs to the whole application. A help test ends with it possibly still on, and
    // it would then catch the mouse events of the tests that follow.
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    m_opener = {};
}

void HyperlinkLabelTest::toolTipSaysWhatAClickDoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");

    QTest::newRow("web") << "web"
                         << "https://www.example.com/tumbler/"
                         << "Click to go to https://www.example.com/tumbler/ Home Page";
    QTest::newRow("mail: the address alone") << "mail"
                                             << "mailto:tumbler@example.com"
                                             << "Click to send mail to tumbler@example.com";
    QTest::newRow("mail without mailto: the whole text") << "mail"
                                                         << "tumbler@example.com"
                                                         << "Click to send mail to tumbler@example.com";
    // Everything up to and including the first "mailto:" is cut, so the "x " before it goes too,
    // while the second "mailto:" stays as part of the address.
    QTest::newRow("mail: only the first mailto: goes") << "mail"
                                                       << "x mailto:mailto:a@b.c"
                                                       << "Click to send mail to mailto:a@b.c";
    // The search is case-sensitive: nothing matches here, so nothing is cut.
    QTest::newRow("mail: MAILTO: is not the scheme word") << "mail"
                                                          << "MAILTO:a@b.c"
                                                          << "Click to send mail to MAILTO:a@b.c";
}

void HyperlinkLabelTest::toolTipSaysWhatAClickDoes()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    LinkFixture f(m_services, m_opener, kind, text);
    f.parent.show();
    QCOMPARE(f.label->toolTip(), tip);
}

// The tooltip keeps the wording of the first text after setText(), while painting uses the current
// text. Anyone who makes the tooltip follow the text, or caches the picture, will fail one of the
// two checks.
void HyperlinkLabelTest::toolTipIsWordedOnceWhilePaintFollowsText()
{
    LinkFixture f(m_services, m_opener, QStringLiteral("mail"), QStringLiteral("mailto:first@example.com"));
    f.parent.show();
    // grab() paints at once, so this picture is certain to show the first text.
    const QImage before = f.label->grab().toImage();
    f.label->setText(QStringLiteral("mailto:second@example.com"));
    QCOMPARE(f.label->toolTip(), QStringLiteral("Click to send mail to first@example.com"));
    QVERIFY(f.label->grab().toImage() != before);
}

// The label keeps the font its parent had at the first paint. A later change of the parent's font
// must leave the picture the same, pixel for pixel.
void HyperlinkLabelTest::paintsBlueUnderlinedTextInTheParentsFirstFont()
{
    LinkFixture f(m_services, m_opener, QStringLiteral("web"), QStringLiteral("https://www.example.com/"));
    f.parent.show();
    // In RGB32 every pixel is opaque, so it can be compared directly with a qRgb() value and with
    // another image converted the same way.
    const QImage first = f.label->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The underline is a solid run of pure link blue.
    int longestBlueRun = 0;
    for (int y = 0; y < first.height(); ++y) {
        int run = 0;
        for (int x = 0; x < first.width(); ++x) {
            // Any other colour starts the count again: blue, blue, white, blue gives 1, 2, 0, 1
            // and a longest run of 2.
            run = first.pixel(x, y) == qRgb(0, 0, 255) ? run + 1 : 0;
            longestBlueRun = std::max(longestBlueRun, run);
        }
    }
    // 50 pixels is over three times the 14-pixel font size, wider than a single letter, so only
    // the underline can reach it.
    QVERIFY2(longestBlueRun > 50, qPrintable(QString::number(longestBlueRun)));

    QFont larger = f.parent.font();
    larger.setPixelSize(20);
    f.parent.setFont(larger);
    QCOMPARE(f.label->grab().toImage().convertToFormat(QImage::Format_RGB32), first);

    // A label first painted under the larger font does draw differently.
    LinkFixture fresh(m_services, m_opener, QStringLiteral("web"), QStringLiteral("https://www.example.com/"));
    // Set before the first paint, so this label takes the larger font. Without this counter-check
    // the comparison above would also pass for a label that ignored its parent's font altogether.
    fresh.parent.setFont(larger);
    fresh.parent.show();
    QVERIFY(fresh.label->grab().toImage().convertToFormat(QImage::Format_RGB32) != first);
}

// The design's blue where it reads; on a dark ground (#0000FF on #222020 is
// 1.9:1) the palette's link colour, or its text where that does not read either.
void HyperlinkLabelTest::linkReadsOnEveryPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(0, 0, 0xff) << QColor(0, 0, 0xff);
    // Blue on white has a contrast of about 8.6:1, so it is kept although the palette offers a
    // link colour of its own.
    QTest::newRow("white, other link") << QColor(Qt::white) << QColor(0x1a, 0x5f, 0xb4) << QColor(0, 0, 0xff);
    QTest::newRow("dark") << QColor(0x22, 0x20, 0x20) << QColor(0x8a, 0xb4, 0xf8) << QColor(0x8a, 0xb4, 0xf8);
    // Blue on black reaches only about 2.4:1, cyan about 16.7:1, so the palette's link colour is
    // taken.
    QTest::newRow("black, cyan link") << QColor(Qt::black) << QColor(0, 0xff, 0xff) << QColor(0, 0xff, 0xff);
    // The palette's link no better than blue: the text colour, which the desktop made to read.
    QTest::newRow("dark, blue link") << QColor(0x22, 0x20, 0x20) << QColor(0, 0, 0xff) << QColor(Qt::white);
}

void HyperlinkLabelTest::linkReadsOnEveryPalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);
    LinkFixture f(m_services, m_opener, QStringLiteral("web"), QStringLiteral("https://www.example.com/"));
    QPalette palette = f.parent.palette();
    palette.setColor(QPalette::Window, window);
    // Gives the text a colour that reads on the window. For the dark rows the lightness is (0x22 +
    // 0x20) / 2 = 33, below 128, hence the white that the last row expects.
    palette.setColor(QPalette::WindowText, window.lightness() < 128 ? Qt::white : Qt::black);
    palette.setColor(QPalette::Link, link);
    // Set before the window is shown, so that the first paint already uses it.
    f.parent.setPalette(palette);
    f.parent.show();
    QCOMPARE(f.label->LinkColour(), expected);
    // Holds the rule itself apart from the table: a row whose expected colour reads badly would
    // fail here even if the label returned that colour.
    QVERIFY(ReadableColours::Contrast(f.label->LinkColour(), window) >= ReadableColours::kLeastContrast);
    // As painted: the underline is a run of that colour.
    const QImage painted = f.label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int longestRun = 0;
    for (int y = 0; y < painted.height(); ++y) {
        int run = 0;
        for (int x = 0; x < painted.width(); ++x) {
            // The same run count as in the font test, but against the row's colour, so a label
            // that reports one colour and paints another fails.
            run = painted.pixel(x, y) == expected.rgb() ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    QVERIFY2(longestRun > 50, qPrintable(QString::number(longestRun)));
}

void HyperlinkLabelTest::readsLeftToRightOnARightToLeftDesktop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The closing "/" and a leading "mailto:" are the parts a right-to-left line moves.
    QTest::newRow("web") << "web"
                         << "https://www.example.com/tumbler/";
    QTest::newRow("mail") << "mail"
                          << "mailto:tumbler@example.com";
}

// Paints the same text under both layout directions and wants identical pictures, so neither the
// order of the characters nor the side the text starts from may change.
void HyperlinkLabelTest::readsLeftToRightOnARightToLeftDesktop()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    LinkFixture leftToRight(m_services, m_opener, kind, text);
    leftToRight.parent.show();
    const QImage expected = leftToRight.label->grab().toImage();

    // Applies to the whole application, so it is set before the second label is made and shown.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    LinkFixture rightToLeft(m_services, m_opener, kind, text);
    rightToLeft.parent.show();
    // The results are only stored here and checked after the direction is put back. A check
    // failing in between would leave the function and every later test would run right to left.
    const bool reversed = rightToLeft.label->isRightToLeft();
    const QImage shown = rightToLeft.label->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    // Shows that the label really was right to left; otherwise equal pictures would prove nothing.
    QVERIFY(reversed);
    QCOMPARE(shown, expected);
}

void HyperlinkLabelTest::desktopOpenerGetsTheWholeTextAndItsStatusCounts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<bool>("failureShown");

    QTest::newRow("web page opened") << "web"
                                     << "https://www.example.com/tumbler/" << QByteArray("exit 0") << false;
    QTest::newRow("mail opened, mailto: included") << "mail"
                                                   << "mailto:tumbler@example.com" << QByteArray("exit 0") << false;
    // Installed but with no browser or mail program behind it.
    QTest::newRow("web: opener fails") << "web"
                                       << "https://www.example.com/tumbler/" << QByteArray("exit 1") << true;
    // With the row above, shows that any status other than 0 is tried as a failure, not just 1.
    QTest::newRow("mail: opener fails") << "mail"
                                        << "mailto:tumbler@example.com" << QByteArray("exit 3") << true;
    // The shell kills itself, so it ends by a signal without an exit status. It has noted the
    // address by then, so the check on what was asked still holds.
    QTest::newRow("opener killed") << "web"
                                   << "https://www.example.com/tumbler/" << QByteArray("kill -9 $$") << true;
    QTest::newRow("no opener installed") << "web"
                                         << "https://www.example.com/tumbler/" << QByteArray() << true;
}

void HyperlinkLabelTest::desktopOpenerGetsTheWholeTextAndItsStatusCounts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, opener);
    QFETCH(bool, failureShown);
    // Takes away the recorder set by init(), so the label uses the desktop's opener. This has to
    // come before the fixture is built.
    m_opener = {};
    // Declared before the fixture and so destroyed after it: PATH stays replaced as long as the
    // label lives.
    FakeOpener fake(opener);
    LinkFixture f(m_services, m_opener, kind, text);
    f.parent.show();

    Click(f.label);
    // The opener is a separate process that is still running when Click() returns. This keeps
    // events going until none is left; reading the file or counting boxes earlier would race with
    // the script.
    QTRY_COMPARE(CHyperlinkLabel::RunningOpeners(), 0);

    QCOMPARE(fake.Asked(), opener.isEmpty() ? QString() : text);
    QCOMPARE(m_boxes.size(), failureShown ? 1 : 0);
    if (failureShown)
        QVERIFY(m_boxes.front().text.startsWith(kind == "web" ? "The web page" : "The E-mail message"));
}

void HyperlinkLabelTest::openerGetsTheTextUnchanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("mail with mailto:") << "mail"
                                       << "mailto:tumbler@example.com";
    QTest::newRow("mail without mailto:") << "mail"
                                          << "tumbler@example.com";
    QTest::newRow("web") << "web"
                         << "https://www.example.com/tumbler/";
}

void HyperlinkLabelTest::openerGetsTheTextUnchanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    LinkFixture f(m_services, m_opener, kind, text);
    f.parent.show();

    Click(f.label);

    // No waiting is needed, as the recorder is called during the click. Exactly one entry means
    // that press and release together open the link once.
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.front().toString(), text);
}

void HyperlinkLabelTest::keyboardAndScreenReaderOpenIt_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Space") << "Space";
    QTest::newRow("Press") << "Press";
}

// Tab reaches the link; a key or a screen reader's Press opens it as a click does.
void HyperlinkLabelTest::keyboardAndScreenReaderOpenIt()
{
    QFETCH(QString, way);
    LinkFixture f(m_services, m_opener, "web", "https://www.example.com/");
    auto* before = new QPushButton(QStringLiteral("OK"), &f.parent);
    before->setGeometry(10, 36, 60, 20);
    // By creation order the label would come before the button; this puts it right after, so one
    // Tab from the button lands on it.
    QWidget::setTabOrder(before, f.label);
    f.parent.show();
    f.parent.activateWindow();
    // Only a widget in the active window has the keyboard focus, so the focus check below needs
    // the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&f.parent));
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.label);
    // Qt keeps and deletes this interface, so the test does not.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(f.label);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString("https://www.example.com/"));
    if (way == "Press")
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else
        QTest::keyClick(f.label, way == "Enter" ? Qt::Key_Return : Qt::Key_Space);
    // Comparing the whole list also checks the count: one key or Press opens the link once.
    QCOMPARE(m_opened, QList<QUrl>{QUrl("https://www.example.com/")});
}

void HyperlinkLabelTest::failureTellsTheUserWhatToDoByHand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("web") << "web"
                         << "https://www.example.com/tumbler/"
                         << "The web page could not be connected to.\n"
                            "Please see \"Known Issues\" in the on-line help\n"
                            "or start your browser manually and connect to https://www.example.com/tumbler/";
    // Unlike the tooltip, which drops "mailto:", the message repeats the label's text in full.
    QTest::newRow("mail ends with the whole text") << "mail"
                                                   << "mailto:tumbler@example.com"
                                                   << "The E-mail message could not be initialized.\n"
                                                      "Please see \"Known Issues\" in the on-line help\n"
                                                      "or start your E-mail program manually and send to "
                                                      "mailto:tumbler@example.com";
}

void HyperlinkLabelTest::failureTellsTheUserWhatToDoByHand()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Still records the URL but reports failure, which is what brings up the box.
    m_opener = [this](const QUrl& url) {
        m_opened.append(url);
        return false;
    };
    LinkFixture f(m_services, m_opener, kind, text);
    f.parent.show();

    Click(f.label);
    Click(f.label); // a failure leaves the label ready to try again

    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_boxes.size(), 2);
    const QString shown = m_boxes.front().text;
    // The message contains word joiners (U+2060), invisible characters that forbid a line break.
    // They are taken out before the wording is compared.
    QCOMPARE(QString(shown).remove(QChar(0x2060)), message);
    QCOMPARE(m_boxes.front().icon, QMessageBox::Information);
    QCOMPARE(f.label->text(), text);

    // The user is to type the address: no line may break inside it.
    const qsizetype addressStart = shown.lastIndexOf(QLatin1Char(' ')) + 1;
    // The address is the last word of the message, so it starts after the last space. From there
    // the next place where a line may break has to be the end of the text; without the joiners a
    // break could come earlier, for instance after a slash.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    lines.setPosition(addressStart);
    QCOMPARE(lines.toNextBoundary(), shown.size());
}

void HyperlinkLabelTest::pointerTurnsIntoTheHand()
{
    LinkFixture f(m_services, m_opener, QStringLiteral("web"), QStringLiteral("https://www.example.com/"));
    f.parent.show();
    // Without tracking, Qt sends a widget no moves while no button is down. The test sends its
    // move directly and would not notice that, so tracking is checked on its own.
    QVERIFY(f.label->hasMouseTracking());

    SendMouse(f.label, QEvent::MouseMove, Qt::NoButton);

    const QCursor cursor = f.label->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const qreal ratio = cursor.pixmap().devicePixelRatio();
    QCOMPARE(cursor.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    // The hot spot counts in device pixels: (12, 1) at a ratio of 1, (24, 2) at a ratio of 2,
    // where the 32 by 32 picture has 64 by 64 pixels.
    QCOMPARE(cursor.hotSpot(), QPoint(qRound(12 * ratio), qRound(1 * ratio)));
}

void HyperlinkLabelTest::helpModeKeepsItsPointerAndOpensNothing_data()
{
    QTest::addColumn<bool>("customWhatsThis");

    QTest::newRow("help mode takes the mouse") << false;
    // The help code may let the clicks through to answer them itself.
    QTest::newRow("mouse passed through to the label") << true;
}

void HyperlinkLabelTest::helpModeKeepsItsPointerAndOpensNothing()
{
    QFETCH(bool, customWhatsThis);
    LinkFixture f(m_services, m_opener, QStringLiteral("web"), QStringLiteral("https://www.example.com/"));
    // With this attribute Qt passes mouse events on to the widget during help mode, so the label
    // itself has to hold back.
    f.label->setAttribute(Qt::WA_CustomWhatsThis, customWhatsThis);
    f.parent.show();
    QWhatsThis::enterWhatsThisMode();

    SendMouse(f.label, QEvent::MouseMove, Qt::NoButton);
    // setCursor() sets this attribute, so its absence means the label gave itself no pointer at
    // all.
    QVERIFY(!f.label->testAttribute(Qt::WA_SetCursor));
    // Help mode shows its pointer as an override for the whole application. It must still be there
    // and must not have become the label's bitmap hand.
    QVERIFY(QGuiApplication::overrideCursor());
    QVERIFY(QGuiApplication::overrideCursor()->shape() != Qt::BitmapCursor);

    Click(f.label);
    QVERIFY(m_opened.isEmpty());
    // No box either: the click was not even tried as an opening that failed.
    QVERIFY(m_boxes.isEmpty());
}

void HyperlinkLabelTest::rightClickOpensNothing()
{
    LinkFixture f(m_services, m_opener, QStringLiteral("mail"), QStringLiteral("mailto:tumbler@example.com"));
    f.parent.show();
    // Press and release both carry the right button, so a label that reacted to either without
    // looking at the button would fail.
    Click(f.label, Qt::RightButton);
    QVERIFY(m_opened.isEmpty());
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(HyperlinkLabelTest)
#include "HyperlinkLabelTest.moc"
