/*
 * Checks the About box: its texts, links, names, logo, two animated clips and ways of closing.
 * Each test builds its own CAboutDlg over the shared m_services and looks controls up by id with
 * DialogItems::Find. Qt Test runs initTestCase once before the others, and a slot ending in _data
 * supplies the rows for the slot of the same name. Tests that step a clip by hand stop it first,
 * while clipsAdvanceByThemselves leaves it to its timer.
 */
#include "AboutAddresses.h"
#include "AboutDlg.h"
#include "AppTranslations.h"
#include "DialogItems.h"
#include "FakeDialogServices.h"
#include "FrameAnimation.h"
#include "UnnamedControls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class AboutDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleAndFrame();
    void controlsCarryTheirTexts_data();
    void controlsCarryTheirTexts();
    void addressesAreLiveLinks();
    void textsFitTheirControls();
    void separatorHasTheNoIdHelpNumber();
    void everyControlIsNamed();
    void logoFillsItsRectangleAtScreenResolution();

    void dieClipShowsTheFacesInOrderAndLoops();
    void logoClipLoopsItsThreeFrames();
    void logoLineIsDrawnInWholePixels();
    void clipsAdvanceByThemselves();

    void everyWayOfClosingJustCloses_data();
    void everyWayOfClosingJustCloses();

private:
    FakeDialogServices m_services;
};

// In the language the run asks for: English unless a run of a translation.
void AboutDlgTest::initTestCase()
{
    AppTranslations::Install(*QCoreApplication::instance());
}

