/*
 * Asks the style for the places of a group's parts, for icons and for hints, draws widgets and
 * icons into images, and compares rectangles and pixels with what is expected. Qt Test runs
 * initTestCase() once before the other tests; it creates m_style on top of m_library and makes it
 * the application's style, so the widgets built later use it too. The icons the tests expect come
 * from the same library. Its cache is never opened here.
 */
#include "ArtCache.h"
#include "DialogStyle.h"
#include "SvgLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTest>

// The dialogs' own pieces of style: etched group frames and icons drawn
// from our SVG art at every scale.
class DialogStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupFrameRunsThroughTheTitle();
    void groupFrameLeavesTheTitleClear();
    void checkableGroupIsLeftToTheBaseStyle();
    void standardIconIsOurOwn_data();
    void standardIconIsOurOwn();
    void messageBoxShowsOurPictureAndPlainButtons();
    void iconIsDrawnAtTheRequestedScale_data();
    void iconIsDrawnAtTheRequestedScale();
    void disabledIconIsGreyed();
    void iconOfAMissingFileIsNull();

private:
    // Where the style puts one part of a plain group frame.
    QRect Part(const QGroupBox& group, QStyle::SubControl part) const
    {
        // initFrom() copies the widget's rectangle, font metrics and palette, so the group must
        // have its size before this is called. The title and the wanted parts are not covered by
        // it and are set by hand.
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return m_style->subControlRect(QStyle::CC_GroupBox, &option, part, &group);
    }

    // The cache comes first because the library is built on it.
    CArtCache m_cache;
    CSvgLibrary m_library{m_cache};
    // Null until initTestCase(), after which the application owns the style; it is not deleted
    // here.
    CDialogStyle* m_style = nullptr;
};

void DialogStyleTest::initTestCase()
{
    m_style = new CDialogStyle(m_library);
    QApplication::setStyle(m_style);
}

void DialogStyleTest::groupFrameRunsThroughTheTitle()
{
    QGroupBox group(QStringLiteral("Current Dice"));
    group.resize(200, 80);
    const QRect frame = Part(group, QStyle::SC_GroupBoxFrame);
    const QRect title = Part(group, QStyle::SC_GroupBoxLabel);
    const QFontMetrics metrics(group.font());
    QCOMPARE(title.height(), metrics.height());
    // The frame's top line runs through the middle of the title: with a font 16 pixels high it
    // lies 8 below the title's top.
    QCOMPARE(frame.top(), title.top() + metrics.height() / 2);
    QVERIFY(title.left() > frame.left());
    // The title's box holds the text as the widget's own font draws it.
    QVERIFY(title.width() >= metrics.size(Qt::TextShowMnemonic, group.title()).width());
}

void DialogStyleTest::groupFrameLeavesTheTitleClear()
{
    QGroupBox group(QStringLiteral("Held Dice"));
    group.resize(200, 80);
    QImage image(group.size(), QImage::Format_RGB32);
    group.render(&image);
    const QRect frame = Part(group, QStyle::SC_GroupBoxFrame);
    const QRect title = Part(group, QStyle::SC_GroupBoxLabel);
    // rgb() gives an alpha of 255, as pixel() does for an image in RGB32, so the two values
    // compare directly.
    const QRgb background = group.palette().color(QPalette::Window).rgb();
    // The top line is drawn left of the title and right of it, never through it.
    QVERIFY(image.pixel(frame.left() + 2, frame.top()) != background);
    QVERIFY(image.pixel(title.right() + 3, frame.top()) != background);
    // This point is inside the title's box at the height of the line, and must show neither line
    // nor lettering.
    QCOMPARE(image.pixel(title.left() + 1, frame.top()), background);
    // And the frame goes all round.
    QVERIFY(image.pixel(frame.left(), frame.center().y()) != background);
    QVERIFY(image.pixel(frame.center().x(), frame.bottom() - 1) != background);
}

void DialogStyleTest::checkableGroupIsLeftToTheBaseStyle()
{
    QGroupBox group(QStringLiteral("Options"));
    group.setCheckable(true);
    group.resize(200, 80);
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    // The check box among the parts marks this as a checkable group. Part() leaves it out, so the
    // option is filled in here.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox;
    const QRect ours = m_style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    // The same option goes to the base style, so any difference would come from our own style.
    const QRect base =
        m_style->baseStyle()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    QCOMPARE(ours, base);
}

