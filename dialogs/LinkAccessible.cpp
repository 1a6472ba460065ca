/*
 * Gives screen readers a link interface for hyperlink labels through a factory that Qt asks when
 * it needs an object's interface; the label's constructor calls Install, so the factory is there
 * before any label is queried.
 */
#include "LinkAccessible.h"

#include "HyperlinkLabel.h"

namespace {

QAccessibleInterface* LinkFor(const QString& className, QObject* object)
{
    // Qt tries an object's class name first and then those of its base classes, so derived labels
    // such as CMailLink match here too.
    if (className == QLatin1String("CHyperlinkLabel"))
        if (auto* label = qobject_cast<CHyperlinkLabel*>(object))
            return new CLinkAccessible(label);
    return nullptr;
}

} // namespace

void CLinkAccessible::Install()
{
    // Each label calls this, but the static's initialiser runs once, so one factory is installed.
    static const bool bInstalled = [] {
        QAccessible::installFactory(LinkFor);
        return true;
    }();
    Q_UNUSED(bInstalled);
}

CLinkAccessible::CLinkAccessible(CHyperlinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

CHyperlinkLabel* CLinkAccessible::Label() const
{
    return static_cast<CHyperlinkLabel*>(widget());
}

QString CLinkAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the label wins over the address as Name; Value is the address
    // regardless.
    if ((t == QAccessible::Name && Label()->accessibleName().isEmpty()) || t == QAccessible::Value)
        return Label()->text();
    return QAccessibleWidget::text(t);
}

QStringList CLinkAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void CLinkAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && Label()->isEnabled())
        Label()->Open();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList CLinkAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
