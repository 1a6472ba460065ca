#include "DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

class DialogUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void baseUnitsFollowTheFont();
    void adjacentRectanglesShareTheirEdge();
    void textFitsItsLaidOutWidth();
};

void DialogUnitsTest::baseUnitsFollowTheFont()
{
    QFont small = QApplication::font();
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(22);
    const DialogUnits a(small), b(large);
    QCOMPARE(a.BaseY(), QFontMetrics(small).height());
    QVERIFY(b.BaseX() > a.BaseX());
    QVERIFY(b.BaseY() > a.BaseY());
    QCOMPARE(a.X(4), a.BaseX());
    QCOMPARE(a.Y(8), a.BaseY());
}

void DialogUnitsTest::adjacentRectanglesShareTheirEdge()
{
    const DialogUnits du(QApplication::font());
    // Rounding each edge on its own keeps neighbours from overlapping or parting.
    QVERIFY(du.Rect(15, 25, 30, 30).right() < du.Rect(50, 25, 30, 30).left());
    QCOMPARE(du.Rect(0, 0, 10, 10).right() + 1, du.Rect(10, 0, 10, 10).left());
}

void DialogUnitsTest::textFitsItsLaidOutWidth()
{
    // A label laid out for the widest short label of the dialogs must hold it at any font size.
    for (int px : {9, 12, 16, 24}) {
        QFont f = QApplication::font();
        f.setPixelSize(px);
        const DialogUnits du(f);
        QCOMPARE(du.Size(46, 10).width() >= QFontMetrics(f).horizontalAdvance("Computer"), true);
    }
}

QTEST_MAIN(DialogUnitsTest)
#include "DialogUnitsTest.moc"