void AboutDlgTest::titleAndFrame()
{
    CAboutDlg dlg(m_services);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Tumbler"));
    QVERIFY(dlg.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(dlg.windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

void AboutDlgTest::controlsCarryTheirTexts_data()
{
    // A row's values must have exactly the column's type. The ids are therefore cast from the enum
    // to int, while Qt Test turns a plain literal into a QString by itself.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("OK") << int(CAboutDlg::IDC_OK) << "OK";
    QTest::newRow("name and version") << int(CAboutDlg::IDC_NAME_VERSION) << "Tumbler v1.0";
    QTest::newRow("maker") << int(CAboutDlg::IDC_MAKER_NAME) << "Corvane";
    QTest::newRow("postal address") << int(CAboutDlg::IDC_POSTAL_ADDRESS) << AboutAddresses::kPostalAddress;
    QTest::newRow("web link") << int(CAboutDlg::IDC_WEB_LINK) << AboutAddresses::kHomePage;
    QTest::newRow("mail link") << int(CAboutDlg::IDC_MAIL_LINK) << AboutAddresses::kMail;
    QTest::newRow("logo") << int(CAboutDlg::IDC_LOGO) << "";
    QTest::newRow("logo animation") << int(CAboutDlg::IDC_LOGO_ANIMATION) << "";
    QTest::newRow("die animation") << int(CAboutDlg::IDC_DIE_ANIMATION) << "";
}

void AboutDlgTest::controlsCarryTheirTexts()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    CAboutDlg dlg(m_services);
    QWidget* control = DialogItems::Find(&dlg, id);
    // Stops the test here when the id is not found, as the branches below need a control.
    QVERIFY(control);
    // A control that is neither a label nor a button has no text to compare, so its row must
    // expect an empty one. That keeps a text from being listed for such a control and never
    // checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    else
        QVERIFY(text.isEmpty());
}

void AboutDlgTest::addressesAreLiveLinks()
{
    CAboutDlg dlg(m_services);
    QVERIFY(qobject_cast<CWebLink*>(DialogItems::Find(&dlg, CAboutDlg::IDC_WEB_LINK)));
    QVERIFY(qobject_cast<CMailLink*>(DialogItems::Find(&dlg, CAboutDlg::IDC_MAIL_LINK)));
    QVERIFY(QString::fromLatin1(AboutAddresses::kMail).startsWith(QLatin1String("mailto:")));
    QVERIFY(QUrl(QString::fromLatin1(AboutAddresses::kHomePage)).isValid());
}

void AboutDlgTest::textsFitTheirControls()
{
    CAboutDlg dlg(m_services);
    for (int id : {1044, 1047, 1048, 1040, 1041}) {
        auto* label = qobject_cast<QLabel*>(DialogItems::Find(&dlg, id));
        QFont font = dlg.font();
        // All the labels are measured underlined, whether or not they are shown that way, in the
        // dialog's own font.
        font.setUnderline(true);
        const int needed = QFontMetrics(font).horizontalAdvance(label->text());
        // The message gives id, needed width and actual width, because the loop alone would not
        // tell which label failed.
        QVERIFY2(needed <= label->width(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(id).arg(needed).arg(label->width())));
    }
}

void AboutDlgTest::separatorHasTheNoIdHelpNumber()
{
    CAboutDlg dlg(m_services);
    int lines = 0;
    // QLabel and other widgets derive from QFrame too, so this finds far more than separators; the
    // shape picks out the lines.
    for (QFrame* frame : dlg.findChildren<QFrame*>()) {
        if (frame->frameShape() != QFrame::HLine)
            continue;
        ++lines;
        QCOMPARE(DialogItems::IdOf(frame), -1);
        QCOMPARE(DialogItems::HelpIdOf(frame), 0x8064FFFFu);
    }
    // Without the count, the test would pass on a dialog with no line at all.
    QCOMPARE(lines, 1);
}

void AboutDlgTest::everyControlIsNamed()
{
    CAboutDlg dlg(m_services);
    dlg.show();
    // The helper answers with text, so an empty string means that nothing was found unnamed.
    QCOMPARE(UnnamedControls(&dlg), QString());
    QCOMPARE(DialogItems::Find(&dlg, CAboutDlg::IDC_LOGO_ANIMATION)->accessibleName(), QString("Logo animation"));
}

void AboutDlgTest::logoFillsItsRectangleAtScreenResolution()
{
    CAboutDlg dlg(m_services);
    auto* logo = qobject_cast<QLabel*>(DialogItems::Find(&dlg, CAboutDlg::IDC_LOGO));
    const QPixmap pixmap = logo->pixmap();
    // A pixmap made for another ratio would be scaled when drawn and lose its sharpness.
    QCOMPARE(pixmap.devicePixelRatio(), dlg.devicePixelRatioF());
    const QSize shown = pixmap.deviceIndependentSize().toSize();
    // As large as the rectangle allows without distorting the 155 x 64 drawing.
    QVERIFY(shown.width() <= logo->width() && shown.height() <= logo->height());
    // At least one side must reach the rectangle, give or take the pixel lost to rounding; the
    // other may fall short to keep the proportions.
    QVERIFY(shown.width() >= logo->width() - 1 || shown.height() >= logo->height() - 1);
    // Scales the width to a height of 64 and compares it with 155. A logo shown at 100 x 41 gives
    // 156.1 and passes; the tolerance of 3 is there for sides rounded to whole pixels.
    QVERIFY(qAbs(shown.width() * 64.0 / shown.height() - 155.0) < 3.0);
}

void AboutDlgTest::dieClipShowsTheFacesInOrderAndLoops()
{
    CAboutDlg dlg(m_services);
    auto* die = qobject_cast<CFrameAnimation*>(DialogItems::Find(&dlg, CAboutDlg::IDC_DIE_ANIMATION));
    QVERIFY(die);
    QVERIFY(die->IsPlaying());
    QCOMPARE(die->FrameIntervalMs(), 200);
    QCOMPARE(die->FrameCount(), 6);
    QCOMPARE(die->FrameSize(), QSize(32, 32));
    // With the timer still running, a tick could slip in between the manual steps and shift the
    // order.
    die->Stop();
    // Two cycles make 12 steps over 6 frames, so the wrap from face 6 to face 1 is passed and the
    // clip ends on frame 0 again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int face = 1; face <= 6; ++face) {
            QCOMPARE(die->CurrentFramePath(), QStringLiteral(":/res/dice.svg#face%1").arg(face));
            die->Step();
        }
    }
    QCOMPARE(die->CurrentFrame(), 0);
}

