#include "DialogTemplate.h"

#include "DialogItems.h"
#include "DialogUnits.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QWidget* CreateControl(QDialog* dialog, const DialogControl& control)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case DialogControl::Kind::ListView: {
        auto* list = new QTreeWidget(dialog);
        list->setRootIsDecorated(false);
        list->setItemsExpandable(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case DialogControl::Kind::PushButton:
        return new QPushButton(text, dialog);
    case DialogControl::Kind::StaticText: {
        auto* label = new QLabel(text, dialog);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case DialogControl::Kind::Edit:
        return new QLineEdit(text, dialog);
    }
    return nullptr;
}

}  // namespace

void BuildDialog(QDialog* dialog, const char* caption, int cx, int cy, std::span<const DialogControl> controls)
{
    dialog->setWindowTitle(QString::fromUtf8(caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const DialogUnits units(dialog->font());
    dialog->setFixedSize(units.Size(cx, cy));
    for (const DialogControl& control : controls) {
        QWidget* widget = CreateControl(dialog, control);
        units.Place(widget, control.x, control.y, control.cx, control.cy);
        DialogItems::Set(widget, control.id, control.helpId);
    }
}
