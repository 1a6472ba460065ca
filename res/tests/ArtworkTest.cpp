/*
 * Renders the SVG pictures from the resources and checks sizes and single pixels that the screen
 * layout relies on. One table test covers validity, nominal size and a transparent corner for the
 * listed files; the others look at the areas where something else is drawn or clicked. Most go
 * through render, which draws a whole picture into a transparent image, and allPixels, which wants
 * one exact colour across a rectangle.
 */
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage render(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill, the transparency checks would read
    // garbage wherever the picture draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool allPixels(const QImage& image, const QRect& area, QRgb expected)
{
    // QRect's bottom and right are the last row and column inside it, hence <=. An empty area
    // passes.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != expected)
                return false;
    return true;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtItsNominalSize_data();
    void loadsAtItsNominalSize();
    void diceSheetHoldsSixFacesOfOneSize();
    void cursorTipIsAtTheHotSpot();
    void logoLeavesRoomForTheClip();
    void bubbleIsPlainWhiteUnderTheText();
};

void ArtworkTest::loadsAtItsNominalSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("dice") << ":/res/dice.svg" << QSize(192, 32);
    // Three kinds in two sizes make six rows, named by their paths so that a failure tells which
    // file it was.
    for (const char* seat : {"computer", "people", "none"}) {
        for (int side : {16, 32}) {
            const QString path = QStringLiteral(":/res/seat-%1-%2.svg").arg(seat).arg(side);
            QTest::newRow(qPrintable(path)) << path << QSize(side, side);
        }
    }
    for (int frame = 1; frame <= 3; ++frame) {
        const QString path = QStringLiteral(":/res/clip-line-%1.svg").arg(frame);
        QTest::newRow(qPrintable(path)) << path << QSize(15, 8);
    }
    QTest::newRow("icon") << ":/res/tumbler.svg" << QSize(64, 64);
    QTest::newRow("brain") << ":/res/brain.svg" << QSize(32, 32);
    QTest::newRow("bubble") << ":/res/bubble.svg" << QSize(192, 64);
    QTest::newRow("cursor") << ":/res/link-cursor.svg" << QSize(32, 32);
    QTest::newRow("logo") << ":/res/logo.svg" << QSize(155, 64);
    QTest::newRow("message pictures") << ":/res/message-icons.svg" << QSize(128, 32);
}

// Every picture is transparent around its subject, so the widget behind it
// (a selected die's white button, the list's highlight) shows through.
void ArtworkTest::loadsAtItsNominalSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    // Compares the view box, because render stretches a picture to whatever size it is given and
    // would hide a wrong one.
    QCOMPARE(renderer.viewBoxF().size(), QSizeF(size));
    // Samples one pixel, the lower left corner.
    QCOMPARE(qAlpha(render(path, size).pixel(0, size.height() - 1)), 0);
}

// Each face is drawn on its own by its element id, framed by its 32 x 32 cell.
void ArtworkTest::diceSheetHoldsSixFacesOfOneSize()
{
    QSvgRenderer sheet(QStringLiteral(":/res/dice.svg"));
    QVERIFY(sheet.isValid());
    for (int value = 1; value <= 6; ++value) {
        const QString face = QStringLiteral("face%1").arg(value);
        // The cells lie side by side from the left: face 3 starts at x = 64. A missing id fails
        // here as well.
        QCOMPARE(sheet.boundsOnElement(face), QRectF(32 * (value - 1), 0, 32, 32));
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        sheet.render(&painter, face, QRectF(0, 0, 32, 32));
        // Ends painting before the image is read.
        painter.end();
        // The corner must be clear, while a point near the middle of the top edge must be fully
        // covered by the die.
        QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(image.pixel(16, 2)), 255);
    }
}

void ArtworkTest::cursorTipIsAtTheHotSpot()
{
    const QImage cursor = render(QStringLiteral(":/res/link-cursor.svg"), QSize(32, 32));
    // The tip is opaque black at (12, 1), and the whole row above it is empty.
    QCOMPARE(cursor.pixel(12, 1), qRgba(0, 0, 0, 255));
    QVERIFY(allPixels(cursor, QRect(0, 0, 32, 1), qRgba(0, 0, 0, 0)));
}

// The line clip plays on the logo's lower left corner.
void ArtworkTest::logoLeavesRoomForTheClip()
{
    const QImage logo = render(QStringLiteral(":/res/logo.svg"), QSize(155, 64));
    // Covers y = 55 to 63 and x = 0 to 14. The clip frames are 15 x 8, so this leaves one row to
    // spare.
    QVERIFY(allPixels(logo, QRect(0, 64 - 9, 15, 9), qRgba(0, 0, 0, 0)));
}

// The commentator's text is drawn straight onto the bubble.
void ArtworkTest::bubbleIsPlainWhiteUnderTheText()
{
    const QImage bubble = render(QStringLiteral(":/res/bubble.svg"), QSize(192, 64));
    // Covers x = 5 to 186 and y = 5 to 48; one tinted or half-transparent pixel fails it.
    QVERIFY(allPixels(bubble, QRect(5, 5, 182, 44), qRgba(255, 255, 255, 255)));
}

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
