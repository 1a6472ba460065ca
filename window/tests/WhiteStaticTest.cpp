/*
 * Tries line breaking at every pixel width in a range and checks that a menu path such as
 * File->New stays on one line and that no word is lost. The label is only asked for the lines it
 * would draw and is never shown.
 */
#include "WhiteStatic.h"

#include <QTest>

class WhiteStaticTest : public QObject
{
    Q_OBJECT

private slots:
    void menuPathsStayWhole_data();
    void menuPathsStayWhole();
};

void WhiteStaticTest::menuPathsStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("en") << "Please start a new game using File->New Game."
                        << "File->New";
    QTest::newRow("de") << QString::fromUtf8("Starte ein neues Spiel mit Datei->Neues Spiel.") << "Datei->Neues";
    QTest::newRow("en, two lines") << "There are no active players.\nPlease choose the players with Options->Select "
                                      "Players."
                                   << "Options->Select";
}

// At every width the commentator may have, the arrow and the words it joins share a line.
void WhiteStaticTest::menuPathsStayWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    CWhiteStatic label;
    // The range runs from just wider than the path, the narrowest width that can hold it unbroken,
    // to just wider than the text set on one line.
    const int nWide = label.fontMetrics().horizontalAdvance(text) + 10;
    const int nNarrow = label.fontMetrics().horizontalAdvance(path) + 2;
    for (int nWidth = nNarrow; nWidth <= nWide; ++nWidth) {
        const QStringList lines = label.DrawnLines(text, nWidth);
        // filter keeps the lines that contain the path, so a path broken in two gives 0 and fails.
        QVERIFY2(lines.filter(path).size() == 1,
                 qPrintable(QStringLiteral("%1 px: %2").arg(nWidth).arg(lines.join('|'))));
        QCOMPARE(lines.join(' ').simplified(), QString(text).replace('\n', ' ').simplified());
    }
}

QTEST_MAIN(WhiteStaticTest)
#include "WhiteStaticTest.moc"
