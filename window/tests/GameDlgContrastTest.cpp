/*
 * Checks by looking at pixels that the dice, the player list and the commentary can be made out
 * under different styles and colour schemes. PaletteOf builds a scheme's palette, a test applies
 * style and palette and only then creates the window, and the helpers turn grabbed pictures of
 * widgets into numbers: lightness, spread, tinted pixels, ink. The tests compare those numbers
 * with thresholds or with a second picture, so the exact drawing may change as long as the
 * difference stays visible.
 */
#include "DieButton.h"
#include "WindowTable.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidget>

namespace {

enum class Scheme { Light, Dark, HighContrastBlack, HighContrastWhite };

// Builds the colours by hand for the dark and high contrast schemes, so that they do not depend on
// the desktop the tests run on. Light is the standard palette of the style in use, so the style
// has to be set before this is called.
QPalette PaletteOf(Scheme scheme)
{
    if (scheme == Scheme::Light)
        return QApplication::style()->standardPalette();
    // Light has already returned, so this is false for the white high contrast scheme alone.
    const bool bDark = scheme != Scheme::HighContrastWhite;
    const QColor window = scheme == Scheme::Dark ? QColor(53, 53, 53) : bDark ? Qt::black : Qt::white;
    const QColor text = bDark ? Qt::white : Qt::black;
    // The arguments are, in order: window text, button, light, dark, mid, text, bright text, base
    // and window. Making black lighter or darker gives black again, so in the black scheme the
    // edges would vanish if they were not set below.
    QPalette p(text, window, window.lighter(150), window.darker(150), window, text, text, window, window);
    if (scheme == Scheme::Dark) {
        p.setColor(QPalette::Base, QColor(35, 35, 35));
        p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    } else {
        // High contrast: every edge drawn in the text colour, highlight in a signal colour.
        for (QPalette::ColorRole role :
             {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            p.setColor(role, text);
        p.setColor(QPalette::Highlight, bDark ? QColor(0, 255, 255) : QColor(0, 0, 160));
    }
    // Text on the highlight has to contrast with it: black on the dark schemes' blue or cyan,
    // white on the dark blue of the white scheme.
    p.setColor(QPalette::HighlightedText, bDark ? Qt::black : Qt::white);
    // Set for the disabled group alone; a call without the group would change the active and
    // inactive colours as well.
    const QColor disabled = scheme == Scheme::Dark ? QColor(127, 127, 127)
                            : bDark                ? QColor(0, 255, 0)
                                                   : QColor(96, 96, 96);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

double Lightness(QRgb rgb)
{
    // Runs from 0 for black to 1 for white.
    return qGray(rgb) / 255.0;
}

// The range of lightness over a picture: how far its darkest and lightest points stand apart.
double Spread(const QImage& image, const QRect& area)
{
    // The limits start crossed so that the first pixel sets both. An empty area leaves them so and
    // gives -1, which fails every threshold used here. bottom() and right() are the last row and
    // column inside the rectangle, hence the <= in the loops.
    double lo = 1.0, hi = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double l = Lightness(image.pixel(x, y));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    return hi - lo;
}

// Dark means a grey level of at most 76, as 0.3 of 255 is 76.5. One such pixel on the line is
// enough.
bool AnyDarkOnLine(const QImage& image, int y, int left, int right)
{
    for (int x = left; x <= right; ++x)
        if (Lightness(image.pixel(x, y)) < 0.3)
            return true;
    return false;
}

// The icon's area, centred in the button: the picture of the face without the button's frame.
QRect FaceRect(const QPushButton* button)
{
    QRect face(QPoint(0, 0), button->iconSize());
    face.moveCenter(button->rect().center());
    return face;
}

struct DieLook
{
    double inside; // just within the selection's edge
    double edge;   // on it
};

// Takes two neighbouring pixels at half height on the left side: the first column of the selection
// rectangle is its edge, the next one its inside.
DieLook LookOf(const QImage& image, const CDieButton* die)
{
    const QRect inner = die->SelectionRect();
    const int y = inner.center().y();
    return {Lightness(image.pixel(inner.left() + 1, y)), Lightness(image.pixel(inner.left(), y))};
}

// Pixels of the list's first row, its picture aside, tinted like the selection.
int TintedPixels(const QImage& rows, const QTreeWidget* list)
{
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    const QColor highlight = list->palette().color(QPalette::Highlight);
    int tinted = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = list->iconSize().width() + 8; x < rows.width(); ++x) {
            const QColor c = rows.pixelColor(x, y);
            // Hue is a circle of 360 degrees. Hues 350 and 10 are 340 apart by subtraction but 20
            // the other way round, so the smaller figure counts and the pixel is tinted. The
            // saturation limit keeps out greys, which have no real hue.
            const int hue = std::abs(c.hsvHue() - highlight.hsvHue());
            if (c.hsvSaturation() > 24 && std::min(hue, 360 - hue) < 30)
                ++tinted;
        }
    return tinted;
}

// How much dark the picture holds: its letters' ink, where the ground is white.
double Ink(const QImage& image)
{
    // A white pixel adds 0, a black one 1 and a smoothed edge a part, so the sum depends on the
    // letters drawn and hardly on where they stand or how the lines wrap.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 1.0 - Lightness(image.pixel(x, y));
    return ink;
}

// The ink of the text written out line by line with room to spare, none of it cut off.
double InkOfWholeText(const QString& text, const QFont& font)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics metrics(font);
    // The width of the whole text is at least that of its longest line, and there is one line of
    // height more than there are lines, so nothing can be cut off.
    QImage sheet(QSize(metrics.horizontalAdvance(text) + 40, metrics.lineSpacing() * (lines.size() + 1)),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point given to drawText lies on the baseline, so the first line starts one ascent down
    // and the others follow at the line spacing.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(10, metrics.ascent() + i * metrics.lineSpacing()), lines[i]);
    // The painter has to be finished before the picture is read.
    painter.end();
    return Ink(sheet);
}

} // namespace

class GameDlgContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void diceAndCommentaryStayReadable_data();
    void diceAndCommentaryStayReadable();
    void focusedListShowsNoRowSelected_data();
    void focusedListShowsNoRowSelected();
    void commentaryShowsEveryLetter_data();
    void commentaryShowsEveryLetter();
};

void GameDlgContrastTest::diceAndCommentaryStayReadable_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Scheme>("scheme");
    // Two styles with four schemes each make eight rows, as each style draws buttons and focus in
    // its own way.
    for (const char* style : {"Fusion", "Windows"}) {
        QTest::addRow("%s light", style) << style << Scheme::Light;
        QTest::addRow("%s dark", style) << style << Scheme::Dark;
        QTest::addRow("%s high contrast black", style) << style << Scheme::HighContrastBlack;
        QTest::addRow("%s high contrast white", style) << style << Scheme::HighContrastWhite;
    }
}