void AboutDlgTest::logoClipLoopsItsThreeFrames()
{
    CAboutDlg dlg(m_services);
    auto* line = qobject_cast<CFrameAnimation*>(DialogItems::Find(&dlg, CAboutDlg::IDC_LOGO_ANIMATION));
    QVERIFY(line);
    QVERIFY(line->IsPlaying());
    QCOMPARE(line->FrameIntervalMs(), 200);
    QCOMPARE(line->FrameSize(), QSize(15, 8));
    line->Stop();
    QStringList seen;
    // One step more than there are frames: the fourth path must be the first again.
    for (int i = 0; i < 4; ++i) {
        seen << line->CurrentFramePath();
        line->Step();
    }
    QCOMPARE(seen, QStringList({":/res/clip-line-1.svg", ":/res/clip-line-2.svg", ":/res/clip-line-3.svg",
                                ":/res/clip-line-1.svg"}));

    // It sits on the lower left corner of the logo.
    QWidget* logo = DialogItems::Find(&dlg, CAboutDlg::IDC_LOGO);
    QCOMPARE(line->geometry().left(), logo->geometry().left());
    QVERIFY(logo->geometry().contains(line->geometry().topLeft()));
}

// Also run at 150 % and 200 % (see CMakeLists.txt).
void AboutDlgTest::logoLineIsDrawnInWholePixels()
{
    CAboutDlg dlg(m_services);
    dlg.show();
    auto* line = qobject_cast<CFrameAnimation*>(DialogItems::Find(&dlg, CAboutDlg::IDC_LOGO_ANIMATION));
    line->Stop();
    // A fixed format makes the pixel values comparable with the QRgb constants below.
    const QImage image = line->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb speck = qRgb(0x55, 0x55, 0x55);
    const QRgb background = line->palette().color(QPalette::Window).rgb();

    // Nothing blended: each pixel shows the background or one of the clip's two colours.
    QList<int> lineRows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || pixel == background || pixel == black || pixel == speck,
                     qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'))));
        }
        // The line starts at the left edge, so a black pixel in column 0 marks a row that belongs
        // to it.
        if (image.pixel(0, y) == black)
            lineRows << y;
    }

    // The line: rows of whole screen pixels, as long as 15 of its own pixels are wide.
    QVERIFY(!lineRows.isEmpty());
    const int thickness = static_cast<int>(lineRows.size());
    // The rows must be adjacent: rows 4 and 5 give 5 - 4 + 1 = 2, the thickness, while rows 4 and
    // 6 would give 3 against 2.
    QCOMPARE(lineRows.back() - lineRows.front() + 1, thickness);
    // Checks both the line and the space after it. With a thickness of 1 in an image 23 pixels
    // wide, x from 0 to 14 must be black and x from 15 to 22 must not.
    for (int y : lineRows)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y) == black, x < 15 * thickness);
    if (qFuzzyCompare(dlg.devicePixelRatioF(), 1.0))
        QCOMPARE(thickness, 1); // the frame's own pixels, one for one
}

void AboutDlgTest::clipsAdvanceByThemselves()
{
    CAboutDlg dlg(m_services);
    dlg.show();
    auto* die = qobject_cast<CFrameAnimation*>(DialogItems::Find(&dlg, CAboutDlg::IDC_DIE_ANIMATION));
    QSignalSpy spy(die, &CFrameAnimation::frameChanged);
    // The clip's interval is 200 ms, so this allows ten of them before giving up on a slow
    // machine.
    QVERIFY(spy.wait(2000));
    // The event loop does not run between show and the spy, so the first signal caught is the step
    // from frame 0 to frame 1.
    QCOMPARE(spy.front().front().toInt(), 1);
}

void AboutDlgTest::everyWayOfClosingJustCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}

void AboutDlgTest::everyWayOfClosingJustCloses()
{
    QFETCH(QString, how);
    CAboutDlg dlg(m_services);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* ok = qobject_cast<QPushButton*>(DialogItems::Find(&dlg, CAboutDlg::IDC_OK));
    // The Enter case rests on this: its key goes to the dialog, and QDialog passes Return on to
    // its default button.
    QVERIFY(ok->isDefault());

    if (how == QLatin1String("ok"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(&dlg, Qt::Key_Return);
    else if (how == QLatin1String("esc"))
        QTest::keyClick(&dlg, Qt::Key_Escape);
    else
        dlg.close();

    QVERIFY(!dlg.isVisible());
}

QTEST_MAIN(AboutDlgTest)
#include "AboutDlgTest.moc"
