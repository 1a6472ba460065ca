/*
 * Checks which changes CScaleEnvironment::Changes asks for, given a set of Qt scaling variables. A
 * table row holds the variables at the start, the variables expected afterwards and the number of
 * changes. The test passes Changes a lookup into the row's map, applies what comes back to a copy
 * of that map and compares the two as text, so it sets no real environment variable itself.
 */
#include "ScaleEnvironment.h"

#include <QMap>
#include <QTest>

namespace {

using Variables = QMap<QByteArray, QByteArray>;

// The variables after the changes, as "NAME=value" lines in name order.
QByteArray Applied(Variables variables, const std::vector<CScaleEnvironment::Change>& changes)
{
    // A null value means "unset this variable"; an empty value that is not null is stored like
    // another value, so the two must not be mixed up. The map was passed by value, so the caller's
    // stays as given.
    for (const CScaleEnvironment::Change& change : changes) {
        if (change.value.isNull())
            variables.remove(change.name);
        else
            variables[change.name] = change.value;
    }
    // QMap iterates in key order, so the expected text does not depend on the order of the
    // changes: QT_FONT_DPI comes before QT_SCALE_FACTOR, and that before QT_SCREEN_SCALE_FACTORS.
    QByteArrayList lines;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        lines << it.key() + '=' + it.value();
    return lines.join(' ');
}

} // namespace

class ScaleEnvironmentTest : public QObject
{
    Q_OBJECT

private slots:
    void factorsStayWithinBounds_data();
    void factorsStayWithinBounds();
};