void GameDlgContrastTest::diceAndCommentaryStayReadable()
{
    QFETCH(QString, style);
    QFETCH(Scheme, scheme);
    // Style and palette belong to the application and are set before the window exists. The style
    // goes first because the light palette is taken from it.
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(PaletteOf(scheme));
    WindowTable t{kAnn};
    // Keyboard focus is drawn in an active window, and the pictures below depend on it.
    t.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));

    // Taken before a game starts, while the dice are disabled. The limit is lower than for the
    // held die further down, as disabled dice may be paler.
    const QImage idle = t.dlg->DieButton(0)->grab().toImage();
    QVERIFY2(Spread(idle, FaceRect(t.dlg->DieButton(0))) > 0.4, "the disabled die's pips blend into it");

    // This sets up the looks to be compared: one die goes to the held row, then slots 0 and 3 of
    // the next roll are selected and slot 1 is left plain.
    t.NewGame({1, 1, 2, 3, 5, 6});
    t.Click(t.dlg->DieButton(1));
    t.seeds.PushRoll({1, 2, 3, 5, 6});
    t.dlg->RollButton()->click();
    t.Click(t.dlg->DieButton(0));
    t.Click(t.dlg->DieButton(3));
    // Keyboard focus on the first selected die, as Tab gives it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The pictures below rely on this: slot 0 is selected with the focus, slot 3 selected without
    // it.
    QCOMPARE(QApplication::focusWidget(), t.dlg->DieButton(0));

    // With the variable set, each row leaves a picture named after it, such as "game Fusion
    // dark.png". The checks do not depend on it.
    if (const QString dir = qEnvironmentVariable("TUMBLER_SCREENSHOT_DIR"); !dir.isEmpty())
        t.dlg->grab().save(QDir(dir).filePath(QStringLiteral("game %1.png").arg(QTest::currentDataTag())));

    const QImage focused = t.dlg->DieButton(0)->grab().toImage();
    const QImage selected = t.dlg->DieButton(3)->grab().toImage();
    const QImage plain = t.dlg->DieButton(1)->grab().toImage();
    for (const QImage* image : {&focused, &selected}) {
        // The rectangle of slot 0 is used for both pictures, which counts on the two buttons
        // having the same geometry.
        const DieLook look = LookOf(*image, t.dlg->DieButton(0));
        // The inside must be pure white under each scheme. The dark edge then keeps it apart from
        // a background that is white too.
        QCOMPARE(look.inside, 1.0);
        QVERIFY2(look.edge < 0.3, "the white of a selected die has no edge");
    }
    const DieLook sel = LookOf(selected, t.dlg->DieButton(3));
    const DieLook unsel = LookOf(plain, t.dlg->DieButton(1));
    // One clear difference is enough, either inside or on the edge, because a scheme may leave the
    // other much the same.
    QVERIFY2(std::abs(sel.inside - unsel.inside) > 0.3 || std::abs(sel.edge - unsel.edge) > 0.3,
             "a selected die looks like an unselected one");

    // A rectangle a few pixels within the selection, where the focus mark is expected. Its top
    // line has to be partly dark on the focused die and free of dark on the other selected one, so
    // the mark stands for focus and not for selection.
    const QRect ring = t.dlg->DieButton(0)->SelectionRect().adjusted(2, 2, -3, -3);
    QVERIFY2(AnyDarkOnLine(focused, ring.top(), ring.left(), ring.right()), "no focus mark on the white");
    QVERIFY(!AnyDarkOnLine(selected, ring.top(), ring.left(), ring.right()));

    QPushButton* held = t.dlg->HeldButton(0);
    // The die set aside by the roll must be on show, or its picture would prove nothing.
    QVERIFY(held->isVisible());
    QVERIFY2(Spread(held->grab().toImage(), FaceRect(held)) > 0.6, "the held die's pips blend into it");

    QWidget* commentator = DialogItems::Find(t.dlg.get(), GameDlgLayout::kCommentator);
    const QImage words = commentator->grab().toImage();
    // The commentary's ground is white under the dark schemes as well, so its words cannot take
    // their colour from the palette.
    QCOMPARE(words.pixel(0, 0), qRgb(255, 255, 255));
    QVERIFY2(Spread(words, words.rect()) > 0.85, "the commentator's words are not black on white");
}