void DialogStyleTest::standardIconIsOurOwn_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("picture");
    QTest::newRow("menu overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << ":/res/more.svg";
    QTest::newRow("question") << int(QStyle::SP_MessageBoxQuestion) << ":/res/message-icons.svg#question";
    QTest::newRow("information") << int(QStyle::SP_MessageBoxInformation) << ":/res/message-icons.svg#information";
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning) << ":/res/message-icons.svg#warning";
    QTest::newRow("critical") << int(QStyle::SP_MessageBoxCritical) << ":/res/message-icons.svg#critical";
}

void DialogStyleTest::standardIconIsOurOwn()
{
    QFETCH(int, standard);
    QFETCH(QString, picture);
    const QIcon icon = m_style->standardIcon(QStyle::StandardPixmap(standard));
    const QIcon ours = m_library.Icon(picture);
    // Checked first, so that missing art is reported as such and not as a wrong picture.
    QVERIFY(!ours.isNull());
    // Sixteen units at a scale of 2 make 32 pixels a side.
    const QImage drawn = icon.pixmap(QSize(16, 16), 2.0).toImage();
    QCOMPARE(drawn.size(), QSize(32, 32));
    QCOMPARE(drawn, ours.pixmap(QSize(16, 16), 2.0).toImage());
}

// Its picture is ours, and its buttons carry words alone.
void DialogStyleTest::messageBoxShowsOurPictureAndPlainButtons()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tumbler"), QStringLiteral("Quit?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The box sizes its picture by this metric. The expected one has to be drawn at the same size
    // and pixel ratio to match pixel for pixel.
    const int side = m_style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QIcon question = m_library.Icon(QStringLiteral(":/res/message-icons.svg#question"));
    QCOMPARE(box.iconPixmap().toImage(), question.pixmap(QSize(side, side), box.devicePixelRatio()).toImage());
    // Whatever the desktop's theme would say: offscreen it says no anyway.
    QCOMPARE(m_style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &box), 0);
    for (QAbstractButton* button : box.buttons())
        QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
}

void DialogStyleTest::iconIsDrawnAtTheRequestedScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void DialogStyleTest::iconIsDrawnAtTheRequestedScale()
{
    QFETCH(qreal, scale);
    const QIcon face = m_library.Icon(QStringLiteral(":/res/dice.svg#face5"));
    const QPixmap pixmap = face.pixmap(QSize(32, 32), scale);
    // At 150 % an icon of 32 units is 48 pixels wide, and the pixmap has to remember the scale so
    // that it still shows as 32.
    QCOMPARE(pixmap.size(), (QSizeF(32, 32) * scale).toSize());
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    // The centre pip is white and the face round it is not: the art really was drawn.
    const QImage image = pixmap.toImage();
    const QPoint centre(image.width() / 2, image.height() / 2);
    QCOMPARE(QColor(image.pixel(centre)), QColor(Qt::white));
    // A third of the way down the middle column lies above the centre pip, on the face itself,
    // which is more blue than red.
    QVERIFY(QColor(image.pixel(centre.x(), image.height() / 3)).blue() >
            QColor(image.pixel(centre.x(), image.height() / 3)).red());
}

void DialogStyleTest::disabledIconIsGreyed()
{
    const QIcon face = m_library.Icon(QStringLiteral(":/res/dice.svg#face1"));
    const QImage normal = face.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
    const QImage disabled = face.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    const QColor body(disabled.pixel(8, 16));
    QVERIFY(normal != disabled);
    // Grey has nearly equal red and blue; a difference of up to 15 is let through.
    QVERIFY(qAbs(body.red() - body.blue()) < 16);
}

void DialogStyleTest::iconOfAMissingFileIsNull()
{
    QVERIFY(m_library.Icon(QStringLiteral(":/res/no-such-picture.svg")).isNull());
    // The file is there but has no such face, so the part after the # has to be looked up as well.
    QVERIFY(m_library.Icon(QStringLiteral(":/res/dice.svg#face7")).isNull());
    // A name without # stands for the whole file, and here it must give an icon.
    QVERIFY(!m_library.Icon(QStringLiteral(":/res/tumbler.svg")).isNull());
}

QTEST_MAIN(DialogStyleTest)
#include "DialogStyleTest.moc"
