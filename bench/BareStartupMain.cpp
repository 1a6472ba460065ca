// The yardstick: about the least a Qt Widgets program can show, a dialog with
// a dozen push buttons.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare"));
    auto* grid = new QGridLayout(&dialog);
    constexpr int kRows = 4, kColumns = 3;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(row * kColumns + column + 1)), row, column);

    CFirstPaintProbe probe([&dialog](QWidget* window) { return window == &dialog; });
    app.installEventFilter(&probe);
    dialog.exec();
    return 0;
}
