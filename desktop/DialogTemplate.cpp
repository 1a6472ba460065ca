/*
 * Turns a table of rows in dialog units into child widgets. BuildDialog settles caption, flags,
 * font and size, then hands over to BuildControls, which offers each row to the dialog's maker
 * first and falls back on the plain kinds made here. The font has to be fitted before the units
 * are measured from it, since each position and size follows from those units.
 */
#include "DialogTemplate.h"

#include "DialogFit.h"
#include "DialogHelpNumbers.h"
#include "DialogItems.h"
#include "DialogUnits.h"
#include "ScreenFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QWidget* CreatePlainControl(QWidget* parent, const DialogRow& row)
{
    // The parent's class is the translation context, so the parent has to be of the class the
    // table's texts are marked under.
    const QString text = DialogText(parent, row.text);
    switch (row.kind) {
    case DialogKind::ListView: {
        auto* list = new QTreeWidget(parent);
        list->setRootIsDecorated(false);
        list->setItemsExpandable(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case DialogKind::PushButton:
        return new QPushButton(text, parent);
    case DialogKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case DialogKind::Edit:
        return new QLineEdit(text, parent);
    default:
        break;
    }
    // A kind the maker declined and the switch doesn't make ends the program here: qFatal does not
    // come back.
    qFatal("dialog row %d: no maker for its kind", row.id);
    return nullptr;
}

} // namespace

QString DialogText(const QWidget* dialog, const char* text)
{
    // metaObject() is virtual, so the context is the dialog's own class even through a QWidget
    // pointer. The text may be empty but not null.
    return *text ? QCoreApplication::translate(dialog->metaObject()->className(), text) : QString();
}

void BuildControls(QWidget* parent, const DialogUnits& units, int top, const DialogTable& table,
                   const DialogControlMaker& maker)
{
    for (const DialogRow& row : table.rows) {
        QRect rect = units.Rect(row.x, row.y, row.cx, row.cy).translated(0, top);
        // The maker gets the rectangle by reference: what it changes there is what setGeometry
        // applies below.
        QWidget* widget = maker ? maker(row, rect) : nullptr;
        if (!widget)
            widget = CreatePlainControl(parent, row);
        widget->setGeometry(rect);
        DialogItems::Set(widget, row.id, DialogHelpNumbers::Of(table.helpBase, row.id));
        if (const quint32 own = DialogHelpNumbers::OwnOf(table.helpBase, row.id))
            DialogItems::SetOwnHelpId(widget, own);
    }
    DialogFit::GrowToTexts(parent);
}

void BuildDialog(QDialog* dialog, const char* caption, const DialogTable& table, const DialogControlMaker& maker)
{
    dialog->setWindowTitle(DialogText(dialog, caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ScreenFit::FitFont(dialog, table.cx, table.cy);
    const DialogUnits units(dialog->font());
    dialog->setFixedSize(units.Size(table.cx, table.cy));
    BuildControls(dialog, units, 0, table, maker);
}
