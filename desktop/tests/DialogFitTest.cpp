/*
 * Fills small dialogs with controls, some too small for their captions, runs
 * DialogFit::GrowToTexts() on them and checks the outcome. Each row carries a function that fills
 * an empty dialog and a flag telling whether the dialog itself has to become larger. The test
 * notes the controls' places before the call, asks LaidOutTextFaults() what is still wrong after
 * it, and compares right edges where the dialog kept its size.
 */
#include "DialogFit.h"
#include "DialogItems.h"
#include "LaidOutTexts.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

constexpr const char* kLong = "A caption far longer than its control was drawn for";

template <class Control, class... Args>
Control* Place(QDialog& dialog, int id, QRect rect, Args&&... args)
{
    // The parent comes after the control's own arguments, as these Qt constructors take it last,
    // and it owns the control.
    auto* control = new Control(std::forward<Args>(args)..., &dialog);
    control->setGeometry(rect);
    DialogItems::Set(control, id, 0);
    return control;
}

} // namespace

using Layout = std::function<void(QDialog&)>;
// Test data travels in QVariant, which needs the function type declared to it.
Q_DECLARE_METATYPE(Layout)

class DialogFitTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsGrowToTheirTexts_data();
    void controlsGrowToTheirTexts();
};

void DialogFitTest::controlsGrowToTheirTexts_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("dialogGrows");
    QTest::newRow("texts that fit move nothing") << Layout([](QDialog& d) {
        Place<QPushButton>(d, 1, {10, 10, 120, 30}, QStringLiteral("&OK"));
        Place<QLabel>(d, 2, {10, 50, 120, 20}, QStringLiteral("Name"));
    }) << false;
    QTest::newRow("a button pushes its neighbour along") << Layout([](QDialog& d) {
        Place<QPushButton>(d, 1, {10, 10, 60, 30}, QString::fromLatin1(kLong));
        Place<QPushButton>(d, 2, {80, 10, 60, 30}, QStringLiteral("&Help"));
    }) << true;
    QTest::newRow("a group grows around its radio") << Layout([](QDialog& d) {
        Place<QGroupBox>(d, -1, {5, 5, 130, 60}, QStringLiteral("Type"));
        Place<QRadioButton>(d, 1, {15, 25, 60, 20}, QString::fromLatin1(kLong));
        Place<QPushButton>(d, 2, {140, 5, 50, 30}, QStringLiteral("OK"));
    }) << true;
    QTest::newRow("wrapped text grows down") << Layout([](QDialog& d) {
        Place<QLabel>(d, -1, {10, 10, 120, 16}, QString::fromLatin1(kLong))->setWordWrap(true);
        Place<QPushButton>(d, 1, {10, 30, 60, 30}, QStringLiteral("OK"));
    }) << true;
    QTest::newRow("a label before its field grows left") << Layout([](QDialog& d) {
        // The label spans 150 to 169 with free room on its left, so it can widen that way inside a
        // dialog of the same size.
        Place<QLabel>(d, -1, {150, 10, 20, 20}, QStringLiteral("Longer label"))->setAlignment(Qt::AlignRight);
    }) << false;
}

void DialogFitTest::controlsGrowToTheirTexts()
{
    QFETCH(Layout, layout);
    QFETCH(bool, dialogGrows);
    QDialog dialog;
    dialog.setFixedSize(200, 80);
    layout(dialog);
    QList<QRect> before;
    for (const QWidget* child : dialog.findChildren<QWidget*>())
        before << child->geometry();

    DialogFit::GrowToTexts(&dialog);

    QCOMPARE(LaidOutTextFaults(&dialog).join(u'\n'), QString());
    QCOMPARE(dialog.size() != QSize(200, 80), dialogGrows);
    // The dialog must still have a fixed size, whether it grew or not.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    if (dialogGrows)
        return;
    // Nothing moves where nothing had to; a label that grew kept its right edge.
    const auto children = dialog.findChildren<QWidget*>();
    // Places are matched by index, which needs the same children in the same order before and
    // after.
    for (qsizetype i = 0; i < children.size(); ++i)
        QCOMPARE(children[i]->geometry().right(), before[i].right());
}

QTEST_MAIN(DialogFitTest)
#include "DialogFitTest.moc"