void GameDlgContrastTest::focusedListShowsNoRowSelected_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Scheme>("scheme");
    QTest::newRow("Fusion light") << "Fusion" << Scheme::Light;
    QTest::newRow("Fusion dark") << "Fusion" << Scheme::Dark;
    QTest::newRow("Windows light") << "Windows" << Scheme::Light;
}

// The window opens with the focus on the list and no row selected, as no game runs.
void GameDlgContrastTest::focusedListShowsNoRowSelected()
{
    QFETCH(QString, style);
    QFETCH(Scheme, scheme);
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(PaletteOf(scheme));
    WindowTable t{"Human #1;HUMAN;NORMAL", kCid};
    t.dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.dlg.get()));
    QTreeWidget* list = t.dlg->PlayerList();
    // Tab, the list's only stop, brings it back to the list as a keyboard player finds it.
    QTest::keyClick(list, Qt::Key_Tab);
    // The picture of the list counts only if the list really has the focus after Tab.
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(list->selectedItems().isEmpty());
    const QImage focused = list->viewport()->grab().toImage();
    // A focused list must not look as if a row were selected, so no pixel of the first row may
    // come near the highlight's hue.
    QCOMPARE(TintedPixels(focused, list), 0);

    list->clearFocus();
    // The focus still has to show in some way: with it taken off, the picture must differ.
    QVERIFY2(list->viewport()->grab().toImage() != focused, "the focus does not show");
    t.NewGame({1, 2, 3, 3, 4, 6});
    // Once a game runs the current player's row is tinted. This also shows that TintedPixels can
    // find a selection, so the 0 above means something.
    QVERIFY2(TintedPixels(list->viewport()->grab().toImage(), list) > 0, "the current player's row does not show");
}

void GameDlgContrastTest::commentaryShowsEveryLetter_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("won");
    // Thirty wide letters without a space give the text no natural place to wrap. The row with
    // words has the same length, 30 characters with the spaces, but can be broken between them.
    const QByteArray unbroken(30, 'W');
    QTest::newRow("short name") << QByteArray("Ann") << false;
    QTest::newRow("30 letters, no break") << unbroken << false;
    QTest::newRow("30 letters, no break: the winner") << unbroken << true;
    QTest::newRow("30 letters in words") << QByteArray("Wim Wam Wom Wum Wem Wym Waw Wo") << false;
}

void GameDlgContrastTest::commentaryShowsEveryLetter()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, won);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(PaletteOf(Scheme::Light));
    // The name is put into a seat's settings text in front of the kind of player and the level.
    WindowTable t{(name + ";HUMAN;NORMAL").constData()};
    t.NewGame({1, 1, 1, 3, 4, 6});
    // The closing text is written straight to the display, which spares playing a game to its end.
    if (won) // the announcement as game over writes it
        t.dlg->Display().ShowFields(0, 0, "Game Over.\nWinner is " + name.toStdString(), 1);
    const QString expected = won ? "Game Over.\nWinner is " + QString::fromLatin1(name)
                                 : QString::fromLatin1(name) + ", please select your dice.";
    // The words themselves are kept as they are; only their drawing wraps.
    QCOMPARE(t.Commentator(), expected);
    // Grabbed after the text has been checked, so a difference in ink comes from the drawing and
    // not from other words.
    QWidget* commentator = DialogItems::Find(t.dlg.get(), GameDlgLayout::kCommentator);

    const double shown = Ink(commentator->grab().toImage());
    const double whole = InkOfWholeText(expected, commentator->font());
    // The two may differ by less than 4 percent: with 1000 for the whole text, more than 960 and
    // less than 1040 has to be on show. Letters cut off lower the sum, and the message gives the
    // share that is left.
    QVERIFY2(std::abs(shown - whole) < 0.04 * whole,
             qPrintable(QStringLiteral("%1 of the text's ink is on show").arg(shown / whole)));
}

QTEST_MAIN(GameDlgContrastTest)
#include "GameDlgContrastTest.moc"
