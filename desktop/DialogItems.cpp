/*
 * Stores a control's dialog numbers as dynamic properties, so that any QWidget can carry them
 * without a subclass. Set packs id and help number into one 64-bit value and ItemOf takes them
 * apart again; a widget never set reads as id -1 and help number 0.
 */
#include "DialogItems.h"

#include <QVariant>
#include <QWidget>

namespace {

// One property for both numbers: every dynamic property set is an event sent
// through the application's filters, sixty of them as the game window is built.
constexpr const char* kItemProperty = "dlgItem";
constexpr const char* kOwnHelpProperty = "dlgOwnHelp";

struct Item
{
    int id = -1;
    quint32 helpId = 0;
};

Item ItemOf(const QWidget* control)
{
    const QVariant v = control->property(kItemProperty);
    if (!v.isValid())
        return {};
    const quint64 packed = v.toULongLong();
    return {static_cast<int>(static_cast<quint32>(packed)), static_cast<quint32>(packed >> 32)};
}

} // namespace

void DialogItems::Set(QWidget* control, int id, quint32 helpId)
{
    // The id goes through quint32 first, or a negative one would spread its sign over the help
    // number. Id 1000 with help number 0x806603E8 packs to 0x806603E8000003E8.
    control->setProperty(kItemProperty, QVariant::fromValue((quint64{helpId} << 32) | static_cast<quint32>(id)));
}

bool DialogItems::IsItem(const QWidget* control)
{
    return control->property(kItemProperty).isValid();
}

int DialogItems::IdOf(const QWidget* control)
{
    return ItemOf(control).id;
}

quint32 DialogItems::HelpIdOf(const QWidget* control)
{
    return ItemOf(control).helpId;
}

void DialogItems::SetOwnHelpId(QWidget* control, quint32 ownHelpId)
{
    control->setProperty(kOwnHelpProperty, ownHelpId);
}

quint32 DialogItems::OwnHelpIdOf(const QWidget* control)
{
    // An unset property converts to 0.
    return control->property(kOwnHelpProperty).toUInt();
}

QWidget* DialogItems::Find(const QWidget* dialog, int id)
{
    // Searches descendants at every depth, not the dialog itself; the first match wins. Id -1 also
    // matches widgets that were never set.
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (IdOf(w) == id)
            return w;
    return nullptr;
}
