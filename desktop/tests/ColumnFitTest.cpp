/*
 * Checks how a row of columns is fitted into a given width: each data row names the columns, the
 * room and the widths expected, and one test function compares them.
 */
#include "ColumnFit.h"

#include <QTest>

using Columns = std::vector<ColumnFit::Column>;
using Widths = std::vector<int>;
Q_DECLARE_METATYPE(Columns)
Q_DECLARE_METATYPE(Widths)

class ColumnFitTest : public QObject
{
    Q_OBJECT

private slots:
    void roomIsSharedOut_data();
    void roomIsSharedOut();
};

void ColumnFitTest::roomIsSharedOut_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("available");
    QTest::addColumn<Widths>("widths");
    // {wanted, whole, least, may cut}
    const ColumnFit::Column name{60, 120, 50, true};
    // This column wants 60 but needs only 40, so it has 20 to give before any name is cut.
    const ColumnFit::Column figure{60, 40, 40, false};
    QTest::newRow("room for all") << Columns{name, figure} << 300 << Widths{120, 60};
    QTest::newRow("a figure's spare room goes first") << Columns{name, figure} << 170 << Widths{120, 50};
    QTest::newRow("then the name is cut") << Columns{name, figure} << 140 << Widths{100, 40};
    QTest::newRow("never below its least") << Columns{name, figure} << 60 << Widths{50, 40};
    // The columns start at 100, 60 and 60, which is 60 too many. The figure gives 20, and the
    // other 40 is split by 80 and 20 to spare: 32 and 8, leaving 68 and 52.
    QTest::newRow("names share the cut by what they can give")
        << Columns{{100, 100, 20, true}, {60, 60, 40, true}, figure} << 160 << Widths{68, 52, 40};
    QTest::newRow("a figure is never cut") << Columns{figure, figure} << 50 << Widths{40, 40};
}

void ColumnFitTest::roomIsSharedOut()
{
    QFETCH(Columns, columns);
    QFETCH(int, available);
    QFETCH(Widths, widths);
    QCOMPARE(ColumnFit::Widths(columns, available), widths);
}

QTEST_MAIN(ColumnFitTest)
#include "ColumnFitTest.moc"