void ScaleEnvironmentTest::factorsStayWithinBounds_data()
{
    QTest::addColumn<Variables>("given");
    QTest::addColumn<QByteArray>("expected");
    // The number of changes, each with one line of text for the user; 0 means that the variables
    // are left exactly as given.
    QTest::addColumn<int>("nLines");
    const auto factor = [](const char* value) { return Variables{{"QT_SCALE_FACTOR", value}}; };
    QTest::newRow("nothing set") << Variables{} << QByteArray() << 0;
    QTest::newRow("normal") << factor("1") << QByteArray("QT_SCALE_FACTOR=1") << 0;
    QTest::newRow("within") << factor("2.5") << QByteArray("QT_SCALE_FACTOR=2.5") << 0;
    QTest::newRow("bounds themselves") << factor("8") << QByteArray("QT_SCALE_FACTOR=8") << 0;
    // Zero, negative values and nan have no nearest bound that would make sense of them, so the
    // variable is removed, not clamped.
    QTest::newRow("zero") << factor("0") << QByteArray() << 1;
    QTest::newRow("negative") << factor("-1") << QByteArray() << 1;
    QTest::newRow("nan") << factor("nan") << QByteArray() << 1;
    // Infinity is merely too large, so unlike nan it is clamped to the upper bound, 8.
    QTest::newRow("inf") << factor("inf") << QByteArray("QT_SCALE_FACTOR=8") << 1;
    QTest::newRow("1e308") << factor("1e308") << QByteArray("QT_SCALE_FACTOR=8") << 1;
    QTest::newRow("100") << factor("100") << QByteArray("QT_SCALE_FACTOR=8") << 1;
    QTest::newRow("0.01") << factor("0.01") << QByteArray("QT_SCALE_FACTOR=0.5") << 1;
    // Qt ignores what is no number; so do we.
    QTest::newRow("words") << factor("big") << QByteArray("QT_SCALE_FACTOR=big") << 0;
    QTest::newRow("empty") << factor("") << QByteArray("QT_SCALE_FACTOR=") << 0;

    // The DPI bounds match the factor bounds at 96 DPI to a factor of 1: 8 * 96 = 768 and 0.5 * 96
    // = 48.
    QTest::newRow("font dpi 2000") << Variables{{"QT_FONT_DPI", "2000"}} << QByteArray("QT_FONT_DPI=768") << 1;
    QTest::newRow("font dpi 10") << Variables{{"QT_FONT_DPI", "10"}} << QByteArray("QT_FONT_DPI=48") << 1;
    QTest::newRow("font dpi negative") << Variables{{"QT_FONT_DPI", "-96"}} << QByteArray() << 1;
    QTest::newRow("font dpi 144") << Variables{{"QT_FONT_DPI", "144"}} << QByteArray("QT_FONT_DPI=144") << 0;
    // Read in C's bases, and ignored past 13 characters, as Qt reads them.
    QTest::newRow("font dpi hex") << Variables{{"QT_FONT_DPI", "0x1000"}} << QByteArray("QT_FONT_DPI=768") << 1;
    // A leading 0 means octal: 01000 is 512, within 48 to 768, and stays as written. Read as
    // decimal 1000 it would be clamped.
    QTest::newRow("font dpi octal") << Variables{{"QT_FONT_DPI", "01000"}} << QByteArray("QT_FONT_DPI=01000") << 0;
    // These 17 characters would be octal 1024, above the bound, if they were read at all.
    QTest::newRow("font dpi too long for Qt")
        << Variables{{"QT_FONT_DPI", "00000000000002000"}} << QByteArray("QT_FONT_DPI=00000000000002000") << 0;
    QTest::newRow("font dpi with blanks") << Variables{{"QT_FONT_DPI", " 2000 "}} << QByteArray("QT_FONT_DPI=768") << 1;
    QTest::newRow("wayland dpi") << Variables{{"QT_WAYLAND_FORCE_DPI", "9600"}}
                                 << QByteArray("QT_WAYLAND_FORCE_DPI=768") << 1;

    QTest::newRow("screens") << Variables{{"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1.5"}}
                             << QByteArray("QT_SCREEN_SCALE_FACTORS=DP-1=2;HDMI-1=1.5") << 0;
    // Entries are judged one by one: 100 becomes 8 and keeps its screen name, 0 is dropped with
    // its separator, 0.1 becomes 0.5, and x is no number and stays. Together that is one change.
    QTest::newRow("screens out of bounds") << Variables{{"QT_SCREEN_SCALE_FACTORS", "DP-1=100;0;HDMI-1=0.1;x"}}
                                           << QByteArray("QT_SCREEN_SCALE_FACTORS=DP-1=8;HDMI-1=0.5;x") << 1;
    // With no entry left the variable itself goes.
    QTest::newRow("screens all unusable") << Variables{{"QT_SCREEN_SCALE_FACTORS", "nan;-2"}} << QByteArray() << 1;

    // Qt multiplies the factors: their product is bounded too.
    QTest::newRow("product") << Variables{{"QT_SCALE_FACTOR", "4"}, {"QT_FONT_DPI", "384"}}
                             << QByteArray("QT_FONT_DPI=384 QT_SCALE_FACTOR=2") << 1;
    // Here 64 is clamped to 8 and 2000 DPI to 768, again a factor of 8. Their product is 64, so
    // QT_SCALE_FACTOR is added as 8 / 64 = 0.125 though it was not given: three changes.
    QTest::newRow("product of bounded") << Variables{{"QT_SCREEN_SCALE_FACTORS", "64"}, {"QT_FONT_DPI", "2000"}}
                                        << QByteArray("QT_FONT_DPI=768 QT_SCALE_FACTOR=0.125 QT_SCREEN_SCALE_FACTORS=8")
                                        << 3;
    QTest::newRow("product within") << Variables{{"QT_SCALE_FACTOR", "2"}, {"QT_SCREEN_SCALE_FACTORS", "2"}}
                                    << QByteArray("QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2") << 0;
}

void ScaleEnvironmentTest::factorsStayWithinBounds()
{
    QFETCH(Variables, given);
    QFETCH(QByteArray, expected);
    QFETCH(int, nLines);
    // For a name the row does not hold, value() returns a null QByteArray, which stands for an
    // unset variable.
    const auto changes = CScaleEnvironment::Changes([&](const char* name) { return given.value(name); });
    QCOMPARE(Applied(given, changes), expected);
    QCOMPARE(int(changes.size()), nLines);
    for (const CScaleEnvironment::Change& change : changes) {
        QVERIFY2(change.line.startsWith("tumbler: "), change.line.constData());
        QVERIFY(!change.line.contains('\n'));
    }
}

QTEST_APPLESS_MAIN(ScaleEnvironmentTest)
#include "ScaleEnvironmentTest.moc"
